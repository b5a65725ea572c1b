#pragma once
// The in-game survey, asked as a chat: one question at a time with up to four option buttons, the
// chosen answer as a reply bubble, the next question by the answer where the table branches.
// After the last answer the survey mission is marked done and the answers go to analytics as one
// JSON object (question id -> option value); the panel then closes 1.5 s after the reply. Closed
// early, nothing is sent and every running animation stops.
//
// A table that leads nowhere (a next question without a row, an option beyond its list of next
// questions, a question already answered) ends the survey at that answer, as the last question
// does, with a log line.
//
// Template fields: those of CommonPopUpPanel and "aBtn" … "dBtn", "aText" … "dText", "closeBtn",
// "questionObj", "answerObj", "scrollRect", "layout", "animQuestion", "animAnswer",
// "windowBgRect" (references); "greenSp", "yellowSp", "graySp" (sprites).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace Marovia {

struct QuestionnaireConfig;
class MissionManager;
class QuestionnaireAnswer;
class QuestionnaireQuestion;
class TrackManager;

enum class QuestionnaireOption : int32_t { A = 1, B = 2, C = 4, D = 8 };

// What the back key sends; the panel takes no action on it (its close button closes it).
enum class QuestionnairePanelMsg : int32_t { BackKey = 0 };

class QuestionnairePanel : public CommonPopUpPanel {
  SYS_TYPE(QuestionnairePanel, "Marovia.QuestionnairePanel", CommonPopUpPanel)
 public:
  static constexpr float REPLY_ANIM_DUA = 0.3f;
  static constexpr float DIALOG_ANIM_DUA = 0.3f;
  static constexpr float ROLE_DIALOG_DELAY = 0.3f;
  static constexpr float Option_Btn_Show_Dua = 0.3f;
  static constexpr float CloseDelay = 1.5f;
  static constexpr float NextQuestionDelay = 0.8f;

  ~QuestionnairePanel() override;

  engine::Ref<engine::Button> aBtn, bBtn, cBtn, dBtn, closeBtn;
  engine::Ref<engine::Text> aText, bText, cText, dText;
  engine::Ref<QuestionnaireQuestion> questionObj, animQuestion;
  engine::Ref<QuestionnaireAnswer> answerObj, animAnswer;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::VerticalLayoutGroup> layout;
  engine::Ref<engine::RectTransform> windowBgRect;
  std::shared_ptr<engine::Sprite> greenSp, yellowSp, graySp;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void ReadFields(const engine::ComponentFields& fields);

  void OnOptionClick(int32_t index);

  // The total shown after the slash: the rows, less n - 2 for each row that branches n ways (n >= 2).
  static int32_t TotalOf(const std::vector<QuestionnaireConfig>& rows);
  // The answers as compact JSON ({"1":2,"3":8}).
  static std::string AnswersJson(const std::map<int32_t, int32_t>& answers);

  int32_t QuestionnaireId() const { return _questionnaireId; }
  int32_t TotalQuestion() const { return _totalQuestion; }
  const std::vector<engine::Ref<QuestionnaireQuestion>>& Questions() const { return _questions; }
  const std::vector<engine::Ref<QuestionnaireAnswer>>& Answers() const { return _answers; }
  // Tweens and sequences of the panel still running.
  std::vector<engine::TweenPtr> RunningTweens() const;

 private:
  const QuestionnaireConfig* Row(int32_t id) const;
  void AskQuestion();
  void ShowOptionButtons();
  void ShowReply(int32_t index, const std::string& optionKey);
  void ReLayout(std::function<void()> then);
  void Keep(engine::TweenPtr tween);
  void KillAll();
  void SetButtonsClickable(bool clickable);

  std::vector<engine::Ref<engine::Button>> _btns;
  std::map<engine::Button*, engine::Ref<engine::Text>> _btnTextDic;
  std::map<int32_t, const QuestionnaireConfig*> _questionnaireConfigDic;
  std::vector<engine::Ref<QuestionnaireQuestion>> _questions;
  std::vector<engine::Ref<QuestionnaireAnswer>> _answers;
  std::map<int32_t, int32_t> _answerDic;
  int32_t _questionnaireId = 0;
  int32_t _totalQuestion = 0;
  std::vector<engine::TweenPtr> _tweens;
  const std::vector<QuestionnaireConfig>* _rows = nullptr;
  MissionManager* _missions = nullptr;
  TrackManager* _track = nullptr;
  bool _refreshed = false;
};

}  // namespace Marovia
