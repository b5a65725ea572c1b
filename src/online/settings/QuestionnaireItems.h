#pragma once
// The questionnaire's conversation items: a question bubble (number and text) and a reply bubble.
// Both start transparent and fade with DoAlpha; a running fade stops with its item.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "runtime/core/TypeName.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Marovia {

class QuestionnaireFading : public engine::MonoBehaviour {
  SYS_TYPE(QuestionnaireFading, "Marovia.QuestionnaireFading")
 public:
  ~QuestionnaireFading() override;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // Fades to `alpha` in `duration` seconds (0: at once), then runs `action` (may be null).
  void DoAlpha(float alpha, float duration, std::function<void()> action);
  void OnDestroy() override;

 private:
  engine::TweenerPtr _fade;
};

class QuestionnaireQuestion : public QuestionnaireFading {
  SYS_TYPE(QuestionnaireQuestion, "Marovia.QuestionnaireQuestion", QuestionnaireFading)
 public:
  static constexpr float DefaultTextH = 101.0f;
  ~QuestionnaireQuestion() override;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::Text> questionText;
};

class QuestionnaireAnswer : public QuestionnaireFading {
  SYS_TYPE(QuestionnaireAnswer, "Marovia.QuestionnaireAnswer", QuestionnaireFading)
 public:
  static constexpr float DefaultTextH = 74.0f;
  static constexpr float TBPadding = 75.0f;
  ~QuestionnaireAnswer() override;
  engine::Ref<engine::Text> answerText;
};

}  // namespace Marovia
