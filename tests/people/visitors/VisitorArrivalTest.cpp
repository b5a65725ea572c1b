// How granted visitors arrive under the camera: the rich passenger followed for 3 s, the granted
// special visitors shown at deck 1's replenish point one by one, the captain's restaurant focus,
// and the camera sent to an activity's visitor. Each case checks what the HUD hides and shows, in
// which order, where the camera goes and what it comes back to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/records/ActivityRecords.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/BuiltInTables.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "facilities/core/DeckFsmImpl.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/VisitorWorld.h"
#include "progression/collection/RoleCollectionManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/UICommon.h"
#include "voyage/VoyageManagers.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {
namespace {

using visitortest::Role;
namespace mc = MaroviaCommon;

// The rotation does not exist yet: this one answers a saved record for one activity.
struct OneActivity : ActivityCarouselManager {
  // The record is returned for the one id set in `activity` and null for others. Tests change both
  // fields to choose which activity has a saved visitor.
  std::shared_ptr<ActivityDetailSaveData> GetActivityDetailSaveData(mc::ActivityId id) override {
    return id == activity ? detail : nullptr;
  }
  mc::ActivityId activity = mc::ActivityId::JigsawPuzzle;
  std::shared_ptr<ActivityDetailSaveData> detail = std::make_shared<ActivityDetailSaveData>();
};

// Fixture with a real body, deck and camera. The camera is driven by engine frames, so the tests
// step time and then read its position, its target size and the HUD messages sent meanwhile.
class VisitorArrivalTest : public visitortest::VisitorWorld {
 protected:
  void Extra(vosktest::RootScope& s) override {
    s.Register(std::make_shared<SailingManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<SolicitingManager>()).As<Vosk::IExecutor>();
    s.Register(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
    activities = std::make_shared<OneActivity>();
    // Registered under the base type, so code that asks for an ActivityCarouselManager receives
    // this object. The member keeps it within reach of the tests.
    s.Register<ActivityCarouselManager>(activities).As<Vosk::IExecutor>();
    camera = std::make_shared<SceneViewCtrl>();
    // The camera is also registered for update and late update, since its moves take place over
    // frames.
    s.Register(camera).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
  }
  void SetUp() override {
    VisitorWorld::SetUp();
    // The load is waited for, so the prefab is in the asset table before a test asks for a
    // visitor.
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("MaroviaCore/Prefabs/Person/Visitor.prefab");
    assets->allPersonPrefabPair.Set("Visitor", handle.WaitForCompletion());
    for (Role r : {Role::Tuhao, Role::Laochuanzhang}) {
      VisitorConfig row;
      row.RoleType = r;
      row.SkName = "Visitor_400003";
      row.IsSpecial = true;
      assets->BuiltIn()._visitorConfigDic.Set(r, std::make_shared<const VisitorConfig>(row));
    }
    FloorManager::Init(scope.get());
    body = engine::GameObject::Create("Body")->AddComponent<MaroviaBodyCtrl>();
    body->SetLifeScope(scope.get());
    // The decks come from the body, so deck 1 and its replenish point are asserted before the
    // tests rely on them. The body must exist before the managers below, which receive it in Init.
    ASSERT_NE(body->GetFloorDic().Find(1), nullptr);
    deck1 = body->GetFloorDic()[1].Get();
    ASSERT_NE(deck1->ReplenishFocusPoint.Get(), nullptr);
    MaroviaManager::I().Init(body, nullptr);
    DeckFsmImpl::I().Init(scope.get(), body);
    VisitorManager::I().Init(body, scope.get(), nullptr);
    // The corners span 100 by 100 units around the origin. The points the tests send the camera
    // to, such as (12, -6) and (-8, 4), lie well inside.
    camera->Ready(4, 9, 0.0675f, {{-50, -50, 0}, {-50, 50, 0}, {50, -50, 0}, {50, 50, 0}});
    camera->SetMainCamera({0, 0, 0}, 9);
    save->TutorialData->ManualOperation = true;
    save->SailingSaveData->IsAtWharf = false;  // at sea
  }

  // The HUD messages so far as text: "1" capacity, "9+" / "9-" shown / hidden.
  std::vector<std::string> Hud() const {
    std::vector<std::string> out;
    for (const auto& [id, args] : hud->sent) {
      if (id == 9) out.push_back(std::string("9") + (std::any_cast<bool>(args.at(0)) ? "+" : "-"));
      else if (id == 1) out.push_back("1");
    }
    return out;
  }
  // Real frames until the camera stops focusing (at most 5 s).
  void SettleCamera() {
    for (int i = 0; i < 100 && camera->IsFocus(); ++i) engine::Engine::Step(0.05f);
  }
  void Frames(float seconds) {
    // The small margin absorbs the rounding error of adding 0.05 again and again. Without it a sum
    // that ends just below the limit could add one frame too many; 0.3 s should be 6 frames.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }
  static engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
  engine::Vector2 CameraAt() const { return Flat(camera->CameraLeaderPos()); }

  std::shared_ptr<OneActivity> activities;
  std::shared_ptr<SceneViewCtrl> camera;
  MaroviaBodyCtrl* body = nullptr;
  MaroviaFloor* deck1 = nullptr;
};

// The passenger is aboard on deck 1, in the visitor table and in the saved role list as soon as
// the call returns. Only the camera and the HUD need time to come back.
TEST_F(VisitorArrivalTest, TheRichPassengerIsFollowedForThreeSecondsWithTheHudHidden) {
  Visitor* rich = VisitorManager::I().ReplenishRichMan();
  ASSERT_NE(rich, nullptr);
  EXPECT_EQ(rich->Info->RoleType, Role::Tuhao);
  EXPECT_EQ(rich->Data->Floor, 1);
  EXPECT_TRUE(VisitorManager::I().AllVisitors.ContainsKey(rich->Info->Id));
  EXPECT_EQ(*save->VisitorEventSaveData->RoleTypes, (std::vector<Role>{Role::Tuhao}));
  // The HUD is hidden before the capacity message goes out; the granted visitors below send the
  // two the other way round.
  EXPECT_EQ(Hud(), (std::vector<std::string>{"9-", "1"}));
  EXPECT_TRUE(camera->IsFocus());
  EXPECT_EQ(camera->TarSize(), 5.0f);
  EXPECT_EQ(camera->FollowTarget(), rich->transform());

  // 2.8 s and then 0.4 s more put the checks 0.2 s before and after the end of the 3 s.
  Frames(2.8f);
  EXPECT_EQ(camera->FollowTarget(), rich->transform()) << "still following before 3 s";
  EXPECT_EQ(Hud().back(), "1");
  Frames(0.4f);
  EXPECT_EQ(camera->FollowTarget(), nullptr);
  EXPECT_FALSE(camera->IsFocus());
  // Once the follow ends, the camera goes back to its current maximum size and no longer has a
  // target.
  EXPECT_EQ(camera->TarSize(), camera->GetCurSizeMax());
  EXPECT_EQ(Hud(), (std::vector<std::string>{"9-", "1", "9+"}));
}

// In port and not sailing, the call returns null and has no side effect: nobody is added, no HUD
// message is sent and the camera stays where it is.
TEST_F(VisitorArrivalTest, NoRichPassengerBoardsAtAPort) {
  save->SailingSaveData->IsAtWharf = true;
  save->SailingSaveData->SailMark = false;
  EXPECT_EQ(VisitorManager::I().ReplenishRichMan(), nullptr);
  EXPECT_EQ(VisitorManager::I().AllVisitors.Count(), 0);
  EXPECT_TRUE(Hud().empty());
  EXPECT_FALSE(camera->IsFocus());
}

// A grant has two steps. ReplenishSpecialVisitorData creates the visitors and lets them wait,
// ReplenishSpecialVisitorAnim empties the waiting list and brings them in, with or without moving
// the camera.
TEST_F(VisitorArrivalTest, GrantedVisitorsArriveAtTheReplenishPointOneEveryHalfSecond) {
  struct Case {
    const char* what;
    bool playFocus;
    std::vector<std::string> hudAtOnce;  // before the camera arrives
    std::vector<std::string> hudAfter;   // once it has
  };
  const std::vector<Case> cases = {
      {"with the focus", true, {"1", "9-"}, {"1", "9-", "9+"}},
      {"without", false, {"1"}, {"1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VisitorManager::I().Init(body, scope.get(), nullptr);
    camera->SetMainCamera({0, 0, 0}, 9);
    camera->SetTarSize(9);
    // Starting from deck 2 makes the switch visible: the focus has to change to deck 1, and
    // without it the player stays on deck 2.
    FloorManager::ChangeFloor(2, false);
    // Cleared after the set-up calls, so messages from them cannot mix with those of the arrival.
    hud->sent.clear();
    save->RoleCollectionListSaveData->RoleDataDic.Clear();
    VisitorManager::I().ReplenishSpecialVisitorData({Role::Explorer, Role::Tuhao}, false, false);
    // A copy of the list is needed, because the manager's own one is empty after the arrival
    // starts.
    const auto waiting = VisitorManager::I().ReplenishVisitors();
    ASSERT_EQ(waiting.size(), 2u);
    Visitor* first = waiting[0].Get();
    Visitor* second = waiting[1].Get();
    EXPECT_NE(first->Data->Floor, 1) << "waiting outside until the arrival";

    VisitorManager::I().ReplenishSpecialVisitorAnim(c.playFocus);
    EXPECT_TRUE(VisitorManager::I().ReplenishVisitors().empty());
    EXPECT_EQ(first->Data->Floor, 1);
    EXPECT_NE(second->Data->Floor, 1) << "the second waits half a second";
    EXPECT_EQ(Hud(), c.hudAtOnce);
    EXPECT_EQ(FloorManager::CurFloorId(), c.playFocus ? 1 : 2);
    EXPECT_EQ(camera->IsFocus(), c.playFocus);
    if (c.playFocus) {
      EXPECT_EQ(camera->TarSize(), 5.0f);
    }

    // The two waits of 0.3 s lie around the half second: at 0.3 s the second visitor is still
    // outside, at 0.6 s it is on deck 1.
    Frames(0.3f);
    EXPECT_NE(second->Data->Floor, 1);
    Frames(0.3f);
    EXPECT_EQ(second->Data->Floor, 1);
    SettleCamera();
    EXPECT_EQ(Hud(), c.hudAfter);
    if (c.playFocus) {
      // Then the same point at the overview size.
      EXPECT_EQ(camera->TarSize(), 9.0f);
      const engine::Vector2 point = Flat(deck1->ReplenishFocusPoint->position());
      EXPECT_NEAR(CameraAt().x, point.x, 0.05f);
      EXPECT_NEAR(CameraAt().y, point.y, 0.05f);
    }
  }
}

// The camera may make two moves: first to the replenish point, then on to the restaurant. A
// running tutorial holds back the second one, so the final position tells the two cases apart.
TEST_F(VisitorArrivalTest, TheCaptainLeadsTheCameraOnToTheRestaurantUnlessATutorialRuns) {
  auto* viewObj = engine::GameObject::Create("OptionView_102001");
  auto* view = viewObj->AddComponent<BuildingOptionView>();
  view->SetLifeScope(scope.get());
  view->Init();
  auto* point = engine::GameObject::Create("FocusPoint", viewObj->transform());
  point->transform()->SetPosition({12, -6, 0});
  view->FocusPoint = point->transform();
  // The view is entered in the body's table under the restaurant's id with its own focus point.
  // That point is far enough from the origin to be told from the camera's start.
  body->BuildingOptionViewDic.Set(UICommon::RestaurantBId, engine::Ref<BuildingOptionView>(view));
  const engine::Vector2 restaurant{12, -6};
  for (bool tutorialRuns : {true, false}) {
    SCOPED_TRACE(tutorialRuns ? "in a tutorial" : "no tutorial");
    tutorial->overlay->mode = tutorialRuns ? mc::TutMode::ManualOperation : mc::TutMode::None;
    camera->SetMainCamera({0, 0, 0}, 9);
    save->RoleCollectionListSaveData->RoleDataDic.Clear();
    // Unlike the test above, no separate arrival call follows: with these flags the grant moves
    // the camera by itself.
    VisitorManager::I().ReplenishSpecialVisitorData({Role::Laochuanzhang}, true, true);
    SettleCamera();
    const engine::Vector2 replenish = Flat(deck1->ReplenishFocusPoint->position());
    // The second move starts some time after the first has ended, when IsFocus is already false.
    // Settling twice without this wait could return before it begins.
    Frames(0.8f);
    SettleCamera();
    const engine::Vector2 expect = tutorialRuns ? replenish : restaurant;
    EXPECT_NEAR(CameraAt().x, expect.x, 0.05f);
    EXPECT_NEAR(CameraAt().y, expect.y, 0.05f);
  }
}

TEST_F(VisitorArrivalTest, TheCameraFindsAnActivitysVisitorBySavedIdThenByRole) {
  ActivityCarouselInfo jigsaw;
  jigsaw.Id = static_cast<int32_t>(mc::ActivityId::JigsawPuzzle);
  jigsaw.isDefault = true;
  jigsaw.Roleid = Role::Tuhao;
  assets->Activities().ActivityCarouselInfoDic.Set(jigsaw.Id, std::make_shared<const ActivityCarouselInfo>(jigsaw));
  Visitor* byRole = VisitorManager::I().PopReplenishVisitor(Role::Tuhao, false);
  // The saved visitor has another role than the activity's row. The first case can therefore end
  // at (6, 2) only if the saved id is preferred to the role.
  Visitor* saved = VisitorManager::I().PopReplenishVisitor(Role::Explorer, true);
  ASSERT_TRUE(byRole && saved);
  DeckFsmImpl::I().RandomVisitorInFloor(byRole, 1, false);
  DeckFsmImpl::I().RandomVisitorInFloor(saved, 1, false);
  // The positions are set after the visitors are put on the deck, so that placement does not
  // decide them.
  byRole->transform()->SetPosition({-8, 4, 0});
  saved->transform()->SetPosition({6, 2, 0});

  struct Case {
    const char* what;
    int32_t activity;
    int32_t savedId;
    bool focused;
    engine::Vector2 at;
  };
  const std::vector<Case> cases = {
      {"the saved show visitor", jigsaw.Id, saved->Info->Id, true, {6, 2}},
      {"a saved id no longer aboard falls back to the role", jigsaw.Id, 999, true, {-8, 4}},
      {"an activity without a show role", 77, 0, false, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera->SetMainCamera({0, 0, 0}, 9);
    // The record follows the case's id, so activity 77 does have a saved record. It has no
    // carousel row and its visitor id 0 matches neither of the two aboard, so nothing is focused.
    activities->activity = static_cast<mc::ActivityId>(c.activity);
    activities->detail->ShowVisitorId = c.savedId;
    int32_t ran = 0;
    VisitorManager::I().FocusActivityVisitor(c.activity, [&ran] { ++ran; });
    // The callback runs exactly once on either path: at once when there is nobody to show,
    // otherwise not before the camera has arrived.
    EXPECT_EQ(ran, c.focused ? 0 : 1) << "without a visitor the action runs at once";
    EXPECT_EQ(camera->IsFocus(), c.focused);
    if (!c.focused) continue;
    EXPECT_EQ(camera->TarSize(), 5.0f);
    SettleCamera();
    EXPECT_EQ(ran, 1) << "the action runs when the camera arrives";
    EXPECT_NEAR(CameraAt().x, c.at.x, 0.05f);
    EXPECT_NEAR(CameraAt().y, c.at.y, 0.05f);
  }
}

}  // namespace
}  // namespace Marovia
