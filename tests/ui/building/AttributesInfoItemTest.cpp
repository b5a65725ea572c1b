// The staff panel's two-row skill block: which row a text lands in, what the maximum level
// hides, and which texts pulse in the level-up sweep.
#include "ui/building/AttributesInfoItem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace {

using Marovia::AttributesInfoItem;
using Marovia::EmployeeType;
using engine::GameObject;

class AttributesInfoItemTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = GameObject::Create("Block");
    item = root->AddComponent<AttributesInfoItem>();
    // Builds both rows with the same code. Each conditional yields the field itself, so the
    // assignment lands in the _0 or the _1 member depending on row.
    for (int row = 0; row < 2; ++row) {
      const std::string n = std::to_string(row);
      // The next-level text is created under this object, so switching the object off takes the
      // text off the screen with it.
      GameObject* next = GameObject::Create("nextObj" + n, root->transform());
      next->AddComponent<engine::RectTransform>();
      (row ? item->nextObj1 : item->nextObj0) = next->GetComponent<engine::RectTransform>();
      (row ? item->atLevelText_1 : item->atLevelText_0) = Text("at" + n, root);
      (row ? item->nextLevelText_1 : item->nextLevelText_0) = Text("next" + n, next);
      (row ? item->attributesDesIcon_1 : item->attributesDesIcon_0) = Text("icon" + n, root);
      (row ? item->attributesDes_1 : item->attributesDes_0) = Text("des" + n, root);
      (row ? item->image_1 : item->image_0) = GameObject::Create("arrow" + n, root->transform())->AddComponent<engine::Image>();
      GameObject* light = GameObject::Create("light" + n, root->transform());
      light->AddComponent<engine::RectTransform>();
      (row ? item->effecLight_1 : item->effecLight_0) = light->GetComponent<engine::RectTransform>();
    }
  }
  void TearDown() override {
    // The block goes first, while the world set up by the base class still exists.
    engine::DestroyImmediate(root);
    WorldTest::TearDown();
  }
  static engine::Text* Text(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
  }
  GameObject* root = nullptr;
  AttributesInfoItem* item = nullptr;
};

TEST_F(AttributesInfoItemTest, TextsLandInTheirRowAndOtherIndexesAreIgnored) {
  struct Case {
    // One pair of expected values serves the current and the next text, since both setters must
    // choose the row in the same way.
    int32_t index;
    const char *at0, *at1;
  };
  // Indexes 2 and -1 lie just outside the two rows and must leave both untouched.
  const Case cases[] = {{0, "v", ""}, {1, "", "v"}, {2, "", ""}, {-1, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    for (engine::Text* t : {item->atLevelText_0.Get(), item->atLevelText_1.Get(), item->nextLevelText_0.Get(),
                            item->nextLevelText_1.Get()}) {
      // The item is shared by all cases. Without this reset the text written for index 0 would
      // still stand in row 0 when index 1 is checked.
      t->SetText("");
    }
    item->SetAtText("v", c.index);
    item->SetNextText("v", c.index);
    EXPECT_EQ(item->atLevelText_0->text(), c.at0);
    EXPECT_EQ(item->atLevelText_1->text(), c.at1);
    EXPECT_EQ(item->nextLevelText_0->text(), c.at0);
    EXPECT_EQ(item->nextLevelText_1->text(), c.at1);
  }
  // The description goes to row 1 for any non-zero index.
  item->SetAttributexsText("e", "s", 5);
  // Index 5 still reaches row 1 here, unlike SetAtText and SetNextText, which ignore an index such
  // as 2.
  EXPECT_EQ(item->attributesDesIcon_1->text(), "e");
  EXPECT_EQ(item->attributesDes_1->text(), "s");
  item->SetAttributexsText("e0", "s0", 0);
  EXPECT_EQ(item->attributesDes_0->text(), "s0");
}

TEST_F(AttributesInfoItemTest, TheMaximumLevelHidesCurrentValuesAndRestHidesRowOnesNext) {
  item->HideAtText(true);
  // The list mixes texts and images, so each pointer is cast to the common base to give the braces
  // a single element type.
  for (engine::Component* c : {static_cast<engine::Component*>(item->atLevelText_0.Get()),
                               static_cast<engine::Component*>(item->atLevelText_1.Get()),
                               static_cast<engine::Component*>(item->image_0.Get()),
                               static_cast<engine::Component*>(item->image_1.Get())}) {
    EXPECT_FALSE(c->gameObject()->activeSelf());
  }
  // Passing false must undo the hiding, because the same block is used again for levels below the
  // maximum.
  item->HideAtText(false);
  EXPECT_TRUE(item->atLevelText_1->gameObject()->activeSelf());
  // Takes away row 1's next value together with its light bar; row 0 has to stay as it was.
  item->HideRefuseRestText();
  EXPECT_FALSE(item->nextObj1->gameObject()->activeSelf());
  EXPECT_FALSE(item->effecLight_1->gameObject()->activeSelf());
  EXPECT_TRUE(item->nextObj0->gameObject()->activeSelf());
}

TEST_F(AttributesInfoItemTest, TheSweepGrowsBothBarsAndSparesAManagersSecondIcon) {
  struct Case {
    EmployeeType type;
    bool secondIconPulses;
  };
  for (const Case& c : {Case{EmployeeType::Waiter, true}, Case{EmployeeType::Manager, false}}) {
    SCOPED_TRACE(static_cast<int32_t>(c.type));
    // Both types run on the same item, so the second sweep relies on the first having returned its
    // scales to 1. A second icon still enlarged by the waiter's sweep would fail the manager's
    // case.
    item->UpLevelAnima(c.type);
    // 0.16 s in: both bars fully grown, the texts at the top of their pulse (0.08 + 0.15).
    for (int i = 0; i < 4; ++i) engine::Engine::Step(0.04f);
    for (auto* bar : {item->effecLight_0.Get(), item->effecLight_1.Get()}) {
      EXPECT_NEAR(bar->sizeDelta().x, 660.0f, 1.0f);
      EXPECT_NEAR(bar->sizeDelta().y, 90.0f, 1.0f);
    }
    EXPECT_GT(item->nextLevelText_1->transform()->localScale().x, 1.0f);
    EXPECT_GT(item->attributesDesIcon_0->transform()->localScale().x, 1.0f);
    // Compares two truth values: the icon has to exceed scale 1 for the waiter and must not exceed
    // it for the manager.
    EXPECT_EQ(item->attributesDesIcon_1->transform()->localScale().x > 1.0f, c.secondIconPulses);
    // Another 0.8 s brings the total to 0.96 s, by which time the bars have collapsed and the
    // texts are back at normal size.
    for (int i = 0; i < 20; ++i) engine::Engine::Step(0.04f);
    EXPECT_NEAR(item->effecLight_1->sizeDelta().y, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(item->atLevelText_0->transform()->localScale().x, 1.0f);
  }
}

}  // namespace
