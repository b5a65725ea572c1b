// The settings area's rules that need no panel: the survey's total and answer text, and the
// avatar grid's scroll position.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <optional>
#include <vector>

#include "data/config/records/RewardConfigRecords.h"
#include "online/settings/PersonalAvatarSelectView.h"
#include "online/settings/QuestionnairePanel.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/json/JsonFwd.h"
#include "support/WorldTest.h"

namespace {

using Marovia::PersonalAvatarSelectView;
using Marovia::QuestionnaireConfig;
using Marovia::QuestionnairePanel;

// Checks three rules of the settings area as plain data, calling static functions so that no panel
// or template has to be built. SurveyRow fills in just a question's id and its successors, which
// is what the survey total is computed from here. The final test uses no production code: it walks
// the bundled survey file path by path and fails on a dangling or repeated question.
QuestionnaireConfig SurveyRow(int32_t id, std::vector<int32_t> next) {
  QuestionnaireConfig row;
  row.Problem = id;
  row.NextProblem = std::move(next);
  return row;
}

// The expected totals equal the row count less (n - 2) for a row with n successors, once n is
// above two. Four rows with a three-way branch give 4 - 1 = 3, and five rows with a four-way
// branch give 5 - 2 = 3.
TEST(SurveyRulesTest, BranchesOfThreeOrMoreLowerTheTotal) {
  struct Case {
    std::vector<QuestionnaireConfig> rows;
    int32_t total;
  };
  const Case cases[] = {
      {{SurveyRow(1, {2}), SurveyRow(2, {3}), SurveyRow(3, {})}, 3},
      {{SurveyRow(1, {2, 3}), SurveyRow(2, {}), SurveyRow(3, {})}, 3},  // two branches keep it
      {{SurveyRow(1, {2, 3, 4}), SurveyRow(2, {}), SurveyRow(3, {}), SurveyRow(4, {})}, 3},
      {{SurveyRow(1, {2, 3, 4, 5}), SurveyRow(2, {}), SurveyRow(3, {}), SurveyRow(4, {}), SurveyRow(5, {})}, 3},
      {{}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(QuestionnairePanel::TotalOf(c.rows), c.total) << c.rows.size() << " rows";
}

// The comparison is on the exact text, so spacing, key order and unquoted values matter. No
// answers must still give an empty object, not an empty string.
TEST(SurveyRulesTest, AnswersAreOneCompactObjectByQuestionId) {
  EXPECT_EQ(QuestionnairePanel::AnswersJson({{1, 2}, {3, 8}}), R"({"1":2,"3":8})");
  EXPECT_EQ(QuestionnairePanel::AnswersJson({}), "{}");
}

TEST(AvatarGridRulesTest, TheScrollPositionStaysWithinTheGridAndNeedsRoomToScroll) {
  struct Case {
    float y, h, content, top, bottom;
    std::optional<float> pos;
  };
  // The numbers fit a row centre y measured down from the top. The first row sits at 20 + 150 / 2
  // = 95 and the travel is 1000 - 20 - 20 - 150 = 810. At y = -500 the row is 500 - 95 = 405
  // further down, giving 1 - 405 / 810 = 0.5. With content 190 the travel is 0, so there is no
  // position.
  const Case cases[] = {
      {-95.0f, 150.0f, 1000.0f, 20.0f, 20.0f, 1.0f},             // the first row
      {-905.0f, 150.0f, 1000.0f, 20.0f, 20.0f, 0.0f},            // the last row
      {-500.0f, 150.0f, 1000.0f, 20.0f, 20.0f, 1.0f - 405.0f / 810.0f},
      {-2000.0f, 150.0f, 1000.0f, 20.0f, 20.0f, 0.0f},           // beyond the end: clamped
      {-95.0f, 150.0f, 190.0f, 20.0f, 20.0f, std::nullopt},      // a single row: nothing to scroll
      {-95.0f, 150.0f, 100.0f, 20.0f, 20.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto pos = PersonalAvatarSelectView::ScrollPositionFor(c.y, c.h, c.content, c.top, c.bottom);
    // Stops the test on a mismatch, so the dereference of c.pos below happens only when it holds a
    // value.
    ASSERT_EQ(pos.has_value(), c.pos.has_value()) << c.y << " in " << c.content;
    if (pos) {
      EXPECT_FLOAT_EQ(*pos, *c.pos) << c.y << " in " << c.content;
    }
  }
}

// Every path through the bundled survey reaches its last question without a broken step.
TEST(SurveyRulesTest, EveryPathOfTheBundledSurveyEndsAtItsLastQuestion) {
  std::ifstream in(std::filesystem::path(testsupport::BundledAssetsDir()) / "addressables/MaroviaCore/Config/QuestionnaireSurveyData.json");
  const sys::Json rows = sys::Json::parse(in);
  ASSERT_FALSE(rows.empty());
  std::map<int32_t, sys::Json> byId;
  for (const auto& row : rows) byId[row["Problem"].get<int32_t>()] = row;
  // Each entry is a whole path from the first question, not just a question id, because the repeat
  // check needs that path's own history.
  std::vector<std::vector<int32_t>> paths{{rows[0]["Problem"].get<int32_t>()}};
  int32_t finished = 0;
  while (!paths.empty()) {
    std::vector<int32_t> path = paths.back();
    paths.pop_back();
    const sys::Json& row = byId.at(path.back());
    const std::string optionText = row["OptionText"].get<std::string>();
    // Bars separate the options, so two bars mean three options, and a text without a bar counts
    // as one.
    const size_t optionCount = static_cast<size_t>(std::count(optionText.begin(), optionText.end(), '|')) + 1;
    const std::vector<int32_t> next = row.value("NextProblem", std::vector<int32_t>{});
    if (next.empty()) {
      ++finished;
      continue;
    }
    // Either one successor serves all options or each option has its own; three options with two
    // successors would leave one leading nowhere.
    ASSERT_TRUE(next.size() == 1 || next.size() == optionCount) << "question " << path.back();
    for (int32_t id : next) {
      ASSERT_TRUE(byId.count(id)) << "question " << path.back() << " leads to " << id;
      // Looks only at the current path: separate branches may meet at the same question, but a
      // loop would keep this walk from ending.
      ASSERT_EQ(std::find(path.begin(), path.end(), id), path.end()) << "question " << id << " comes twice";
      auto longer = path;
      longer.push_back(id);
      paths.push_back(longer);
    }
  }
  EXPECT_GT(finished, 1) << "the survey branches";
}

}  // namespace
