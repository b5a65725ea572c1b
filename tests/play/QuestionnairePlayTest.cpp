// The survey as a player answers it: questions numbered against the total, option buttons by the
// question's options, the branch the first answer takes, the answers sent once after the last
// reply with the mission marked, the close 1.5 s later; closed early, nothing is sent.
#include <ostream>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/RewardConfigRecords.h"
#include "engine/core/Debug.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "engine/ui/Text.h"
#include "online/settings/QuestionnaireItems.h"
#include "online/settings/QuestionnairePanel.h"
#include "online/settings/QuestionnaireUIExecutor.h"
#include "platform/sim/StagioSdkSim.h"
#include "play/PlayWorld.h"
#include "progression/missions/MissionManager.h"
#include "runtime/json/JsonConvert.h"

namespace play {
namespace {

constexpr const char* kSurvey = "QuestionnairePanel(Clone)/content/";

class QuestionnairePlayTest : public PlayTest {
 protected:
  // No bundled mission offers the survey yet: it is opened as its mission's go action opens it.
  void OpenSurvey() {
    Start("restaurant-open");
    Run(2.0);
    platform::StagioSdkSim::Get().Data().events.clear();
    Game()->Get<Marovia::QuestionnaireUIExecutor>(false)->Show({});
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("QuestionnairePanel"); }, 2.0));
  }
  static Marovia::MaroviaLifetimeScope* Game() {
    return Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  }
  static Marovia::QuestionnairePanel* Panel() {
    auto* executor = Game()->Get<Marovia::QuestionnaireUIExecutor>(false);
    return executor ? dynamic_cast<Marovia::QuestionnairePanel*>(executor->GetPanel()) : nullptr;
  }
  static std::vector<std::string> Survey(const char* target) {
    std::vector<std::string> out;
    for (const auto& e : platform::StagioSdkSim::Get().Data().events) {
      if (e.key != "survey" || e.json.empty()) continue;
      const sys::Json p = sys::Json::parse(e.json);
      if (p.value("target_key", "") == target) out.push_back(p.value("target_id", ""));
    }
    return out;
  }
  // The buttons shown once question `n` (from 1) and its options have come in.
  std::string ShownButtons(size_t n) {
    EXPECT_TRUE(RunUntil([n] { return Panel() && Panel()->Questions().size() == n; }, 3.0));
    Run(1.2);
    std::string shown;
    for (const char* b : {"aBtn", "bBtn", "cBtn", "dBtn"})
      if (Shown(std::string(kSurvey) + "options/" + b)) shown += b[0];
    return shown;
  }
  // The last question's number line.
  std::string LastNumber() const {
    const auto& questions = Panel()->Questions();
    return questions.empty() ? "" : questions.back()->numText->text();
  }
  void Answer(const char* button) { Tap(std::string(kSurvey) + "options/" + button); }
  static bool Marked() { return Game()->Get<Marovia::MissionManager>(false)->IsQuestionnaireComplete(); }
};

struct SurveyPath {
  std::vector<const char*> answers;  // a button per question
  std::vector<std::string> numbers;  // as each question shows
  std::vector<std::string> buttons;  // offered per question
  std::string sent;
};

void PrintTo(const SurveyPath& path, std::ostream* os) { *os << path.sent; }

class SurveyPathPlayTest : public QuestionnairePlayTest, public ::testing::WithParamInterface<SurveyPath> {};

TEST_P(SurveyPathPlayTest, TheAnswersGoOutOnceAfterTheLastReplyAndThePanelCloses) {
  const SurveyPath& path = GetParam();
  OpenSurvey();
  EXPECT_EQ(Survey("click_survey_02").size(), 1u);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->TotalQuestion(), 4) << "a two-way branch keeps the total";
  for (size_t i = 0; i < path.answers.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ShownButtons(i + 1), path.buttons[i]);
    EXPECT_EQ(LastNumber(), path.numbers[i]);
    EXPECT_TRUE(Survey("submit_survey_02").empty());
    EXPECT_FALSE(Marked());
    Answer(path.answers[i]);
    Run(0.1);
  }
  EXPECT_TRUE(Marked());
  EXPECT_EQ(Survey("submit_survey_02"), std::vector<std::string>{path.sent});
  EXPECT_EQ(Panel()->Answers().size(), path.answers.size());
  Run(1.5);
  EXPECT_TRUE(PanelOpen("QuestionnairePanel")) << "the reply slides in first";
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("QuestionnairePanel"); }, 1.0));
  EXPECT_EQ(Survey("submit_survey_02").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, SurveyPathPlayTest,
    ::testing::Values(SurveyPath{{"aBtn", "dBtn", "cBtn", "bBtn"},
                                 {"问题 1/4", "问题 2/4", "问题 3/4", "问题 4/4"},
                                 {"ab", "abcd", "abc", "ab"},
                                 R"({"1":1,"2":8,"3":4,"4":2})"},
                      SurveyPath{{"bBtn", "aBtn", "aBtn"},
                                 {"问题 1/4", "问题 3/4", "问题 4/4"},
                                 {"ab", "abc", "ab"},
                                 R"({"1":2,"3":1,"4":1})"}));

TEST_F(QuestionnairePlayTest, ClosedDuringAReplyNothingIsSentAndEveryAnimationStops) {
  OpenSurvey();
  EXPECT_EQ(ShownButtons(1), "ab");
  Answer("aBtn");
  Run(0.25);  // the reply is sliding in (and the click throttle lets the next tap through)
  Marovia::QuestionnairePanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  const auto running = panel->RunningTweens();
  ASSERT_FALSE(running.empty());
  Tap(std::string(kSurvey) + "closeBtn");
  for (const auto& tween : running) EXPECT_FALSE(tween->IsActive());
  Run(3.0);
  EXPECT_FALSE(PanelOpen("QuestionnairePanel"));
  EXPECT_TRUE(Survey("submit_survey_02").empty());
  EXPECT_FALSE(Marked());

  // The next opening starts again at the first question.
  Game()->Get<Marovia::QuestionnaireUIExecutor>(false)->Show({});
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("QuestionnairePanel"); }, 2.0));
  EXPECT_EQ(ShownButtons(1), "ab");
  EXPECT_EQ(LastNumber(), "问题 1/4");
}

// A table that leads nowhere ends the survey at that answer: the answers go out, the mission is
// marked and the panel closes, with a log line.
struct BrokenSurvey {
  const char* why;
  std::vector<int32_t> firstNext;  // the first question's next questions
  const char* answer;
  std::string sent;
  std::string options = "";  // the first question's options when not the bundled ones
};

void PrintTo(const BrokenSurvey& c, std::ostream* os) { *os << c.why; }

class BrokenSurveyPlayTest : public QuestionnairePlayTest, public ::testing::WithParamInterface<BrokenSurvey> {};

TEST_P(BrokenSurveyPlayTest, ATableThatLeadsNowhereEndsTheSurveyAtThatAnswer) {
  const BrokenSurvey& c = GetParam();
  Start("restaurant-open");
  Run(2.0);
  auto* assets = Game()->Get<Marovia::AssetsManager>(true);
  auto& rows = assets->General().QuestionnaireConfigs;
  ASSERT_FALSE(rows.empty());
  rows.front().NextProblem = c.firstNext;
  if (!c.options.empty()) rows.front().OptionText = c.options;  // the options are split on first use
  platform::StagioSdkSim::Get().Data().events.clear();
  Game()->Get<Marovia::QuestionnaireUIExecutor>(false)->Show({});
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("QuestionnairePanel"); }, 2.0));
  EXPECT_EQ(ShownButtons(1), c.options.empty() ? "ab" : "abc");
  Answer(c.answer);
  Run(0.1);
  EXPECT_TRUE(Marked());
  EXPECT_EQ(Survey("submit_survey_02"), std::vector<std::string>{c.sent});
  EXPECT_TRUE(engine::Debug::CapturedContains("the survey ends here")) << c.why;
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("QuestionnairePanel"); }, 3.0));
  EXPECT_EQ(Panel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenSurveyPlayTest,
                         ::testing::Values(BrokenSurvey{"no row", {9}, "aBtn", R"({"1":1})"},
                                           BrokenSurvey{"beyond the list", {2, 3}, "cBtn", R"({"1":4})",
                                                        "Survey_option_q3_1|Survey_option_q3_2|Survey_option_q3_3"},
                                           BrokenSurvey{"answered before", {1, 2}, "aBtn", R"({"1":1})"}));

}  // namespace
}  // namespace play
