/*
 * Draws one building's merge collection and handles the tap on its button. Init looks up the
 * services, builds the item pool and binds the tap, then hands over to RefreshUI, which redraws
 * the tab from the save record and the reward row. Texts and backgrounds are set at once, while
 * the icons of found items arrive later through LoadIcons. The two are tied by generation_: a
 * refresh or the destruction of the view raises it, and a load started under an older number
 * stops. HideMergeItem has to run before items are popped, so that the ones already under the grid
 * are used again.
 */
#include "ui/building/MergeAttributesView.h"

#include "common/records/MergeRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/MergeConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "merge/MergeUnlockInfoUIExecutor.h"
#include "merge/MergeUnlockKeyInfoUIExecutor.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Service;

MergeAttributesView::~MergeAttributesView() = default;

std::type_index MergeAttributesView::LifeScopeType() const { return Vosk::GameScopeType(); }

void MergeAttributesView::DeclareFields(engine::FieldList<MergeAttributesView>& f) {
  f.Link("enterMergeBtn", &MergeAttributesView::enterMergeBtn);
  f.Link("AllCollectedBg", &MergeAttributesView::AllCollectedBg);
  f.Link("mergeItem", &MergeAttributesView::mergeItem);
  f.Link("mergeGrid", &MergeAttributesView::mergeGrid);
  f.Link("tagTips", &MergeAttributesView::tagTips);
  f.Link("enterMergeText", &MergeAttributesView::enterMergeText);
  f.Link("soujiText", &MergeAttributesView::soujiText);
  f.Link("earningsText", &MergeAttributesView::earningsText);
  f.Link("desText", &MergeAttributesView::desText);
  f.Link("gatherNum", &MergeAttributesView::gatherNum);
}

ENGINE_COMPONENT_FIELDS(MergeAttributesView, "MergeAttributesView", &MergeAttributesView::DeclareFields);

// Can be called again for another building: services already found, the pool and the tap binding
// are kept, and only the refresh is repeated.
void MergeAttributesView::Init(int32_t bId) {
  if (!save_) save_ = Service<MaroviaSaveModel>(thisScope_);
  if (!assets_) assets_ = Service<AssetsManager>(thisScope_);
  if (!diy_) diy_ = Service<DiyUIExecutor>(thisScope_);
  if (!mergeItemPool && mergeItem) {
    // The template's background is saved here because a refresh may put the not-found background
    // on an item, and a later one has to restore the normal look.
    itemBg_ = mergeItem->sprite();
    SetActive(mergeItem.Get(), false);
    mergeItemPool = std::make_unique<ObjPool<engine::Image>>(mergeItem->gameObject());
  }
  if (!bound_) {
    bound_ = true;
    // The callback holds a handle and not the bare pointer, so a tap that comes after the view is
    // gone finds null and does nothing.
    engine::Ref<MergeAttributesView> self(this);
    Utils::OnClick(enterMergeBtn.Get(), [self] {
      if (MergeAttributesView* v = self.Get()) v->OnEnterClick();
    });
  }
  RefreshUI(bId);
}

// Only refills the pool and leaves the items visible; RefreshUI switches them off itself. Children
// without an Image are passed over.
void MergeAttributesView::HideMergeItem() {
  engine::RectTransform* grid = mergeGrid.Get();
  if (!grid || !mergeItemPool) return;
  // Every item lives under the grid once used: the queue is rebuilt from them, so none is
  // queued twice and handed out to two entries.
  mergeItemPool->Dispose();
  for (int32_t i = 0; i < grid->childCount(); ++i) {
    if (auto* item = grid->GetChild(i)->gameObject()->GetComponent<engine::Image>()) mergeItemPool->Push(item);
  }
}

void MergeAttributesView::RefreshUI(int32_t bId) {
  // Raised before anything else, so icon loads still waiting from the previous refresh stop even
  // when this one returns early.
  ++generation_;
  items_.clear();
  _building = BuildingManager::I().GetBuilding(bId, false);
  bConfig = _building ? _building->Config : nullptr;
  BuildingMergeInfo_ = save_ && bConfig ? save_->GetBuildingMergeInfo(bConfig->Id) : nullptr;
  rewardConfig = nullptr;
  if (assets_ && bConfig) {
    if (const auto* row = assets_->Merge().MergeRewardConfigs.Find(bConfig->Id)) rewardConfig = row->get();
  }
  // The code below uses all four without checking them again. If one is missing, the refresh logs
  // which, empties the grid and ends here.
  if (!_building || !bConfig || !BuildingMergeInfo_ || !rewardConfig) {
    engine::Debug::LogWarning("MergeAttributesView: building " + std::to_string(bId) + " has no merge board to show" +
                              (_building ? "" : " (not built)") + (BuildingMergeInfo_ ? "" : " (no record)") +
                              (rewardConfig ? "" : " (no reward row)"));
    HideMergeItem();
    if (engine::RectTransform* grid = mergeGrid.Get()) {
      for (int32_t i = 0; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(false);
    }
    return;
  }
  const BuildingMergeInfo& info = *BuildingMergeInfo_;
  // Either lock is enough: that of the board as a whole or that of its current round.
  locked_ = info.BuildingMergeState == mc::BuildingMergeState::Lock || info.mergeRoundState == mc::BuildingMergeState::Lock;
  if (engine::Button* btn = enterMergeBtn.Get(); btn && assets_) {
    enterBtnBg_ = locked_ ? LockedBtnBg : OpenBtnBg;
    if (auto* img = btn->gameObject()->GetComponent<engine::Image>()) img->SetSprite(assets_->GetCommonSprite(enterBtnBg_));
  }
  SetActive(soujiText.Get(), locked_);
  SetActive(enterMergeText.Get(), !locked_);

  HideMergeItem();

  int32_t unClaimable = 0;
  bool claimable = false;
  for (const auto& [index, state] : info.rewardDic) {
    if (state == mc::MergeRewardState::UnClaimable) ++unClaimable;
    if (state == mc::MergeRewardState::Claimable) claimable = true;
  }
  SetActive(tagTips.Get(), claimable);
  // True when there is at least one reward entry and all are UnClaimable: three such entries out
  // of three give true, two out of three give false, and an empty dictionary gives false. The
  // button is then hidden and the background shown in its place.
  const bool allCollected = info.rewardDic.Count() > 0 && unClaimable == static_cast<int32_t>(info.rewardDic.Count());
  SetActive(AllCollectedBg.Get(), allCollected);
  if (enterMergeBtn) SetActive(enterMergeBtn.Get(), !allCollected);
  SetText(desText.Get(), HudText::Get(rewardConfig->CollecDes));

  // Items the pool does not hand out again stay under the grid: hide them all first, and show
  // only those this collection uses.
  engine::RectTransform* grid = mergeGrid.Get();
  if (grid) {
    for (int32_t i = 0; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(false);
  }
  int32_t found = 0;
  // Icons to load are gathered here and requested after the loop, so the grid is laid out without
  // waiting for a sprite.
  std::vector<std::pair<engine::Image*, std::string>> wanted;
  for (const GoodsInfo& entry : rewardConfig->Infos) {
    engine::Image* item = mergeItemPool ? mergeItemPool->Pop() : nullptr;
    if (!item) break;
    engine::Transform* iconTr = item->transform()->Find("Icon");
    auto* icon = iconTr ? iconTr->gameObject()->GetComponent<engine::Image>() : nullptr;
    // From the second round on, every entry counts as found. In the first round the level decides:
    // with lv 4, an entry with OrderId 4 is found and one with OrderId 5 is not.
    const bool isFound = info.mergeRound > 1 || info.lv >= entry.OrderId;
    if (isFound) {
      ++found;
      // A pooled item may still carry the not-found background and a hidden icon from its last
      // use, so both are set in either branch.
      item->SetSprite(itemBg_);
      if (iconTr) iconTr->gameObject()->SetActive(true);
      if (icon) wanted.emplace_back(icon, entry.Icon);
    } else {
      item->SetSprite(assets_ ? assets_->GetCommonSprite(NotFoundBg) : nullptr);
      if (iconTr) iconTr->gameObject()->SetActive(false);
    }
    if (grid) item->transform()->SetParent(grid, false);
    // The pool may hand items out in a different order from their places under the grid; moving
    // each to the end makes the display follow the order of Infos.
    item->transform()->SetAsLastSibling();
    item->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    item->gameObject()->SetActive(true);
    items_.push_back({item, isFound, isFound ? entry.Icon : std::string()});
  }
  // With 3 of 8 entries found this reads "3/8".
  SetText(gatherNum.Get(), sys::Format("{0}/{1}", found, static_cast<int32_t>(rewardConfig->Infos.size())));
  const int32_t bonus = save_ ? save_->GetBuildingMergeCollectBuff(*_building) : 0;
  const int32_t earning = _building->Data ? _building->Data->Buff().Earning : 0;
  // The first number already includes the bonus: a bonus of 5 and an earning of 20 show 25,
  // followed by a green (+5).
  SetText(earningsText.Get(), std::to_string(bonus + earning) + sys::Format("<color=#13A814>(+{0})</color>", bonus));
  if (assets_ && !wanted.empty() && _building->Data) (void)tasks_.Run(LoadIcons(generation_, _building->Data->Type, std::move(wanted)));
}

// Loads the sprites one after another, in the order of the entries.
engine::Task<void> MergeAttributesView::LoadIcons(uint32_t generation, mc::BuildingType type,
                                                  std::vector<std::pair<engine::Image*, std::string>> wanted) {
  // The task host goes with the view, so `this` is valid after each wait; a later refresh takes
  // over the items, so this one stops.
  for (auto& [icon, name] : wanted) {
    std::shared_ptr<engine::Sprite> sprite = co_await assets_->GetBuildingMergeSprite(type, name);
    // Checked after the wait and before the icon is touched, since by now the same item may stand
    // for another entry.
    if (generation != generation_) co_return;
    icon->SetSprite(std::move(sprite));
  }
}

void MergeAttributesView::OnEnterClick() {
  if (!_building || !BuildingMergeInfo_) return;
  // The lock is read from the record again and not from locked_, so a state that changed since the
  // last refresh counts at the tap.
  const BuildingMergeInfo& info = *BuildingMergeInfo_;
  const bool locked = info.BuildingMergeState == mc::BuildingMergeState::Lock || info.mergeRoundState == mc::BuildingMergeState::Lock;
  if (!locked) {
    // Taken before the message is sent, so the board opens for the tapped building even if
    // handling the message changes the member.
    Building* building = _building;
    Send(diy_, DiyUIMsg::SetSailHideDiyPanel);
    if (assets_) assets_->EnterBuildingMerge(*building);
    return;
  }
  // The unlock pop-ups read the building as a handle, whichever view opens them.
  const sys::Args args = sys::MakeArgs(engine::Ref<Building>(_building), true);
  // Round 1 leads to the plain unlock pop-up, round 2 and later to the key one.
  if (info.mergeRound > 1) {
    if (auto* pop = Service<MergeUnlockKeyInfoUIExecutor>(thisScope_)) pop->Show(args);
  } else if (auto* pop = Service<MergeUnlockInfoUIExecutor>(thisScope_)) {
    pop->Show(args);
  }
}

void MergeAttributesView::RefreshTagTip(bool isShow) { SetActive(tagTips.Get(), isShow); }

void MergeAttributesView::OnDestroy() {
  // Raising the number makes any remaining load count as outdated, and the tasks are cancelled
  // before the pool is emptied.
  ++generation_;
  tasks_.CancelAll();
  if (mergeItemPool) mergeItemPool->Dispose();
  MonoBase::OnDestroy();
}

}  // namespace Marovia
