/*
 * Sets up a game scope full of doubles, fills the merge tables and opens the real panel on them,
 * so tests can act on the board and then read the save. SetUp installs the building manager and
 * the service list before Boot(), then adds the pub and its tables. Open() builds the panel from
 * the record; Put(), Drop() and Run() then change it, and At(), Kinds() and Record() read the
 * result. The panel's parts hold a raw pointer to the scope, so the board has to be closed before
 * the scope goes.
 */
#pragma once
// The merge board panel made from its bundled template, on a pub board of four levels whose drop
// chances each test sets, with the save model, the board's executor relaying to the panel and
// spies for the pop-ups the board opens. Shared by the board's and its side panels' tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/records/MergeRecords.h"
#include "common/time/TimeSystem.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "merge/BuildingMergeManager.h"
#include "merge/MergeNotEnoughExecutor.h"
#include "merge/board/MergeContent.h"
#include "merge/board/MergeDrag.h"
#include "merge/board/MergeDropController.h"
#include "merge/ui/BuildingMergePanel.h"
#include "merge/ui/DesContent.h"
#include "merge/ui/MergeBoardViews.h"
#include "ui/hud/common/OutputTextCtrl.h"
#include "support/BundledTemplate.h"
#include "merge/CloseMergeUIExecutor.h"
#include "support/doubles/MergeSpies.h"
#include "support/doubles/RecordingExecutor.h"
#include "support/doubles/TrackManagerSpy.h"
#include "merge/MergeBoxRewardUIExecutor.h"
#include "merge/MergeDetailPopUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"


namespace mergeboardtest {

using namespace Marovia;
using Kind = mc::MergeDragState;
// Tables() repeats this number inside its JSON text, so the two have to change together.
inline constexpr int32_t kPub = 102009;

// Knows a single building and ignores the type and the flag it is asked with. Until SetUp sets
// pub, even kPub gives null. Display refreshes do nothing, as there is no scene to redraw.
class Placed : public BuildingManager {
 public:
  Building* GetBuilding(mc::BuildingType, int32_t id, bool) const override { return id == kPub ? pub : nullptr; }
  void RefreshAllMergeDisplayItem() override {}
  Building* pub = nullptr;
};

// Chances in per cent of one level's drops.
struct Chances {
  // Tests fill this by position, so the order of the fields matters: {0, 0, 0, 100, 0, 0} means
  // boxes and nothing else. Fields left out stay 0.
  int32_t bubble = 0, gold = 0, item = 0, box = 0, socks = 0, key = 0;
};

class MergeBoardTest : public savetest::SaveModelTest {
 protected:
  void SetUp() override {
    SaveModelTest::SetUp();
    auto buildings = std::make_shared<Placed>();
    // The singleton owns the manager from here on; the raw pointer is kept so that the pub can be
    // added after Boot().
    buildings_ = buildings.get();
    sys::Singleton<BuildingManager>::Replace(buildings);
    // Has to be set before Boot(), which registers the doubles through it. The doubles are members
    // and so keep their counts over a second start, while the manager is made afresh.
    moreServices = [this](savetest::SaveScope& s) {
      s.Register<BuildingMergeUIExecutor>(relay).As<Vosk::IExecutor>();
      s.Register<CloseMergeUIExecutor>(leave).As<Vosk::IExecutor>();
      s.Register<TrackManager>(track).As<Vosk::IExecutor>();
      s.Register<MergeNotEnoughExecutor>(shortage).As<Vosk::IExecutor>();
      s.Register<TutorialManager>(tutorial).As<Vosk::IExecutor>();
      s.Register<GetRewardUIExecutor>(rewards).As<Vosk::IExecutor>();
      s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
      s.Register<NotEnoughDiamondExecutor>(noDiamonds).As<Vosk::IExecutor>();
      s.Register<MergeBoxRewardUIExecutor>(boxPopUp).As<Vosk::IExecutor>();
      s.Register<MergeDetailPopUIExecutor>(detailPopUp).As<Vosk::IExecutor>();
      manager = std::make_shared<BuildingMergeManager>();  // one per run of the game, as the scope makes it
      s.Register(manager).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
      MoreSpies(s);
    };
    Boot();
    // The id and the type are set on the component and on its save data, and the pub is handed to
    // the building manager before any board can ask for it.
    auto* b = engine::GameObject::Create("Pub")->AddComponent<Building>();
    b->bId = kPub;
    b->Data = std::make_shared<BuildingSaveData>();
    b->Data->Id = kPub;
    b->Data->Type = mc::BuildingType::Pub;
    buildings_->pub = b;
    pub_ = b;
    Rows();
  }

  // The pub's level rewards (levels 2 to 4) and its rows with no drops, as a start-up and an
  // entry read them.
  void Rows() {
    MergeRewardConfig reward;
    reward.BuildId = kPub;
    for (int32_t level = 2; level <= 4; ++level) {
      GoodsInfo info;
      info.OrderId = level;
      // Equal to the level, so tests can work out the expected value directly: reaching level 4
      // gives a CollectBuff of 4.
      info.CollectBuff = level;
      reward.Infos.push_back(info);
    }
    scope->assets->Merge().MergeRewardConfigs.Set(kPub, std::make_shared<const MergeRewardConfig>(reward));
    Tables({}, 2);
  }

  // The open board's rows: every level with `chances`, `times` boxes a day.
  void Tables(Chances c, int32_t times) {
    std::string items;
    for (int32_t level = 1; level <= 4; ++level) {
      items += std::string(level > 1 ? "," : "") + "{\"ItemId\":" + std::to_string(level) +
               ",\"OutputProbability\":" + std::to_string(c.bubble) + ",\"OutputCountdown\":30" +
               ",\"GoldOutputProbability\":" + std::to_string(c.gold) + ",\"GoldCountdown\":40,\"GoldCoinReward\":1" +
               ",\"ItemProbability\":" + std::to_string(c.item) + ",\"GoodsType\":0,\"GoodsLevel\":1" +
               ",\"BoxProbability\":" + std::to_string(c.box) + ",\"BoxCountdown\":60,\"DiamondReward\":3" +
               ",\"ChristmasstockingProbability\":" + std::to_string(c.socks) +
               ",\"KeyProbability\":" + std::to_string(c.key) + ",\"KeyReward\":1}";
    }
    scope->assets->ReadMergeConfig("[{\"BuildId\":102009,\"Times\":" + std::to_string(times) +
                                       ",\"XmaxTimes\":5,\"Infos\":[" + items + "]}]",
                                   kPub);
    // These values are what the payment tests expect: goods type 1 has one level worth 4 diamonds,
    // and the pub's goods type 0 has two levels worth 50 and 120 coins.
    scope->assets->ReadMergeExtraReward(
        "[{\"BuildId\":0,\"GoodsType\":1,\"Infos\":[{\"GoodsLevel\":1,\"GoodsValue\":4}]},"
        "{\"BuildId\":102009,\"GoodsType\":0,\"Infos\":[{\"GoodsLevel\":1,\"GoodsValue\":50},{\"GoodsLevel\":2,\"GoodsValue\":120}]}]",
        kPub);
  }

  // Further doubles a derived fixture registers with the others.
  virtual void MoreSpies(savetest::SaveScope&) {}

  // Makes the record on first use: unlocked, and not a first visit, so the rules stay hidden
  // unless a test asks for them. The reference points into the current save model, so it is
  // fetched again after each Boot().
  BuildingMergeInfo& Record() {
    auto& boards = Model().BuildingMergeData->BuildingMergeInfoDic;
    if (!boards.ContainsKey(kPub)) {
      auto record = std::make_shared<BuildingMergeInfo>();
      record->BuildingMergeState = mc::BuildingMergeState::Unlock;
      record->isFistEnterPanel = false;
      boards.Set(kPub, record);
    }
    return *boards.At(kPub);
  }

  // The panel shown as its executor would show it.
  void Open() {
    // The record must exist before the panel is shown. Closing next means that a second Open()
    // rebuilds the board from whatever the test wrote into the record. The fatal checks below need
    // a function returning void, so tests read the result from panel and board.
    Record();
    Close();
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/BuildingMerge/BuildingMergePanel.prefab");
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({1080, 1920});
    // True takes in inactive parts too. All of them get the scope before Show(), which is when the
    // panel starts to use its services.
    for (Vosk::MonoBase* part : root->GetComponentsInChildren<Vosk::MonoBase>(true)) part->SetLifeScope(scope.get());
    panel = root->GetComponent<BuildingMergePanel>();
    ASSERT_TRUE(panel);
    panel->ThisScope = scope.get();
    // Connected before Show(), so messages sent while the panel opens already reach it.
    relay->panel = panel;
    panel->Show(sys::MakeArgs(pub_));
    board = panel->mergeContent.Get();
    ASSERT_TRUE(board);
  }
  // Does nothing without an open board, so Open() and TearDown() can call it freely. The panel
  // hides first and the relay lets go of it before the destruction, which the extra step carries
  // out. Root alone is reset and tells whether a board is open.
  void Close() {
    if (!root) return;
    panel->OnHide();
    relay->panel = nullptr;
    engine::Component::Destroy(root);
    engine::Engine::Step(0.02f);
    root = nullptr;
  }
  void TearDown() override {
    Close();
    SaveModelTest::TearDown();
  }
  // Steps in small frames so timers and flights pass through their stages. Run(0.6f) makes twelve
  // steps; the 1e-4 margin stops a thirteenth when the sum of the 0.05s falls just short of 0.6.
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  // Needs an open board and a slot index within it. An empty slot gives null.
  MergeDrag* At(int32_t slot) const { return board->Slots()[static_cast<size_t>(slot)]->Item(); }
  // Puts an item of `kind` and `level` into `slot`, as a restored board would.
  MergeDrag* Put(int32_t slot, int32_t level, Kind kind = Kind::Merge) {
    MergeDragInfo info;
    info.mergeLv = level;
    info.MergeDragState = kind;
    if (kind == Kind::NotMerge || kind == Kind::AdMerge)
      info.EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(30));
    MergeDrag* item = engine::Instantiate(board->mergeDrag.Get(), board->Slots()[static_cast<size_t>(slot)]->transform());
    item->gameObject()->SetActive(true);
    item->SetLifeScope(scope.get());
    item->Init(nullptr, board->transform(), board->select.Get(), info);
    // Saves all slots, so the record matches the board as soon as the item is placed. Changes made
    // to the item afterwards need another save.
    board->SetMergeDropData(-1, false);
    return item;
  }
  void Drop(MergeDrag* dragged, MergeDrag* target) {
    // Calls the target's drop handler directly with the dragged object in the event; no drag start
    // or end is played.
    engine::PointerEventData data;
    data.pointerDrag = engine::Ref<engine::GameObject>(dragged->gameObject());
    target->OnDrop(data);
  }
  // Reads the record and not the slots, so a drop counts from the moment it is saved, even while
  // it is still flying.
  std::vector<Kind> Kinds() {
    std::vector<Kind> kinds;
    for (const auto& [slot, info] : Record().mergeDrop) kinds.push_back(info.MergeDragState);
    return kinds;
  }
  int32_t CountOf(Kind kind) {
    int32_t n = 0;
    for (Kind k : Kinds()) n += k == kind ? 1 : 0;
    return n;
  }
  void FillBoardExcept(std::vector<int32_t> free) {
    for (int32_t slot = 0; slot < static_cast<int32_t>(board->Slots().size()); ++slot) {
      // Even slots get level 1 and odd ones level 3, so slot 5 holds a level 3 item. None is at
      // the top level 4.
      if (std::find(free.begin(), free.end(), slot) == free.end()) Put(slot, 1 + slot % 2 * 2);
    }
  }

  Placed* buildings_ = nullptr;
  Building* pub_ = nullptr;
  std::shared_ptr<testdoubles::BoardRelay> relay = std::make_shared<testdoubles::BoardRelay>();
  std::shared_ptr<testsupport::RecordingExecutor<CloseMergeUIExecutor>> leave =
      std::make_shared<testsupport::RecordingExecutor<CloseMergeUIExecutor>>();
  std::shared_ptr<testsupport::TrackManagerSpy> track = std::make_shared<testsupport::TrackManagerSpy>();
  std::shared_ptr<testsupport::RecordingExecutor<MergeNotEnoughExecutor>> shortage =
      std::make_shared<testsupport::RecordingExecutor<MergeNotEnoughExecutor>>();
  std::shared_ptr<testsupport::TutorialManagerSpy> tutorial = std::make_shared<testsupport::TutorialManagerSpy>();
  template <class T>
  using Spy = std::shared_ptr<testsupport::RecordingExecutor<T>>;
  Spy<GetRewardUIExecutor> rewards = std::make_shared<testsupport::RecordingExecutor<GetRewardUIExecutor>>();
  Spy<ToastUIExecutor> toast = std::make_shared<testsupport::RecordingExecutor<ToastUIExecutor>>();
  Spy<NotEnoughDiamondExecutor> noDiamonds = std::make_shared<testsupport::RecordingExecutor<NotEnoughDiamondExecutor>>();
  Spy<MergeBoxRewardUIExecutor> boxPopUp = std::make_shared<testsupport::RecordingExecutor<MergeBoxRewardUIExecutor>>();
  Spy<MergeDetailPopUIExecutor> detailPopUp = std::make_shared<testsupport::RecordingExecutor<MergeDetailPopUIExecutor>>();
  std::shared_ptr<BuildingMergeManager> manager = std::make_shared<BuildingMergeManager>();
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  BuildingMergePanel* panel = nullptr;
  MergeContent* board = nullptr;
};

}  // namespace mergeboardtest
