// The resident list over the recruiting managers: a view per room type rising one after another,
// locked rooms leading to the build flow or the speed-up, the auto button and its hand only while
// an assignment is possible, and the refresh when the resident panel closes; the room card that no
// panel places yet.
#include "ui/ports/ResidentListPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "facilities/core/Building.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/ports/ResidentCards.h"
#include "ui/ports/ResidentDoubles.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/ResidentListRoomView.h"
#include "voyage/recruit/RecruitFixture.h"
#include "voyage/residents/ResidentListData.h"
#include "support/BundledTemplate.h"

namespace recruittest {
namespace {

using voyagetest::RecordingPanel;

class RecordingResident : public RecordingPanel<ResidentUIExecutor> {
  SYS_TYPE(RecordingResident, "Test.ResidentPanelDouble", ResidentUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
};

class RecordingSpeedUp : public RecordingPanel<BuildSpeedUpUIExecutor> {
  SYS_TYPE(RecordingSpeedUp, "Test.ResidentSpeedUp", BuildSpeedUpUIExecutor)
 public:
  using RecordingPanel::RecordingPanel;
};

class ResidentListPanelTest : public RecruitTest {
 protected:
  void SetUp() override {
    RecruitTest::SetUp();
    auto base = moreServices;
    moreServices = [this, base](savetest::SaveScope& s) {
      base(s);
      resident = std::make_shared<RecordingResident>(calls, "Resident");
      speedUp = std::make_shared<RecordingSpeedUp>(calls, "SpeedUp");
      s.Register<ResidentListUIExecutor>(std::make_shared<RecordingResidentList>(calls, "List")).As<Vosk::IExecutor>();
      s.Register<ResidentUIExecutor>(resident).As<Vosk::IExecutor>();
      s.Register<BuildSpeedUpUIExecutor>(speedUp).As<Vosk::IExecutor>();
    };
    StartRecruiting(4);
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/ResidentList/ResidentListPanel.prefab");
    ASSERT_TRUE(tpl);
  }
  void TearDown() override {
    Close();
    for (auto* o : objects_) engine::DestroyImmediate(o);
    objects_.clear();
    RecruitTest::TearDown();
  }

  ResidentListPanel& Open() {
    Close();
    root = tpl->Instantiate();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    panel = root->GetComponent<ResidentListPanel>();
    panel->ThisScope = scope.get();
    panel->UpdatePanel();
    panel->Show({});
    calls.clear();
    return *panel;
  }
  void Close() {
    if (!root) return;
    engine::DestroyImmediate(root);
    root = nullptr;
    panel = nullptr;
  }
  // A guest-room row of the tables with no building placed for it.
  void Unbuilt(int32_t id, B type) {
    BuildingConfig row;
    row.Id = id;
    row.BType = type;
    row.Floor = 1;
    row.Tag = BuildingTag::GuestRoom;
    row.BName = "room";
    auto shared = std::make_shared<BuildingConfig>(std::move(row));
    scope->assets->BuildingInfoDic.Set(id, shared);
    if (!scope->assets->BuildingTypeInfosDic.ContainsKey(type)) scope->assets->BuildingTypeInfosDic.Set(type, {});
    scope->assets->BuildingTypeInfosDic[type].push_back(shared);
  }
  // The entry of room `id` in the list.
  ResidentListRoomViewItem* Entry(int32_t id) const {
    for (const auto& view : panel->RoomViews())
      for (const auto& item : view->Items())
        if (item->Info && item->Info->BId() == id) return item.Get();
    return nullptr;
  }
  float ViewY(size_t i) const {
    return panel->RoomViews()[i]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y;
  }
  static void RunTo(float& now, float until) {
    for (; now < until - 1e-4f; now += 0.01f) engine::Engine::Step(0.01f);
  }

  std::shared_ptr<RecordingResident> resident;
  std::shared_ptr<RecordingSpeedUp> speedUp;
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  ResidentListPanel* panel = nullptr;
};

TEST_F(ResidentListPanelTest, TheRoomTypeViewsRiseOneAfterAnother) {
  Room(101001, B::GuestRoomLv1);
  Room(102001, B::GuestRoomLv2);
  Room(103001, B::PresidentialSuite);
  Open();
  ASSERT_EQ(panel->RoomViews().size(), 3u);
  float now = 0;
  RunTo(now, 0.15f);
  std::vector<float> lowered;
  for (size_t i = 0; i < 3; ++i) lowered.push_back(ViewY(i));
  for (size_t i = 0; i < 3; ++i) EXPECT_LT(lowered[i], 0.0f) << "view " << i << " drops at 0.1 s";
  // Each view starts rising 0.05 s after the one before it, the first at 0.2 s.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    RunTo(now, panel->ViewRiseStart(i) - 0.015f);
    EXPECT_FLOAT_EQ(ViewY(i), lowered[i]) << "not yet";
    RunTo(now, panel->ViewRiseStart(i) + 0.025f);
    EXPECT_GT(ViewY(i), lowered[i]) << "rising";
    for (size_t later = i + 1; later < 3; ++later) EXPECT_FLOAT_EQ(ViewY(later), lowered[later]);
  }
  RunTo(now, 1.0f);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(ViewY(i), 0.0f, 0.01f);
}

TEST_F(ResidentListPanelTest, LockedRoomsLeadToTheBuildFlowOrTheSpeedUp) {
  Unbuilt(101002, B::GuestRoomLv1);
  GuestRoom* building = Room(101003, B::GuestRoomLv1, 1, false);
  Open();
  ResidentListRoomViewItem* unbuilt = Entry(101002);
  ResidentListRoomViewItem* underConstruction = Entry(101003);
  ASSERT_NE(unbuilt, nullptr);
  ASSERT_NE(underConstruction, nullptr);
  EXPECT_FALSE(unbuilt->Info->IsUnlock());
  EXPECT_FALSE(underConstruction->Info->IsUnlock());

  underConstruction->OnLockBtnClick();
  EXPECT_EQ(calls, (Calls{"List 0"})) << "the list closes first";
  ASSERT_EQ(speedUp->shows, 1);
  EXPECT_EQ(sys::ArgAt<engine::Ref<Marovia::Building>>(speedUp->lastArgs, 0).Get(), building);

  calls.clear();
  unbuilt->OnLockBtnClick();
  EXPECT_EQ(speedUp->shows, 1) << "nothing to speed up";
  EXPECT_EQ(calls.front(), "List 0") << "the build flow closes the list";
}

TEST_F(ResidentListPanelTest, TheAutoButtonShowsOnlyWhileSomeoneCanMoveIn) {
  GuestRoom* room = Room(102001, B::GuestRoomLv2);
  Open();
  EXPECT_FALSE(panel->AutoShown()) << "nobody to house";
  EXPECT_FALSE(panel->handCtrl->gameObject()->activeSelf());

  Staying(5, Four1, 0);
  Open();
  EXPECT_TRUE(panel->AutoShown());
  EXPECT_TRUE(panel->autoBtn->gameObject()->activeSelf());
  EXPECT_TRUE(panel->handCtrl->gameObject()->activeSelf());
  panel->OnAutoBtnClick();
  EXPECT_EQ(room->Data->ResidentRole, Four1);
  EXPECT_FALSE(panel->AutoShown()) << "nothing more to assign";
  EXPECT_FALSE(panel->handCtrl->gameObject()->activeSelf());
  EXPECT_TRUE(Entry(102001)->Info->HadSet);
  EXPECT_TRUE(Model().TutorialData->AutoResidentVisitor) << "the first automatic assignment is a tutorial step";
  panel->OnAutoBtnClick();
  const auto& guides = Get<TrackManager>().guides;
  EXPECT_EQ(std::count(guides.begin(), guides.end(), MaroviaCommon::TutMode::AutoResidentVisitor), 1)
      << "reported once";
}

TEST_F(ResidentListPanelTest, AResidentChosenElsewhereShowsWhenTheResidentPanelCloses) {
  GuestRoom* room = Room(102001, B::GuestRoomLv2);
  Staying(5, Four1, 0);
  Open();
  ResidentListRoomViewItem* entry = Entry(102001);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->Info->HadSet);
  entry->OnReplaceBtnClick();
  ASSERT_EQ(resident->shows, 1);
  EXPECT_EQ(sys::ArgAt<std::shared_ptr<BuildingSaveData>>(resident->lastArgs, 0), room->Data);

  SolicitingVisitorInfo card(5, Four1);
  card.Level = 4;
  Soliciting().SetResidentVisitor(room->Data, card);
  panel->Invoke(ResidentListPanel::InvokeSetResident, {});
  EXPECT_TRUE(entry->Info->HadSet);
  EXPECT_EQ(entry->Info->RoleType, Four1);
  EXPECT_EQ(entry->HeadBgField(), "lv4HeadBgSp");
  EXPECT_FALSE(entry->IncomeText().empty());
}

TEST_F(ResidentListPanelTest, TheRoomCardShowsTheResidentOrTheAddButton) {
  GuestRoom* room = Room(102001, B::GuestRoomLv2);
  auto* go = engine::GameObject::Create("card");
  objects_.push_back(go);
  auto* card = go->AddComponent<ResidentListItem>();
  card->SetLifeScope(scope.get());
  struct Case {
    bool hadSet;
    const char* bg;
    const char* icon;
    const char* key;
  };
  for (const Case& c : {Case{false, "bg_resident_room_list_card_none", "ic_resident_add_s", "VisitorEvent_400012"},
                        Case{true, "bg_resident_room_list_card_normal", "ic_resident_change_s", "VisitorEvent_400011"}}) {
    SCOPED_TRACE(c.hadSet);
    auto info = std::make_shared<ResidentRoomInfo>();
    info->BuildingData = room->Data;
    info->HadSet = c.hadSet;
    info->InCome = BigNum(120);
    info->InComeTime = "60";
    int32_t tappedIndex = -1;
    std::shared_ptr<BuildingSaveData> tappedRoom;
    card->Init(3, info, [&](int32_t index, const std::shared_ptr<BuildingSaveData>& data) {
      tappedIndex = index;
      tappedRoom = data;
    });
    EXPECT_EQ(card->Background(), c.bg);
    EXPECT_EQ(card->ReplaceIcon(), c.icon);
    EXPECT_EQ(card->ReplaceKey(), c.key);
    EXPECT_EQ(card->Earnings().empty(), !c.hadSet);
    card->OnClick();
    EXPECT_EQ(tappedIndex, 3);
    EXPECT_EQ(tappedRoom, room->Data);
  }
}

}  // namespace
}  // namespace recruittest
