/*
 * Drives a list that keeps cell objects just for the items inside its window and reuses them as
 * the content scrolls. Init computes the layout from a LayoutData, and the manager supplies the
 * cell template, the two window markers and the arguments for each index. Cells appear on
 * FocusItem, RefreshItems or a frame after the content has moved, and those that leave the window
 * are parked under a holder. The tests compare the shown indexes, the number of cell objects and
 * what each cell was told.
 */
#include "utility/ui/RecycleScrollRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/ui/UiFixture.h"
#include "engine/templates/FieldList.h"
#include "runtime/core/Args.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using Utility::ItemLayout;
using Utility::LayoutData;
using Utility::RecycleScrollRect;

// A cell that remembers what it was told.
class TestCell : public engine::MonoBehaviour, public Utility::IItemEntity {
 public:
  engine::RectTransform* RectTransform() const override { return GetComponent<engine::RectTransform>(); }
  Utility::ItemData ItemData() const override { return data; }
  void SetItemData(const Utility::ItemData& d) override { data = d; }
  void ItemShow(const sys::Args& args) override {
    // The first argument is the string made by the manager for that index, so it shows which item
    // the cell was last filled for.
    shown = sys::ArgAt<std::string>(args, 0);
    ++shows;
  }
  void ItemHide() override { ++hides; }
  void Refresh(const sys::Args&) override {}

  Utility::ItemData data;
  std::string shown;
  int shows = 0;
  int hides = 0;
};
ENGINE_COMPONENT_FIELDS(TestCell, "TestCell", [](engine::FieldList<TestCell>&) {});

class TestManager : public Utility::ItemManager, public engine::Liveness {
 public:
  engine::GameObject* Template() const override { return tpl; }
  // The order is top, then bottom; the two markers bound the window in which items get a cell.
  std::vector<engine::Transform*> Anchors() const override { return {top, bottom}; }
  sys::Args GetEntityParams(int32_t index) override { return sys::MakeArgs("item" + std::to_string(index)); }

  engine::GameObject* tpl = nullptr;
  engine::Transform* top = nullptr;
  engine::Transform* bottom = nullptr;
};

// A 400 x 600 list (its own rectangle is the viewport) with markers on its top and bottom edges.
class RecycleScrollRectTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RectTransform* listRect = Rect("List", canvasObject->transform(), {0.0f, 0.0f}, {400.0f, 600.0f});
    // The height starts at 0 because Init sets it from the number of items.
    content = Rect("Content", listRect, {0.0f, 0.0f}, {contentWidth, 0.0f});
    list = listRect->gameObject()->AddComponent<RecycleScrollRect>();
    list->SetContent(content);
    list->SetHorizontal(false);
    // Without inertia no leftover speed moves the content between the steps of a test.
    list->SetInertia(false);
    manager.top = Rect("Top", listRect, {0.0f, 300.0f}, {0.0f, 0.0f});
    manager.bottom = Rect("Bottom", listRect, {0.0f, -300.0f}, {0.0f, 0.0f});
    RectTransform* tpl = Rect("Cell", canvasObject->transform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    tpl->gameObject()->AddComponent<TestCell>();
    manager.tpl = tpl->gameObject();
  }

  static LayoutData Vertical(int32_t count) {
    LayoutData d;
    d.count = count;
    d.layout = ItemLayout::Vertical;
    d.cellSize = {100.0f, 100.0f};
    d.spacing = {0.0f, 10.0f};
    // The last two values are the space above the first item, 20, and below the last one, 30.
    d.padding = {0.0f, 0.0f, 20.0f, 30.0f};
    return d;
  }

  std::vector<int32_t> Shown() const {
    std::vector<int32_t> out;
    // The tests compare with ascending lists, so they rely on the pairs being ordered by index.
    for (auto& [index, cell] : list->EntityPair()) out.push_back(index);
    return out;
  }
  // Counts the cells in use and the parked ones together, so a rise means that a new object was
  // created instead of a parked one being reused.
  int CellObjects() const { return content->childCount() + list->tempTran()->childCount(); }
  TestCell* CellOf(int32_t index) const {
    return dynamic_cast<TestCell*>(list->EntityPair().at(index).Get());
  }

  float contentWidth = 400.0f;
  RecycleScrollRect* list = nullptr;
  RectTransform* content = nullptr;
  TestManager manager;
};

TEST_F(RecycleScrollRectTest, VerticalLayoutSizesTheContentAndPlacesItems) {
  list->Init(&manager, Vertical(100));
  // 100 cells of 100, 99 gaps of 10 and 20 + 30 of padding: 10000 + 990 + 50 = 11040.
  EXPECT_FLOAT_EQ(content->rect().height, 11040.0f);
  EXPECT_EQ(list->column(), 1);
  EXPECT_EQ(list->row(), 100);
  ASSERT_EQ(list->ItemDatas().size(), 100u);
  // Positions are cell centres measured down from the top: 20 + 50 = 70, then 110 more for each
  // further item.
  EXPECT_FLOAT_EQ(list->ItemDatas()[0].Pos.y, -70.0f);
  EXPECT_FLOAT_EQ(list->ItemDatas()[1].Pos.y, -180.0f);
  EXPECT_FLOAT_EQ(list->ItemDatas()[0].Pos.x, 200.0f);  // centred in the 400 wide content
  EXPECT_TRUE(Shown().empty());                            // Init does not refresh by itself
}

TEST_F(RecycleScrollRectTest, GridCentresItsColumns) {
  contentWidth = 1000.0f;
  content->SetSizeDelta({1000.0f, 0.0f});
  LayoutData d;
  d.count = 10;
  d.layout = ItemLayout::Grid;
  d.cellSize = {200.0f, 100.0f};
  d.spacing = {40.0f, 0.0f};
  list->Init(&manager, d);
  // Four columns need 4 * 200 + 3 * 40 = 920 of the 1000; a fifth would need 1160. Ten items then
  // fill three rows.
  EXPECT_EQ(list->column(), 4);
  EXPECT_EQ(list->row(), 3);
  // Half of the 80 left over, plus half a cell: 40 + 100 = 140. Item 5 is in the second column of
  // the second row, 240 further right and 100 further down.
  EXPECT_FLOAT_EQ(list->ItemDatas()[0].Pos.x, 140.0f);
  EXPECT_FLOAT_EQ(list->ItemDatas()[5].Pos.x, 140.0f + 240.0f);
  EXPECT_FLOAT_EQ(list->ItemDatas()[5].Pos.y, -150.0f);
  EXPECT_FLOAT_EQ(content->rect().height, 600.0f);  // never below the viewport
}

TEST_F(RecycleScrollRectTest, SecondInitWithTheSameCountKeepsTheLayout) {
  list->Init(&manager, Vertical(100));
  LayoutData other = Vertical(100);
  other.cellSize = {50.0f, 50.0f};
  list->Init(&manager, other);
  // With an unchanged count the new cell size is ignored, so a different layout for the same
  // number of items does not get through.
  EXPECT_FLOAT_EQ(list->layoutData().cellSize.y, 100.0f);
  EXPECT_FLOAT_EQ(content->rect().height, 11040.0f);
}

TEST_F(RecycleScrollRectTest, ScrollingRecyclesCellsAtTheWindowEdges) {
  list->Init(&manager, Vertical(100));
  list->FocusItem(0);
  // The top edge of the list is at 300, and 300 - 11040 = -10740 lines the top of the content up
  // with it. Larger values scroll down.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, -10740.0f);
  // Item i covers 20 + 110 * i to 120 + 110 * i below the content's top. Item 5 starts at 570,
  // inside the 600 high window; item 6 starts at 680.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(CellOf(3)->shown, "item3");
  EXPECT_FLOAT_EQ(CellOf(3)->RectTransform()->anchoredPosition().y, -400.0f);
  EXPECT_EQ(CellObjects(), 6);

  struct Case {
    float scrolled;
    std::vector<int32_t> shown;
  };
  // Item 0's lower edge is 120 below the content's top: at 120 it touches the window's edge.
  for (const Case& c : {Case{120.0f, {0, 1, 2, 3, 4, 5, 6}}, Case{130.0f, {1, 2, 3, 4, 5, 6}}}) {
    SCOPED_TRACE(c.scrolled);
    content->SetAnchoredPosition({0.0f, -10740.0f + c.scrolled});
    Frames(1);
    EXPECT_EQ(Shown(), c.shown);
  }
  // Item 0's cell was parked under the holder and taken again for item 7 when it came into view.
  EXPECT_EQ(list->tempTran()->childCount(), 1);
  // The window now covers 240 to 840: item 1 ends at 230 and leaves, and item 7 starts at 790 and
  // enters.
  content->SetAnchoredPosition({0.0f, -10740.0f + 240.0f});
  Frames(1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(CellObjects(), 7);
  EXPECT_EQ(CellOf(7)->shown, "item7");
  // A cell that has been hidden before must have served another item, so this one was reused and
  // not newly made.
  EXPECT_GE(CellOf(7)->hides, 1);
}

TEST_F(RecycleScrollRectTest, HideParksEveryCellAndTheNextRefreshShowsThemAgain) {
  list->Init(&manager, Vertical(100));
  list->FocusItem(0);
  list->OnHide();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(list->tempTran()->childCount(), 6);
  list->RefreshItems();
  EXPECT_EQ(Shown().size(), 6u);
  // The six parked cells were taken back; hiding destroys nothing and showing again creates
  // nothing.
  EXPECT_EQ(CellObjects(), 6);
}

TEST_F(RecycleScrollRectTest, FocusItemStaysInsideTheContent) {
  LayoutData d = Vertical(5);
  d.padding = {};
  d.spacing = {};
  // Six cells of 100 without gaps fill the 600 exactly, so there is no room to scroll and each
  // focus gives 300 - 600 = -300.
  d.count = 6;  // exactly the viewport's height
  list->Init(&manager, d);
  for (int32_t i : {0, 3, 5}) {
    content->SetAnchoredPosition({0.0f, 0.0f});
    list->FocusItem(i);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -300.0f) << i;
  }
  content->SetAnchoredPosition({0.0f, 5.0f});
  // Indexes 0 to 5 exist; 6 and -1 lie just outside and must leave the content where it is.
  list->FocusItem(6);
  list->FocusItem(-1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 5.0f);
}

TEST_F(RecycleScrollRectTest, GridThatFitsNoWholeCellUsesOneColumn) {
  content->SetSizeDelta({100.0f, 0.0f});
  LayoutData d;
  d.count = 3;
  d.layout = ItemLayout::Grid;
  d.cellSize = {200.0f, 100.0f};
  list->Init(&manager, d);
  // A cell of 200 fits zero times into a width of 100; the count is raised to one, which also
  // keeps the row count from dividing by zero.
  EXPECT_EQ(list->column(), 1);
  EXPECT_EQ(list->row(), 3);
}

}  // namespace
