/*
 * Sells the opening of a merge board's round, from showing the price to entering the board or its
 * tutorial. The base class runs the flow: Show stores the building and the services, then calls
 * the virtual RefreshUI, where a subclass fills its own part and sets the price. A click on the
 * unlock button checks the balance, marks the round as unlocked, charges and hides the pop-up.
 * Subclasses steer this through Price() and LaterRound(), which picks the state field that is
 * written. The price comes from RefreshUI, so Show has to come before any click.
 */
#include "merge/popups/MergeUnlockPanels.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "common/enums/GameEnums.h"
#include "common/records/MergeRecords.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "merge/popups/BuildingMergeUnlockItem.h"
#include "merge/ui/rewards/MergeUnlocklRewardItem.h"
#include "online/track/TrackManager.h"
#include "runtime/text/Formatter.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"

namespace Marovia {

MergeUnlockPopUp::~MergeUnlockPopUp() = default;

// Without an assets manager this answers false, which means diamonds. The icon, the balance check
// and the charge all ask here, so they agree on the currency.
bool MergeUnlockPopUp::KeyScheme() const { return _assetsManager && _assetsManager->MergeUnlockType() == 1; }

// Tags the camera and game pause in Show and the resume in OnHide. Both sides build the tag from
// the object's name, so renaming the object while it is open would make them differ.
std::string MergeUnlockPopUp::Owner() const { return gameObject()->name(); }

void MergeUnlockPopUp::OnStart() {
  // KeyScheme() needs the manager, and this may run before Show has fetched it.
  if (!_assetsManager) _assetsManager = Vosk::Service<AssetsManager>(ThisScope);
  const bool keys = KeyScheme();
  if (::Marovia::MergeUnlockKeyBtn* counter = MergeUnlockKeyBtn.Get()) {
    counter->gameObject()->SetActive(keys);
    if (keys) counter->Init(true);
  }
  // The handlers hold a Ref instead of a bare this and test it on each click, so a click that
  // arrives after the pop-up is gone does nothing.
  engine::Ref<MergeUnlockPopUp> self(this);
  Utils::OnClick(unlockBtn.Get(), [self] {
    if (MergeUnlockPopUp* p = self.Get()) p->UnlockBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (MergeUnlockPopUp* p = self.Get()) p->HidePanel();
  });
}

void MergeUnlockPopUp::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // With no building passed the Ref stays empty; RefreshUI and UnlockBtnClick then return early
  // and nothing can be bought.
  _building = sys::HasArg(args, 0) ? sys::ArgAt<engine::Ref<Building>>(args, 0) : engine::Ref<Building>();
  isDiy = sys::HasArg(args, 1) && sys::ArgAt<bool>(args, 1);
  // The services are fetched before RefreshUI, which gives up when the save model or the assets
  // manager is missing.
  _saveModel = Vosk::Service<MaroviaSaveModel>(ThisScope);
  _assetsManager = Vosk::Service<AssetsManager>(ThisScope);
  _track = Vosk::Service<TrackManager>(ThisScope);
  tutorialManager = Vosk::Service<TutorialManager>(ThisScope);
  PopupCamera::Pause(ThisScope, true, Owner());
  PopupCamera::PauseGame(Owner());
  RefreshUI();
  ShowAnim(true, nullptr, true);
}

// Shows the price as a deduction: 20 reads "-20".
void MergeUnlockPopUp::ShowPrice(int32_t price) {
  if (unlockNumText) unlockNumText->SetText(sys::Format("-{0}", price));
  if (unlockNumIcon && _assetsManager)
    unlockNumIcon->SetSprite(_assetsManager->GetCommonSprite(KeyScheme() ? ic_common_merge_key_s : ic_common_diamond_s));
}

void MergeUnlockPopUp::HidePanel() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void MergeUnlockPopUp::UnlockBtnClick() {
  Building* building = _building.Get();
  if (!building || !_saveModel) return;
  // Price and currency are read once, so the check, the charge and the tracking below use the same
  // values.
  const int32_t price = Price();
  const bool keys = KeyScheme();
  // A balance equal to the price is enough: with a price of 50, 50 diamonds pass and 49 open the
  // shortage pop-up. That branch returns before anything is changed.
  if (!keys && _saveModel->GetDiamond() < price) {
    if (auto* shortage = Vosk::Service<NotEnoughDiamondExecutor>(ThisScope))
      shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, price));
    return;
  }
  // A save with no merge data counts as short of keys whatever the price.
  if (keys && (!_saveModel->BuildingMergeData || _saveModel->BuildingMergeData->MergeUnlockKey < price)) {
    if (auto* shortage = Vosk::Service<AllNotEnoughUIExecutor>(ThisScope))
      shortage->Show(sys::MakeArgs(mc::GoodsType::MergeUnlockKey, price));
    return;
  }
  // Looked up before any payment, so a board without a record costs the player nothing.
  BuildingMergeInfo* board = _saveModel->GetBuildingMergeInfo(building->bId);
  if (!board) {
    engine::Debug::LogError(sys::Format("no merge board record for {0}: nothing unlocked", building->bId));
    return;
  }
  const bool later = LaterRound();
  // The unlock is saved before the price is taken and before the pop-up goes.
  if (later) board->mergeRoundState = mc::BuildingMergeState::Unlock;
  else board->BuildingMergeState = mc::BuildingMergeState::Unlock;
  _saveModel->SaveBuildingMergeData();
  building->RefreshMergePropView();
  const mc::PropertyType paid = keys ? mc::PropertyType::merge_key : mc::PropertyType::Diamond;
  if (keys) _saveModel->ReduceMergeUnlockKey(price);
  else _saveModel->ReduceDiamond(price);
  // The spending is reported under a separate use for a later round, with the same currency and
  // price that were just charged.
  const mc::UsePropertyType use = later ? mc::UsePropertyType::unlock_activity_merge2 : mc::UsePropertyType::unlock_activity_merge;
  if (_track) _track->ResUse(paid, use, price, 0, building->bId);

  // The pop-up is destroyed on hiding: what follows keeps its own copies.
  Vosk::ILifeScope* scope = ThisScope;
  // Kept as a Ref and asked again after hiding, because the building too may be gone by then.
  const engine::Ref<Building> target = _building;
  const int32_t bId = building->bId;
  const bool diy = isDiy;
  // Missing tutorial data counts as not finished, so the player is sent to the tutorial.
  const bool tutorialDone = _saveModel->TutorialData && _saveModel->TutorialData->ActivityMerge;
  TrackManager* track = _track;
  AssetsManager* assets = _assetsManager;
  // From here on no member may be touched; the lines below use the locals only, and the static
  // StartBuildingMergeTuto exists for the same reason.
  HidePanel();
  auto* diyUI = Vosk::Service<DiyUIExecutor>(scope);
  if (tutorialDone) {
    Vosk::Send(diyUI, DiyUIMsg::SetSailHideDiyPanel);
    if (track) track->OpenMergeTrack(bId, keys ? "key" : "diamond", later ? "open_merge2" : "open_merge");
    if (Building* b = target.Get(); b && assets) assets->EnterBuildingMerge(*b);
    return;
  }
  if (diy) {
    // The tutorial start travels with the message as a callback instead of being called here. It
    // captures the scope and a Ref, not the pop-up, so it can run after this object is destroyed.
    std::function<void()> then = [scope, target, later] { StartBuildingMergeTuto(scope, target.Get(), later); };
    Vosk::Send(diyUI, DiyUIMsg::SetSailHideDiyPanel, then);
  } else {
    StartBuildingMergeTuto(scope, target.Get(), later);
  }
}

void MergeUnlockPopUp::StartBuildingMergeTuto() { StartBuildingMergeTuto(ThisScope, _building.Get(), LaterRound()); }

void MergeUnlockPopUp::StartBuildingMergeTuto(Vosk::ILifeScope* scope, Building* building, bool laterRound) {
  auto* save = Vosk::Service<MaroviaSaveModel>(scope);
  auto* tutorial = Vosk::Service<TutorialManager>(scope);
  // A null building or save ends up as a null board, so one test covers them all.
  const BuildingMergeInfo* board = save && building ? save->GetBuildingMergeInfo(building->bId) : nullptr;
  if (!board || !tutorial) return;
  // Each round has its own state field; reading the wrong one would start the tutorial for a round
  // that was not just unlocked, or skip it.
  const mc::BuildingMergeState state = laterRound ? board->mergeRoundState : board->BuildingMergeState;
  if (state == mc::BuildingMergeState::Unlock) tutorial->StartBuildingMerge(building);
}

void MergeUnlockPopUp::OnHide() {
  CommonPopUpPanel::OnHide();
  PopupCamera::Resume(ThisScope, Owner());
  if (_assetsManager) _assetsManager->ReleaseFloorBuildDetailsAtlas();
}

void MergeUnlockPopUp::DeclareFields(engine::FieldList<MergeUnlockPopUp>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("unlockBtn", &MergeUnlockPopUp::unlockBtn);
  f.Link("closeBtn", &MergeUnlockPopUp::closeBtn);
  f.Link("unlockNumText", &MergeUnlockPopUp::unlockNumText);
  f.Link("desText", &MergeUnlockPopUp::desText);
  f.Link("unlockText", &MergeUnlockPopUp::unlockText);
  f.Link("unlockNumIcon", &MergeUnlockPopUp::unlockNumIcon);
  f.Link("MergeUnlockKeyBtn", &MergeUnlockPopUp::MergeUnlockKeyBtn);
}

MergeUnlockInfoPanel::~MergeUnlockInfoPanel() = default;

void MergeUnlockInfoPanel::RefreshUI() {
  Building* building = _building.Get();
  if (!building || !_saveModel || !_assetsManager) return;
  const int32_t bId = building->bId;
  mergeInfo = _saveModel->GetBuildingMergeInfo(bId);
  if (scrollView) scrollView->gameObject()->SetActive(true);
  if (contentRect) contentRect->SetSizeDelta({maxW, maxH});
  if (desText) desText->SetText(HudText::Get("Facilities_des_collectibles"));
  if (unlockText) unlockText->SetText(HudText::Get("Map_des_advance"));

  // Collects the boards that stand before this one and are not complete. With the order 3, 5, 7,
  // 9, this board 7 and 5 complete, the list is just 3. The first board of the order gets an empty
  // list.
  lockBuildIds.clear();
  const std::vector<int32_t>& order = _assetsManager->Merge().MergeOpenOrderBuilds;
  const auto at = std::find(order.begin(), order.end(), bId);
  // A board missing from the order has nothing before it.
  for (auto it = order.begin(); at != order.end() && it != at; ++it) {
    const BuildingMergeInfo* before = _saveModel->GetBuildingMergeInfo(*it);
    // A board with no record yet counts as not complete. Only the first round's state matters
    // here.
    if (!before || before->BuildingMergeState != mc::BuildingMergeState::Complete) lockBuildIds.push_back(*it);
  }
  // Four boards still go into the single row; a fifth moves the whole list into the scroll view's
  // content.
  engine::Transform* parent = lockBuildIds.size() <= RowCapacity ? buildContent.Get() : svBuildContent.Get();
  BuildingMergeUnlockItem* tpl = unlockItem.Get();
  // The template itself stays hidden and serves only as the source of the copies, which is why
  // each copy is switched on below.
  if (tpl) tpl->gameObject()->SetActive(false);
  for (int32_t id : lockBuildIds) {
    if (!tpl || !parent) break;
    BuildingMergeUnlockItem* item = engine::Instantiate(tpl, parent);
    item->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    item->gameObject()->SetActive(true);
    item->SetLifeScope(ThisScope);
    item->Init(id, isDiy);
  }

  // Find yields a pointer to the table's own pointer, so both levels are tested. A board without a
  // row gets price 0.
  const auto* row = _assetsManager->Merge().MergeOpenOrderConfigs.Find(bId);
  // One number serves both schemes: despite the field's name it is charged as keys when
  // KeyScheme() is true.
  unlockDiamond = row && *row ? (*row)->UnlockDiamond : 0;
  ShowPrice(unlockDiamond);
}

void MergeUnlockInfoPanel::DeclareFields(engine::FieldList<MergeUnlockInfoPanel>& f) {
  f.Base(&MergeUnlockPopUp::DeclareFields);
  f.Link("buildContent", &MergeUnlockInfoPanel::buildContent);
  f.Link("svBuildContent", &MergeUnlockInfoPanel::svBuildContent);
  f.Link("scrollView", &MergeUnlockInfoPanel::scrollView);
  f.Link("unlockItem", &MergeUnlockInfoPanel::unlockItem);
  f.Link("contentRect", &MergeUnlockInfoPanel::contentRect);
}

MergeUnlockKeyInfoPanel::~MergeUnlockKeyInfoPanel() = default;

void MergeUnlockKeyInfoPanel::RefreshUI() {
  Building* building = _building.Get();
  if (!building || !_saveModel || !_assetsManager) return;
  const int32_t bId = building->bId;
  mergeInfo = _saveModel->GetBuildingMergeInfo(bId);
  const auto* found = _assetsManager->Merge().MergeOpenOrderConfigs.Find(bId);
  const MergeOpenOrder* row = found && *found ? found->get() : nullptr;
  if (unlockText) unlockText->SetText(HudText::Get("Facilities_button_unlockagain"));
  if (desText) desText->SetText(HudText::Format("Merge_des_collectagain", sys::MakeArgs(HudText::Get(row ? row->NameKey : ""))));
  // The later round has its own price column, again charged in whichever currency the scheme uses.
  unlockKey = row ? row->SecondRoundUnlockDiamond : 0;
  ShowPrice(unlockKey);

  // What the round pays, one card per kind of goods in the order the table first names it.
  std::vector<std::pair<mc::GoodsType, int32_t>> sums;
  if (const auto* rewards = _assetsManager->Merge().MergeRewardConfigs.Find(bId); rewards && *rewards) {
    for (const GoodsInfo& info : (*rewards)->Infos) {
      // Coin amounts go through ShopRewardCoin entry by entry before they are added; other goods
      // use the table's value as it stands.
      const int32_t value = info.GoodsType == mc::GoodsType::coin ? BuildingManager::I().ShopRewardCoin(info.GoodsValue) : info.GoodsValue;
      // Entries of diamond 5, coin, diamond 10 give two cards: diamond 15 first, then the coins.
      // The linear search keeps that first-seen order, which a map sorted by kind would lose.
      auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == info.GoodsType; });
      if (it == sums.end()) sums.emplace_back(info.GoodsType, value);
      else it->second += value;
    }
  }
  MergeUnlocklRewardItem* tpl = mergeUnlocklRewardItem.Get();
  if (tpl) tpl->gameObject()->SetActive(false);
  for (const auto& [type, sum] : sums) {
    if (!tpl || !rewardContent) break;
    MergeUnlocklRewardItem* card = engine::Instantiate(tpl, rewardContent.Get());
    card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    card->gameObject()->SetActive(true);
    card->SetLifeScope(ThisScope);
    card->Init(RewardInfo(type, sum));
  }
}

void MergeUnlockKeyInfoPanel::DeclareFields(engine::FieldList<MergeUnlockKeyInfoPanel>& f) {
  // The base list brings in the shared buttons and texts; without it they would not be linked for
  // this panel.
  f.Base(&MergeUnlockPopUp::DeclareFields);
  f.Link("rewardContent", &MergeUnlockKeyInfoPanel::rewardContent);
  f.Link("mergeUnlocklRewardItem", &MergeUnlockKeyInfoPanel::mergeUnlocklRewardItem);
}

ENGINE_COMPONENT_FIELDS(MergeUnlockInfoPanel, "MergeUnlockInfoPanel", &MergeUnlockInfoPanel::DeclareFields);
ENGINE_COMPONENT_FIELDS(MergeUnlockKeyInfoPanel, "MergeUnlockKeyInfoPanel", &MergeUnlockKeyInfoPanel::DeclareFields);

}  // namespace Marovia
