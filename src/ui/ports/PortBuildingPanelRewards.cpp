/*
 * Carries a build from the offer over a slot, through payment, to the finished building, and pays
 * out investment income and the rows' reward boxes. ShowPayOffer puts the slot's number in
 * `level`, and paying, hiding the offer and releasing the slot all read it, so it must not change
 * while an offer is open. HideOffer ends both cancelled and paid offers and tells them apart by
 * the save. Rewards are credited to the save before their flight starts, so a missing flight loses
 * nothing.
 */
#include "ui/ports/PortBuildingPanel.h"
#include "framework/scope/Send.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/ports/PortBuildingPanelParts.h"

#include <string>

#include "common/enums/GameEnums.h"
#include "data/records/PortRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "voyage/ports/PortBuildingManager.h"

// The build offer, its payment and the port's rewards.
namespace Marovia {

// The slot and the price come from different places: `level` takes the building id, while the
// build step is picked by the port's level. Port level 1 reads Infos[0], level 2 reads Infos[1]; a
// level past the last entry opens no offer. `level` is set before that check because the early way
// out releases the slot by it.
void PortBuildingPanel::ShowPayOffer(engine::Transform* slot, int32_t buildId) {
  level = buildId;
  const PortData* port = Port();
  const int32_t row = PortLevel() - 1;
  if (!port || row < 0 || row >= static_cast<int32_t>(port->Infos.size())) {
    // No next build step: nothing to offer, so the wharf gets its slot buttons back.
    engine::Debug::Log("PortBuildingPanel: no build step " + std::to_string(row) + " at this port");
    if (WhartCtrl* wharf = Wharf()) {
      wharf->ReleaseBuilding(level);
      wharf->SetBuildingBtn(true);
    }
    return;
  }
  (void)slot;
  portInfo = port->Infos[static_cast<size_t>(row)];
  SetText(buildCanPrice, BigNum(portInfo.ConsumptionNum).ToString());
  SetText(buildCanTime, DurationText(portInfo.UpgradeTime));
  MaroviaManager::I().ShowDiyCover(true);
  ShowOffer();
}

void PortBuildingPanel::ShowOffer() {
  _offerShown = true;
  SetActive(backBtn, false);
  SetActive(PortBuildBtn, false);
  SetActive(InvestBtn, false);
  SetActive(InvestConBtn, false);
  SetActive(closeBtn, true);
  SetActive(payBtn, true);
}

void PortBuildingPanel::HideOffer() {
  _offerShown = false;
  SetActive(backBtn, true);
  SetActive(PortBuildBtn, true);
  SetActive(InvestBtn, false);
  SetActive(InvestConBtn, false);
  SetActive(closeBtn, false);
  SetActive(payBtn, false);
  UpdateInvestBtns();
  // A saved build for this port and slot keeps the slot taken; without one, or without a save, the
  // wharf gets it back.
  if (_save && _save->IsPortBuildingDataContainsKey(_portType, level)) return;
  if (WhartCtrl* wharf = Wharf()) wharf->ReleaseBuilding(level);
}

void PortBuildingPanel::OnCloseBtnClick() {
  MaroviaManager::I().ShowDiyCover(false);
  HideOffer();
}

void PortBuildingPanel::OnPayBtnClick() {
  if (!_offerShown || !_save) return;
  const BigNum cost(portInfo.ConsumptionNum);
  const BigNum coins = _save->GetCoin();
  // The shortage window is given only the missing part: a cost of 500 against 320 coins passes
  // 180. The offer stays open meanwhile.
  if (coins < cost) {
    if (auto* shortage = Service<AllNotEnoughUIExecutor>(ThisScope)) shortage->Show(sys::MakeArgs(mc::GoodsType::coin, cost - coins));
    return;
  }
  _save->ReduceCoin(cost);
  if (_manager) _manager->StartPortBuildTime(_portType, level);
  SetActive(buildTimeBtn, true);
  // Must come before HideOffer, which looks up this port and `level` in the save and would
  // otherwise release the slot just paid for.
  _save->SavePortBuildingData(_portType, level);
  WhartCtrl* wharf = Wharf();
  if (wharf) wharf->HideBuilding(_portType, level);
  MaroviaManager::I().ShowDiyCover(false);
  HideOffer();
  SetActive(buildTimeBtn, true);
  if (wharf) wharf->SetBuildingBtn(true);
}

void PortBuildingPanel::ShowFinishedBuild() {
  if (!buildState || !_manager || !_manager->IsPlaySmokingAnima(_portType)) return;
  if (!_save || !_save->PortBuildingData) return;
  const auto* build = _save->PortBuildingData->PortBuildData.Find(_portType);
  if (!build || !*build) return;
  // The finished slot is read from the saved build, since `level` may still hold the slot of an
  // earlier offer or its initial 1.
  level = (*build)->BuildId;
  _manager->PlaySmokingAnima(_portType);
  SetActive(buildTimeBtn, false);
  WhartCtrl* wharf = Wharf();
  if (wharf) (void)wharf->SetPortBuilding(level, true, true);
  _manager->SaveUnLockPortRawardData(_portType, level, UnLockPortRawardState::Claimable);
  // With a flight the rows are not refreshed here; without the executor they are refreshed at
  // once, after the Claimable state has been saved.
  if (auto* flight = Service<CoinAnimUIExecutor>(ThisScope)) {
    engine::Transform* from = wharf ? wharf->BuildTran(level) : nullptr;
    const engine::Vector3 start = from ? from->position() : engine::Vector3{};
    flight->Show(sys::MakeArgs(start, buildingIcon, mc::GoodsType::PortBuilding));
  } else {
    RefreshRows();
  }
}

void PortBuildingPanel::FlyCoins(engine::Transform* from, int32_t goodsType) {
  auto* flight = Service<CoinAnimUIExecutor>(ThisScope);
  if (!flight) return;
  const engine::Vector3 start = from ? from->position() : engine::Vector3{};
  const bool diamond = goodsType == static_cast<int32_t>(mc::GoodsType::diamond);
  flight->Show(sys::MakeArgs(start, diamond ? diamondIcon : coinIcon, static_cast<mc::GoodsType>(goodsType)));
}

void PortBuildingPanel::OnInvestConBtnClick() {
  PortInvestDate* invest = Invest();
  if (!invest || !_save) return;
  if (!invest->IsReceive && invest->IsBeginCD) {
    const std::string remaining = InvestConTime ? InvestConTime->text() : std::string();
    if (auto* toast = Service<ToastUIExecutor>(ThisScope))
      toast->Show(sys::MakeArgs(sys::Format(HudText::Get("Port_des_prompt"), "<color=#00A9FF>" + remaining + "</color>")));
    return;
  }
  // The copy keeps the amount credited here and the one passed to PortInvestNum the same, whatever
  // the calls in between do to the `Reward` field.
  const BigNum reward = Reward;
  _save->AddCoin(reward, mc::AddPropertyType::port_invest, true, "");
  FlyCoins(InvestConBtn ? InvestConBtn->transform() : nullptr, static_cast<int32_t>(mc::GoodsType::coin));
  if (_manager) _manager->ReceivePortInvest(_portType);
  UpdateInvestBtns();
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowPortBuildBtnTagTips);
  if (_manager) _manager->PortInvestNum(_portType, reward);
  SetText(ProCpinText, invest->InvestNum.ToString());
}

// The saved state decides: UnClaimable does nothing, Claimable pays, and anything else, including
// a box with no record, only shows the reward in the tip. Row 0 is slot 2 and reads Infos[0]; row
// 3 is slot 5 and reads Infos[3].
void PortBuildingPanel::OnBoxClick(int32_t i) {
  const PortData* port = Port();
  if (!port || !_save || !_save->PortBuildingData || i < 0 || i >= static_cast<int32_t>(port->Infos.size())) return;
  const int32_t slot = i + 2;
  UnLockPortRawardState state = UnLockPortRawardState::None;
  if (const auto* boxes = _save->PortBuildingData->UnLockPortRawardDic.Find(_portType)) {
    for (const auto& box : *boxes)
      if (box && box->BuildId == slot) state = box->RawardState;
  }
  if (state == UnLockPortRawardState::UnClaimable) return;
  const PortInfo& reward = port->Infos[static_cast<size_t>(i)];
  engine::GameObject* boxObj = static_cast<size_t>(i) < buildItemBtns.size() ? buildItemBtns[static_cast<size_t>(i)].Get() : nullptr;
  engine::Transform* box = boxObj ? boxObj->transform() : nullptr;
  if (reward.CoinReward > 0) {
    _tipIcon = "img_get_resource_coin_1";
    SetText(numText, std::to_string(reward.CoinReward));
  }
  // The tip has one icon and one number, so when both rewards are set the diamonds replace the
  // coins here; the payout below still gives both.
  if (reward.DiamondReward > 0) {
    _tipIcon = "img_get_resource_diamond_1";
    SetText(numText, "+" + std::to_string(reward.DiamondReward));
  }
  if (state == UnLockPortRawardState::Claimable) {
    // Saved before anything is paid, so another tap on the box finds UnClaimable and returns
    // early.
    if (_manager) _manager->SaveUnLockPortRawardData(_portType, slot, UnLockPortRawardState::UnClaimable);
    RefreshRows();
    if (reward.CoinReward > 0) {
      _save->AddCoin(reward.CoinReward, mc::AddPropertyType::portbuild_reward, true, "");
      FlyCoins(box, static_cast<int32_t>(mc::GoodsType::coin));
    }
    if (reward.DiamondReward >= 1) {
      _save->AddDiamond(reward.DiamondReward, mc::AddPropertyType::portbuild_reward, true, "");
      FlyCoins(box, static_cast<int32_t>(mc::GoodsType::diamond));
    }
    return;
  }
  ShowRewardTip(box);
}

void PortBuildingPanel::ShowRewardTip(engine::Transform* at) {
  if (_tipTween) _tipTween->Kill();
  engine::GameObject* tip = RawardInfo.Get();
  if (!tip) return;
  tip->SetActive(true);
  if (at) tip->transform()->SetPosition(at->position());
  tip->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
  engine::Ref<engine::GameObject> ref(tip);
  _tipTween = engine::TweenScale(tip->transform(), 1.0f, UIShowAnimDua)->SetEase(engine::Ease::OutBack);
  _tipTween->OnComplete([ref] {
    if (engine::GameObject* g = ref.Get()) {
      // Scales from 1 to 1, so nothing moves: the tween serves as a one-second wait before the tip
      // is hidden, about 1.3 seconds after it appeared.
      auto hide = engine::TweenScale(g->transform(), 1.0f, 1.0f);
      hide->OnComplete([ref] {
        if (engine::GameObject* h = ref.Get()) h->SetActive(false);
      });
    }
  });
}

}  // namespace Marovia
