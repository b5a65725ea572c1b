#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

class LayoutTest : public uitest::UiFixture {
 protected:
  // Top-left corner of a child relative to its parent's top-left corner (y down).
  static Vector2 TopLeftInParent(RectTransform* child) {
    // A local position runs from the parent's pivot to the child's pivot, and each rect is
    // relative to its own pivot, so both pivots cancel out. In a 300 wide centred parent, a child
    // whose left edge is at -140 gives -140 + 150 = 10. The parent must be a RectTransform, and
    // the child's rotation and scale are not taken into account.
    RectTransform* parent = child->parentRectTransform();
    float left = child->localPosition().x + child->rect().xMin() - parent->rect().xMin();
    float top = parent->rect().yMax() - (child->localPosition().y + child->rect().yMax());
    return {left, top};
  }
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
  auto* list = Rect("List", canvas->transform(), {0, 0}, {300, 500});
  auto* group = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  // In the order left, right, top, bottom, as the expected width and preferred height show.
  group->SetPadding({10, 20, 30, 40});
  group->SetSpacing(5);
  // The children need 260 of the 500 available; without this the spare height would be shared
  // among them and the expected sizes would not hold.
  group->SetChildForceExpandHeight(false);
  // Lets the group size the items from their layout elements; otherwise they would keep the height
  // of 10 they are made with.
  group->SetChildControlHeight(true);
  group->SetChildControlWidth(true);
  for (int i = 0; i < 3; ++i) {
    auto* item = Rect("Item" + std::to_string(i), list, {0, 0}, {10, 10});
    item->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(50.0f + 10.0f * static_cast<float>(i));
  }
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  // Each top is the previous top plus the previous height and the spacing: 30 + 50 + 5 = 85, then
  // 85 + 60 + 5 = 150.
  const float expectedTop[3] = {30, 85, 150};
  const float expectedHeight[3] = {50, 60, 70};
  for (int i = 0; i < 3; ++i) {
    auto* item = static_cast<RectTransform*>(list->GetChild(i));
    SCOPED_TRACE(i);
    Vector2 tl = TopLeftInParent(item);
    EXPECT_FLOAT_EQ(tl.x, 10.0f);
    EXPECT_FLOAT_EQ(tl.y, expectedTop[i]);
    EXPECT_FLOAT_EQ(item->rect().width, 270.0f);  // 300 - 10 - 20, width forced to expand
    EXPECT_FLOAT_EQ(item->rect().height, expectedHeight[i]);
  }
  EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 50 + 5 + 60 + 5 + 70 + 40);

  // A deactivated child leaves the layout at the next frame without any explicit rebuild.
  list->GetChild(0)->gameObject()->SetActive(false);
  Frames(1);
  // The inactive item is still child 0, so index 1 is the same item as before, moved up from 85 to
  // the top padding.
  EXPECT_FLOAT_EQ(TopLeftInParent(static_cast<RectTransform*>(list->GetChild(1))).y, 30.0f);
}

TEST_F(LayoutTest, GridWithFixedColumnsFillsRowsFromTheCorner) {
  auto* gridRt = Rect("Grid", canvas->transform(), {0, 0}, {500, 500});
  auto* grid = gridRt->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize({100, 80});
  grid->SetSpacing({10, 20});
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetPadding({5, 0, 7, 0});
  // The size of 1 x 1 is a throwaway value that the grid replaces with its cell size.
  for (int i = 0; i < 5; ++i) Rect("Cell" + std::to_string(i), gridRt, {0, 0}, {1, 1});
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(gridRt);
  struct Expect {
    float left, top;
  };
  // Columns are 100 + 10 apart from the left padding of 5, rows 80 + 20 apart from the top padding
  // of 7. The fourth cell wraps to the second row because of the limit of three columns.
  const Expect expected[5] = {{5, 7}, {115, 7}, {225, 7}, {5, 107}, {115, 107}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    auto* cell = static_cast<RectTransform*>(gridRt->GetChild(i));
    Vector2 tl = TopLeftInParent(cell);
    EXPECT_FLOAT_EQ(tl.x, expected[i].left);
    EXPECT_FLOAT_EQ(tl.y, expected[i].top);
    EXPECT_TRUE(cell->sizeDelta().Equals({100, 80}));
  }
  // Two rows: 7 + 80 + 20 + 80.
  EXPECT_FLOAT_EQ(grid->preferredHeight(), 187.0f);

  grid->SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(gridRt);
  // Only the filling order is mirrored. The block of columns stays at the left padding, so the
  // first cell takes the third column, 5 + 2 * 110 = 225, and not the far edge of the 500 wide
  // grid.
  EXPECT_FLOAT_EQ(TopLeftInParent(static_cast<RectTransform*>(gridRt->GetChild(0))).x, 225.0f);
}

TEST_F(LayoutTest, ContentSizeFitterFollowsTextWithinTheFrame) {
  auto* label = Rect("Label", canvas->transform(), {0, 0}, {10, 10});
  auto* text = label->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(20);
  auto* fitter = label->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  text->SetText("abcd");
  // One frame is enough for the fitter to replace the initial 10 x 10 with four letters of 10 by
  // one line of 23.
  Frames(1);
  EXPECT_FLOAT_EQ(label->rect().width, 40.0f);
  EXPECT_FLOAT_EQ(label->rect().height, 23.0f);
}

struct TextCase {
  const char* name;
  std::string text;
  bool richText;
  // 0 means no wrapping.
  float wrapWidth;
  // Width of the widest line before wrapping, which is why it can exceed wrapWidth.
  float width;
  int lines;
};

class TextMetricCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextMetricCases, WidthAndLines) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(engine::TextMetric::Width(c.text, 20.0f, c.richText), c.width);
  EXPECT_EQ(engine::TextMetric::Lines(c.text, 20.0f, c.richText, c.wrapWidth).size(), static_cast<size_t>(c.lines));
  // Height is whole lines of 23, so empty text, having no lines, has no height.
  EXPECT_FLOAT_EQ(engine::TextMetric::Height(c.text, 20.0f, c.richText, 1.0f, c.wrapWidth),
                  static_cast<float>(c.lines) * 23.0f);
}

// With a wrap width of 65, "aaa bbb" needs 70, so each word gets its own line. At 35 the eight
// letters split 3 + 3 + 2, and at 45 two ideographs fit before the third moves down. Newlines
// expects 40, the widest line, not the sum of both.
INSTANTIATE_TEST_SUITE_P(
    Metric, TextMetricCases,
    ::testing::Values(TextCase{"Empty", "", true, 0, 0, 0},
                      TextCase{"Latin", "Hello", true, 0, 50, 1},
                      TextCase{"Cjk", "\xE4\xBD\xA0\xE5\xA5\xBD", true, 0, 40, 1},  // two ideographs
                      TextCase{"Mixed", "a\xE4\xBD\xA0", true, 0, 30, 1},
                      TextCase{"TagsNotCounted", "<color=#ff0000>ab</color><b>c</b>", true, 0, 30, 1},
                      TextCase{"TagsCountedWithoutRichText", "<b>c</b>", false, 0, 80, 1},
                      TextCase{"UnknownTagIsText", "<x>", true, 0, 30, 1},
                      TextCase{"Newlines", "ab\nabcd", true, 0, 40, 2},
                      TextCase{"WrapsAtSpaces", "aaa bbb ccc", true, 65, 110, 3},
                      TextCase{"LongWordBreaks", "aaaaaaaa", true, 35, 80, 3},
                      TextCase{"CjkWrapsAnywhere", "\xE4\xBD\xA0\xE4\xBD\xA0\xE4\xBD\xA0", true, 45, 60, 2}),
    [](const ::testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

TEST_F(LayoutTest, TextPreferredHeightWrapsAtItsRectangleOnlyWhenWrapping) {
  auto* label = Rect("Label", canvas->transform(), {0, 0}, {65, 10});
  auto* text = label->gameObject()->AddComponent<engine::Text>();
  text->SetFontSize(20);
  text->SetText("aaa bbb ccc");
  // The preferred width ignores the 65 wide rectangle, while the preferred height depends on it:
  // three wrapped lines of 23 make 69.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 110.0f);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 69.0f);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 23.0f);
  // A layout element of higher priority wins over the text's own sizes.
  label->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredWidth(300);
  EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(label), 300.0f);
}

}  // namespace
