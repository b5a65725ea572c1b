// Copies through field lists: every declared field kept, links inside the copied tree moved into
// the copy and links outside it kept, the template reading the same list, and a loud refusal of
// a component that cannot be copied whole.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;

class InstantiateTest : public testsupport::WorldTest {
 protected:
  // The base set-up runs first; an override that left it out would lose the world the other tests
  // of this fixture start from.
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
  }
  // Returns the new RectTransform itself, which also serves as a parent for further objects
  // because it is a Transform.
  static RectTransform* Rect(const std::string& name, engine::Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
  }
};

// A list whose content sits inside it and whose viewport is `viewport`.
ScrollRect* MakeList(RectTransform*& content, RectTransform* viewport) {
  // The RectTransform is added before the child is created, since the child takes this very
  // component as its parent.
  RectTransform* list = GameObject::Create("List")->AddComponent<RectTransform>();
  content = GameObject::Create("Content", list)->AddComponent<RectTransform>();
  auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
  // The content lies below the list and the viewport is whatever the caller passes, so one list
  // can hold both an inside link and an outside one. The values that follow are read back one by
  // one from the copy, so a change here needs the same change in that test.
  scroll->SetContent(content);
  scroll->SetViewport(viewport);
  scroll->SetHorizontal(false);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetElasticity(0.3f);
  scroll->SetInertia(false);
  scroll->SetDecelerationRate(0.5f);
  scroll->SetScrollSensitivity(7.0f);
  return scroll;
}

// The two links are the heart of this test. Content is a child of the copied object, so the copy
// must point at its own child; Outside has no place in the copied tree, so the copy must share it
// with the original.
TEST_F(InstantiateTest, ACopyKeepsEveryFieldAndItsLinksPointIntoTheCopy) {
  RectTransform* content = nullptr;
  RectTransform* outside = Rect("Outside", nullptr);
  ScrollRect* scroll = MakeList(content, outside);
  GameObject* copy = engine::Instantiate(scroll->gameObject());
  auto* copied = copy->GetComponent<ScrollRect>();
  ASSERT_NE(copied, nullptr);
  // The child is looked up below the copy, not taken from the link under test, so the comparison
  // that follows has an independent answer. The result is null if the child is missing or has no
  // RectTransform as its transform.
  RectTransform* copiedContent = copy->transform()->Find("Content") ? dynamic_cast<RectTransform*>(copy->transform()->Find("Content")) : nullptr;
  ASSERT_NE(copiedContent, nullptr);
  EXPECT_EQ(copied->content(), copiedContent) << "a link inside the tree moves into the copy";
  EXPECT_EQ(copied->viewport(), outside) << "a link outside the tree stays";
  // Copying must not redirect the original: its link still names its own child.
  EXPECT_EQ(scroll->content(), content);
  EXPECT_FALSE(copied->horizontal());
  // MakeList sets horizontal only, so this value comes from the component's default.
  EXPECT_TRUE(copied->vertical());
  EXPECT_EQ(copied->movementType(), ScrollRect::MovementType::Clamped);
  EXPECT_FLOAT_EQ(copied->elasticity(), 0.3f);
  EXPECT_FALSE(copied->inertia());
  EXPECT_FLOAT_EQ(copied->decelerationRate(), 0.5f);
  EXPECT_FLOAT_EQ(copied->scrollSensitivity(), 7.0f);
}

TEST_F(InstantiateTest, TheTemplateReadsTheSameFieldsTheCopyKeeps) {
  std::string error;
  // Links are written as paths from the object that holds the component: "Content" is the child
  // and "." the object itself. Enums are written as numbers: movementType 2 has to read as Clamped
  // and verticalFit 2 as PreferredSize.
  auto t = engine::Template::Parse(R"({
    "name": "List",
    "transform": {"type": "RectTransform"},
    "components": [{"type": "ScrollRect", "content": "Content", "viewport": ".", "horizontal": false,
                    "movementType": 2, "scrollSensitivity": 7},
                   {"type": "CanvasGroup", "alpha": 0.25, "blocksRaycasts": false}],
    "children": [{"name": "Content", "transform": {"type": "RectTransform"},
                  "components": [{"type": "ContentSizeFitter", "verticalFit": 2},
                                 {"type": "LayoutElement", "preferredHeight": 40, "layoutPriority": 3}]}]})", error);
  ASSERT_TRUE(t) << error;
  GameObject* read = t->Instantiate();
  // The same checks run on the object read from the template and on a copy of it. Each pass looks
  // up Content below its own list, so a copy whose link still led to the first object's child
  // would fail.
  for (GameObject* list : {read, engine::Instantiate(read)}) {
    auto* scroll = list->GetComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content(), list->transform()->Find("Content"));
    EXPECT_EQ(scroll->viewport(), list->transform());
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->scrollSensitivity(), 7.0f);
    auto* group = list->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FALSE(group->blocksRaycasts());
    engine::Transform* content = list->transform()->Find("Content");
    ASSERT_NE(content, nullptr);
    auto* fitter = content->GetComponent<engine::ContentSizeFitter>();
    auto* element = content->GetComponent<engine::LayoutElement>();
    ASSERT_TRUE(fitter && element);
    EXPECT_EQ(fitter->verticalFit(), engine::ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 40.0f);
    EXPECT_EQ(element->layoutPriority(), 3);
  }
}

// The engine's widgets link parts of their own tree: a copy drives its own parts, and keeps the
// values of its base class's fields too.
struct WidgetCase {
  // Names the row in failure output through SCOPED_TRACE.
  const char* what;
  // Receives an object that has only a RectTransform added and puts the widget and its parts on
  // it. These members are plain function pointers, so the lambdas in the table cannot capture and
  // must reach everything through root.
  void (*build)(GameObject* root);
  // Reads the widget's links from the given root. The order must match partPaths, because the two
  // lists are compared index by index.
  std::vector<engine::Component*> (*links)(GameObject* root);
  std::vector<const char*> partPaths;  // where each linked part sits ("." is the widget's object)
  // Tells whether the plain values that build set are present on the given root; the test asks
  // this of the copy.
  bool (*valuesKept)(GameObject* root);
};

// Turns a path from the table into an object below root, with "." meaning root itself. An unknown
// path gives null, so lambdas that use the result directly depend on build having made that part.
GameObject* Part(GameObject* root, const char* path) {
  if (std::string(path) == ".") return root;
  engine::Transform* t = root->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

// Creates a child with a RectTransform and then the wanted component, and returns the component.
// Passing a part's own object as root nests further, which is how "Toggle/Check" comes about.
template <class T>
T* AddPart(GameObject* root, const char* name) {
  GameObject* go = GameObject::Create(name, root->transform());
  go->AddComponent<RectTransform>();
  return go->AddComponent<T>();
}

TEST_F(InstantiateTest, WidgetLinksPointIntoTheCopyAndBaseFieldsAreKept) {
  const WidgetCase cases[] = {
      {"slider",
       [](GameObject* root) {
         auto* slider = root->AddComponent<engine::Slider>();
         slider->SetFillRect(AddPart<engine::Image>(root, "Fill")->rectTransform());
         slider->SetHandleRect(AddPart<engine::Image>(root, "Handle")->rectTransform());
         // The maximum is raised first, so 4 is already below it when the value is set.
         slider->SetMaxValue(10.0f);
         slider->SetValue(4.0f);
         slider->SetInteractable(false);
       },
       [](GameObject* root) -> std::vector<engine::Component*> {
         auto* s = root->GetComponent<engine::Slider>();
         return {s->fillRect(), s->handleRect()};
       },
       {"Fill", "Handle"},
       [](GameObject* root) {
         auto* s = root->GetComponent<engine::Slider>();
         return s->maxValue() == 10.0f && s->value() == 4.0f && !s->interactable();
       }},
      {"toggle in its group",
       [](GameObject* root) {
         auto* group = root->AddComponent<engine::ToggleGroup>();
         group->SetAllowSwitchOff(true);
         // Here the links run both ways through the tree: the toggle points down to its Check
         // image and up to the group on the root. Both must end in the copy, so the expected paths
         // are "Toggle/Check" and ".".
         auto* toggle = AddPart<engine::Toggle>(root, "Toggle");
         toggle->SetGraphic(AddPart<engine::Image>(toggle->gameObject(), "Check"));
         toggle->SetGroup(group);
         toggle->SetIsOnWithoutNotify(false);
       },
       [](GameObject* root) -> std::vector<engine::Component*> {
         auto* t = Part(root, "Toggle")->GetComponent<engine::Toggle>();
         return {t->graphic(), t->group()};
       },
       {"Toggle/Check", "."},
       [](GameObject* root) {
         auto* t = Part(root, "Toggle")->GetComponent<engine::Toggle>();
         return !t->isOn() && root->GetComponent<engine::ToggleGroup>()->allowSwitchOff();
       }},
      {"button tinting a child",
       [](GameObject* root) {
         auto* button = root->AddComponent<engine::Button>();
         button->SetTargetGraphic(AddPart<engine::Image>(root, "Bg"));
         // The transition type belongs to Selectable, so this value stands for the base class's
         // fields in the button row.
         button->SetTransition(engine::Selectable::Transition::None);
       },
       [](GameObject* root) -> std::vector<engine::Component*> {
         return {root->GetComponent<engine::Button>()->targetGraphic()};
       },
       {"Bg"},
       [](GameObject* root) {
         return root->GetComponent<engine::Button>()->transition() == engine::Selectable::Transition::None;
       }},
      {"input field",
       [](GameObject* root) {
         auto* field = root->AddComponent<engine::InputField>();
         field->SetTextComponent(AddPart<engine::Text>(root, "Text"));
         field->SetPlaceholder(AddPart<engine::Text>(root, "Hint"));
         field->SetCharacterLimit(12);
       },
       [](GameObject* root) -> std::vector<engine::Component*> {
         auto* f = root->GetComponent<engine::InputField>();
         return {f->textComponent(), f->placeholder()};
       },
       {"Text", "Hint"},
       [](GameObject* root) { return root->GetComponent<engine::InputField>()->characterLimit() == 12; }},
  };
  for (const WidgetCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* original = GameObject::Create("Widget");
    original->AddComponent<RectTransform>();
    c.build(original);
    GameObject* copy = engine::Instantiate(original);
    const std::vector<engine::Component*> links = c.links(copy);
    // Stops the test on a length mismatch, which keeps the index into partPaths below in range.
    ASSERT_EQ(links.size(), c.partPaths.size());
    for (size_t i = 0; i < links.size(); ++i) {
      ASSERT_NE(links[i], nullptr) << c.partPaths[i];
      // Comparing owners is enough to tell the trees apart: a link left on the original would have
      // an owner outside the copy.
      EXPECT_EQ(links[i]->gameObject(), Part(copy, c.partPaths[i])) << c.partPaths[i];
    }
    EXPECT_TRUE(c.valuesKept(copy));
    // Both trees go at once, so no widget of one row is around while the next is built.
    engine::DestroyImmediate(original);
    engine::DestroyImmediate(copy);
  }
}

// Every form of field a list declares: a base class's fields, a list of links, a value with a
// template form of its own, and a value only code sets.
class CountedBase : public engine::MonoBehaviour {
 public:
  int32_t count = 0;
  // Declares the fields against the base type, so that any subclass can take them into its own
  // list through Base instead of repeating them.
  static void DeclareFields(engine::FieldList<CountedBase>& f) { f.Value("count", &CountedBase::count); }
};
class Keeper : public CountedBase {
 public:
  // May name the same object more than once; order and duplicates are part of what is kept.
  std::vector<engine::Ref<GameObject>> marks;
  // Holds twice the number written in the template.
  int32_t doubled = 0;
  std::string note;
};
ENGINE_COMPONENT_FIELDS(Keeper, "Keeper", [](engine::FieldList<Keeper>& f) {
  // Without this line count would be missing from Keeper's list, and neither the template's 3 nor
  // the copy's would be accounted for.
  f.Base(&CountedBase::DeclareFields);
  f.Link("marks", &Keeper::marks);
  // The function runs when a template is read: 4 becomes 8. A copy takes the finished value, so it
  // holds 8 again and not 16.
  f.Parsed("doubled", &Keeper::doubled,
           [](const engine::ComponentFields& fields, const std::string& name) { return 2 * fields.GetInt(name); });
  // Copied like the others but not read from a template, so the "unread" text in the test leaves
  // it empty.
  f.Kept("note", &Keeper::note);
});

// Reads a Keeper from a template, changes the kept field in code, then copies the object. Together
// the two halves show which forms of field take part in reading, in copying or in both.
TEST_F(InstantiateTest, EveryFormOfFieldIsReadAndKept) {
  std::string error;
  auto t = engine::Template::Parse(R"({
    "name": "Root",
    "components": [{"type": "Keeper", "count": 3, "marks": ["A", "B", "A"], "doubled": 4, "note": "unread"}],
    "children": [{"name": "A"}, {"name": "B"}]})", error);
  ASSERT_TRUE(t) << error;
  GameObject* read = t->Instantiate();
  auto* keeper = read->GetComponent<Keeper>();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->count, 3);
  EXPECT_EQ(keeper->doubled, 8);
  EXPECT_EQ(keeper->note, "") << "a kept field has no template form";
  // Set after the read and before the copy, so only copying can carry this text over.
  keeper->note = "set by code";
  ASSERT_EQ(keeper->marks.size(), 3u);

  GameObject* copy = engine::Instantiate(read);
  auto* copied = copy->GetComponent<Keeper>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->count, 3);
  EXPECT_EQ(copied->doubled, 8);
  EXPECT_EQ(copied->note, "set by code");
  ASSERT_EQ(copied->marks.size(), 3u);
  GameObject* a = copy->transform()->Find("A")->gameObject();
  GameObject* b = copy->transform()->Find("B")->gameObject();
  // The template lists A, B, A, so entries 0 and 2 must be one and the same object, and it must be
  // the copy's A.
  EXPECT_EQ(copied->marks[0].Get(), a);
  EXPECT_EQ(copied->marks[1].Get(), b);
  EXPECT_EQ(copied->marks[2].Get(), a);
  EXPECT_EQ(keeper->marks[0].Get(), read->transform()->Find("A")->gameObject()) << "the original keeps its own";
}

// A base's list reached at an offset: the subclass's other base comes first in memory.
class Padding {
 public:
  virtual ~Padding() = default;
  // A marker for stray writes: if count were written as though the base began at the start of the
  // object, this value could change from -1.
  int64_t pad = -1;
};
// Keep Padding first. With the bases swapped, CountedBase would normally sit at offset zero and a
// missing pointer adjustment would go unnoticed.
class OffsetKeeper : public Padding, public CountedBase {
 public:
  engine::Ref<GameObject> mark;
};
ENGINE_COMPONENT_FIELDS(OffsetKeeper, "OffsetKeeper", [](engine::FieldList<OffsetKeeper>& f) {
  f.Base(&CountedBase::DeclareFields);
  f.Link("mark", &OffsetKeeper::mark);
});

// Reading and copying both have to reach count through the shifted base. The value 5 shows that
// the write arrived, and the untouched pad shows that it went nowhere else.
TEST_F(InstantiateTest, ABaseListAtAnOffsetReadsAndCopiesItsOwnFields) {
  std::string error;
  auto t = engine::Template::Parse(R"({
    "name": "Root",
    "components": [{"type": "OffsetKeeper", "count": 5, "mark": "A"}],
    "children": [{"name": "A"}]})", error);
  ASSERT_TRUE(t) << error;
  GameObject* read = t->Instantiate();
  auto* keeper = read->GetComponent<OffsetKeeper>();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->count, 5);
  EXPECT_EQ(keeper->pad, -1) << "the other base is left alone";
  GameObject* copy = engine::Instantiate(read);
  auto* copied = copy->GetComponent<OffsetKeeper>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->count, 5);
  EXPECT_EQ(copied->pad, -1);
  EXPECT_EQ(copied->mark.Get(), copy->transform()->Find("A")->gameObject());
}

// Declares no field list, which is what makes copying it an error.
class NoCopy : public engine::MonoBehaviour {};
// Its base's list would turn its copy into a plain ScrollRect.
class NarrowScroll : public ScrollRect {};

struct RefusalCase {
  const char* what;
  void (*add)(GameObject*);
  // Text the exception's message must contain, here the name of the class that was refused.
  const char* named;
};

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedWholeIsRefusedAndNothingOfTheCopyStays) {
  const RefusalCase cases[] = {
      {"no field list", [](GameObject* g) { g->AddComponent<NoCopy>(); }, "NoCopy"},
      {"a subclass of a type with a list", [](GameObject* g) { g->AddComponent<NarrowScroll>(); }, "NarrowScroll"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* original = GameObject::Create("Original");
    // The refused component sits on a child, so a copy that had begun with the root would leave an
    // object behind for the count to find.
    GameObject* child = GameObject::Create("Child", original->transform());
    c.add(child);
    // Taken once the original is complete, so any later difference comes from the attempted copy.
    const size_t before = engine::Scene::ObjectCount();
    try {
      engine::Instantiate(original);
      // Reached only if Instantiate returns normally. An exception that is not a logic_error
      // passes the handler and fails the test as well.
      ADD_FAILURE() << "copied";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine::Scene::ObjectCount(), before);
    engine::DestroyImmediate(original);
  }
}

}  // namespace
}  // namespace enginetest
