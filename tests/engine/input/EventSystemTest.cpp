/*
 * Sends simulated pointer, touch and key input through the engine and checks which UI object
 * receives it. Some tests ask RaycastAll what lies at a point, others let UiTestDriver play a tap
 * or drag and look at clicks and recorded events, and the rest feed Input and advance with Frames.
 * Simulated input shows up once a frame has run, so the state is read after Frames. The images are
 * laid out around the canvas centre at (500,1000).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/core/Debug.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::Input;
using engine::UiTestDriver;
using engine::Vector2;

// Records the events it receives, in order.
class Recorder : public engine::MonoBehaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  // Not owned. It has to be set before the first event, since the handlers write straight through
  // it, and the vector must outlive the events.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(engine::PointerEventData&) override { log->push_back(name() + ".down"); }
  void OnPointerUp(engine::PointerEventData&) override { log->push_back(name() + ".up"); }
  void OnPointerClick(engine::PointerEventData&) override { log->push_back(name() + ".click"); }
  void OnBeginDrag(engine::PointerEventData&) override { log->push_back(name() + ".begin"); }
  void OnDrag(engine::PointerEventData&) override { log->push_back(name() + ".drag"); }
  void OnEndDrag(engine::PointerEventData&) override { log->push_back(name() + ".end"); }
};

class EventSystemTest : public uitest::UiFixture {
 protected:
  std::string TopAt(Vector2 p) {
    // Hits come with the topmost first; a dash stands for no hit.
    auto hits = engine::EventSystem::current()->RaycastAll(p);
    return hits.empty() ? std::string("-") : hits.front().gameObject->name();
  }
};

TEST_F(EventSystemTest, RaycastOrderAndBlocking) {
  // Back covers x 300 to 700 and Front x 400 to 600, so 500 lies in both, 350 in Back alone and
  // 100 in neither.
  auto* back = Img("Back", canvas->transform(), {0, 0}, {400, 400});
  auto* front = Img("Front", canvas->transform(), {0, 0}, {200, 200});
  Vector2 centre{500, 1000};
  EXPECT_EQ(TopAt(centre), "Front") << "later siblings lie on top";
  EXPECT_EQ(TopAt({350, 1000}), "Back");
  EXPECT_EQ(TopAt({100, 1000}), "-");
  EXPECT_EQ(engine::EventSystem::current()->RaycastAll(centre).size(), 2u);

  // Not a raycast target, switched off, inactive: each lets the point through.
  front->SetRaycastTarget(false);
  EXPECT_EQ(TopAt(centre), "Back");
  front->SetRaycastTarget(true);
  front->SetEnabled(false);
  EXPECT_EQ(TopAt(centre), "Back");
  front->SetEnabled(true);
  front->gameObject()->SetActive(false);
  EXPECT_EQ(TopAt(centre), "Back");
  front->gameObject()->SetActive(true);

  // A canvas group that does not block raycasts hides its subtree, unless a group below ignores
  // its parents.
  auto* group = front->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(TopAt(centre), "Back");
  auto* inner = Img("Inner", front->transform(), {0, 0}, {50, 50});
  auto* innerGroup = inner->gameObject()->AddComponent<engine::CanvasGroup>();
  // Front's group still lets the point through here; Inner is found because its own group no
  // longer depends on that one.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_EQ(TopAt(centre), "Inner");
  group->SetBlocksRaycasts(true);

  // A mask clips the children outside its rectangle.
  Img("Clipped", front->transform(), {90, 0}, {100, 100});  // x 540..640, Front is 400..600
  EXPECT_EQ(TopAt({620, 1000}), "Clipped");
  // The mask cuts Clipped at Front's right edge, x 600: 590 still hits it, while 620 falls through
  // to Back.
  front->gameObject()->AddComponent<engine::RectMask2D>();
  EXPECT_EQ(TopAt({590, 1000}), "Clipped");
  EXPECT_EQ(TopAt({620, 1000}), "Back");
  (void)back;
}

TEST_F(EventSystemTest, SortOrderPutsCanvasesOnTop) {
  Img("Low", canvas->transform(), {0, 0}, {200, 200});
  auto* topGo = engine::GameObject::Create("Top");
  auto* top = topGo->AddComponent<engine::Canvas>();
  topGo->AddComponent<engine::GraphicRaycaster>();
  Img("High", topGo->transform(), {0, 0}, {200, 200});
  // The sort order decides between separate canvases: -5 puts Top below the fixture's canvas, 5
  // above it.
  top->SetSortingOrder(-5);
  EXPECT_EQ(TopAt({500, 1000}), "Low");
  top->SetSortingOrder(5);
  EXPECT_EQ(TopAt({500, 1000}), "High");

  // A nested canvas overriding the sort order beats its later siblings in the same tree.
  auto* popup = Img("Popup", canvas->transform(), {0, 0}, {100, 100});
  Img("Cover", canvas->transform(), {0, 0}, {100, 100});
  // With order 5 High would still win at this point, so its canvas is switched off before the
  // siblings are compared.
  topGo->SetActive(false);
  EXPECT_EQ(TopAt({500, 1000}), "Cover");
  // No GraphicRaycaster is added beside this canvas, and the popup is still hit.
  auto* nested = popup->gameObject()->AddComponent<engine::Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);
  EXPECT_EQ(TopAt({500, 1000}), "Popup");
}

TEST_F(EventSystemTest, TapByPathReachesTheTopButton) {
  auto* panel = Img("Panel", canvas->transform(), {0, 0}, {600, 600});
  auto* okImage = Img("Ok", panel->transform(), {0, -100}, {200, 80});
  auto* ok = okImage->gameObject()->AddComponent<engine::Button>();
  int clicks = 0;
  ok->onClick().AddListener([&] { ++clicks; });
  // Tap returns the object that took the tap, which need not be the one the path names.
  EXPECT_EQ(UiTestDriver::Tap("Canvas/Panel/Ok"), okImage->gameObject());
  EXPECT_EQ(clicks, 1);

  // Covered by a later sibling: the cover takes the tap.
  Img("Cover", panel->transform(), {0, 0}, {600, 600});
  engine::LogCapture log;
  EXPECT_EQ(UiTestDriver::Tap("Canvas/Panel/Ok")->name(), "Cover");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.Contains("landed on 'Cover'"));

  // A non-interactable button (here through its canvas group) takes the tap but does not click.
  panel->transform()->GetChild(1)->gameObject()->SetActive(false);
  // Cover, child 1 of the panel, is inactive now, so the tap reaches Ok again and the missing
  // click is due to this group.
  panel->gameObject()->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
  UiTestDriver::Tap("Canvas/Panel/Ok");
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragThresholdOnAnObjectThatHandlesBoth) {
  auto* box = Img("Box", canvas->transform(), {0, 0}, {200, 200});
  std::vector<std::string> log;
  box->gameObject()->AddComponent<Recorder>()->log = &log;

  // 9 px stays under the 10 px threshold: a plain click.
  UiTestDriver::DragAt({500, 1000}, {509, 1000}, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"Box.down", "Box.up", "Box.click"}));

  // 10 px starts the drag on the third move; released over the same object it still clicks.
  log.clear();
  UiTestDriver::DragAt({500, 1000}, {500, 1010}, 3);
  // The threshold is inclusive. The move that reaches it sends begin and drag together, and on
  // release the end comes last, after up and click.
  EXPECT_EQ(log, (std::vector<std::string>{"Box.down", "Box.begin", "Box.drag", "Box.up", "Box.click", "Box.end"}));
}

TEST_F(EventSystemTest, DragTakenByAnotherObjectCancelsTheClick) {
  auto* area = Img("Area", canvas->transform(), {0, 0}, {600, 600});
  auto* buttonImage = Img("Button", area->transform(), {0, 0}, {200, 200});
  auto* button = buttonImage->gameObject()->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  std::vector<std::string> log;
  // The recorder sits on the button's parent: the button takes the press, and the drag goes up to
  // Area. That is why Area logs no down or up.
  area->gameObject()->AddComponent<Recorder>()->log = &log;

  // Three moves of 10 px: the first already reaches the threshold, which gives one begin and three
  // drags. The release at y 1030 is inside the button's 900 to 1100, so the click is lost to the
  // drag, not to leaving the button.
  UiTestDriver::DragAt({500, 1000}, {500, 1030}, 3);  // stays over the button
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"Area.begin", "Area.drag", "Area.drag", "Area.drag", "Area.end"}));
  EXPECT_FALSE(button->isPointerDown());

  // A short wobble below the threshold still clicks.
  UiTestDriver::DragAt({500, 1000}, {505, 1005}, 2);
  // The offset (5,5) is about 7.07 px long, below the threshold of 10.
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TouchPhasesBackKeyAndMultiTouch) {
  // Down, move and up are queued together but play out one per frame, so a touch that begins and
  // ends between two frames still shows all its phases.
  int finger = Input::SimulateTouchDown({10, 20});
  Input::SimulateTouchMove({15, 25}, finger);
  Input::SimulateTouchUp(finger);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_TRUE(Input::GetTouch(0).deltaPosition.Equals({5, 5}));
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frames(1);
  // An ended touch is reported for one frame and then dropped, which leaves index 0 out of range.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);

  // The back key is down for one frame and held until released.
  Input::SimulateKeyPress(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape));

  // With multi-touch off a second finger is ignored, with its up.
  Input::SetMultiTouchEnabled(false);
  int a = Input::SimulateTouchDown({1, 1});
  // The ignored finger gets an id as well, so its up can be sent; that up must not end the first
  // touch.
  int b = Input::SimulateTouchDown({2, 2});
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 1);
  Input::SimulateTouchUp(b);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, a);
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
  Input::SetMultiTouchEnabled(true);
  // The first finger is still held, so this one makes two; the finger ignored earlier does not
  // come back.
  Input::SimulateTouchDown({3, 3});
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(EventSystemTest, PointerOverUiDuringUpdate) {
  Img("Box", canvas->transform(), {0, 0}, {200, 200});
  Input::SimulateTouchDown({500, 1000});
  Frames(1);
  EXPECT_TRUE(engine::EventSystem::current()->IsPointerOverGameObject());
  EXPECT_TRUE(engine::EventSystem::current()->IsPointerOverGameObject(0));
  // The box covers x 400 to 600, so the finger is off it here though still down. The id 0 is that
  // of the first finger.
  Input::SimulateTouchMove({100, 100}, 0);
  Frames(1);
  EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject());
}

}  // namespace
