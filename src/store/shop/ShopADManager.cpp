/*
 * Runs three independent countdowns and reports their progress by message. A start call refills
 * one countdown, sets its running flag and announces the new look; OnUpdate then feeds frame time
 * to the running ones through Tick. The panels get no numbers in the messages, so a receiver reads
 * the text and CoolDownRuns back from here. The static queries at the end pair the save model's
 * advert counts with the online limits.
 */
#include "store/shop/ShopADManager.h"

#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "online/OnlineParamManager.h"
#include "runtime/text/Formatter.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughDiamondPanelMsg.h"
#include "store/shop/ShopPanelMsg.h"
#include "store/shop/ShopPanelUIExecutor.h"

namespace Marovia {

namespace {

// Both parts are padded to two digits: 60 gives "01:00", 59 gives "00:59" and 0 gives "00:00".
std::string AdCoolDownText(int32_t seconds) { return sys::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60); }

}  // namespace

ShopADManager::ShopADManager() = default;
ShopADManager::~ShopADManager() = default;

void ShopADManager::StartMoneyCD() { Start(Goods::Money); }
void ShopADManager::StartDiamondCD() { Start(Goods::Diamond); }
void ShopADManager::StartOilCD() { Start(Goods::Oil); }

std::string ShopADManager::UpdateMoneyCDText() const { return AdCoolDownText(moneyTime); }
std::string ShopADManager::UpdateDiamondCDText() const { return AdCoolDownText(diamondTime); }
std::string ShopADManager::UpdateOilCDText() const { return AdCoolDownText(oilTime); }

void ShopADManager::Start(Goods goods) {
  if (scope_.Gone("Start")) return;
  // These are references, so the writes below land in the members of the chosen goods; whatever is
  // neither Money nor Diamond falls to oil.
  int32_t& left = goods == Goods::Money ? moneyTime : goods == Goods::Diamond ? diamondTime : oilTime;
  bool& running = goods == Goods::Money ? isStartMoneyCD : goods == Goods::Diamond ? isStartDiamondCD : isStartOilCD;
  left = CoolDownSeconds;
  running = true;
  // Sent after the flag is set, so a panel that asks CoolDownRuns while redrawing already sees the
  // countdown running.
  SendImage(goods);
}

void ShopADManager::OnUpdate(float deltaTime) {
  if (scope_.Gone("OnUpdate")) return;
  if (isStartMoneyCD) Tick(Goods::Money, deltaTime);
  if (isStartDiamondCD) Tick(Goods::Diamond, deltaTime);
  if (isStartOilCD) Tick(Goods::Oil, deltaTime);
}

void ShopADManager::Tick(Goods goods, float deltaTime) {
  float& gathered = goods == Goods::Money ? mTime : goods == Goods::Diamond ? dTime : oTime;
  int32_t& left = goods == Goods::Money ? moneyTime : goods == Goods::Diamond ? diamondTime : oilTime;
  bool& running = goods == Goods::Money ? isStartMoneyCD : goods == Goods::Diamond ? isStartDiamondCD : isStartOilCD;
  gathered += deltaTime;
  if (gathered < 1.0f) return;
  // Clearing instead of subtracting 1 means at most one second is counted per call: frames of 0.6
  // and 0.6 gather 1.2, count one second and start again from 0.
  gathered = 0.0f;
  --left;
  Vosk::ILifeScope* scope = ThisScope();
  auto* shop = scope ? scope->Get<ShopPanelUIExecutor>(false) : nullptr;
  if (left <= 0) {
    // Stops further ticks before the messages go out. The seconds stay at 0 until the next start
    // refills them.
    running = false;
    SendImage(goods);
    Vosk::Send(shop, ShopPanelMsg::RefreshUpdateAdBtn);
  }
  // Also sent for the last second, after the end messages, so the text can reach "00:00".
  Vosk::Send(shop, ShopPanelMsg::UpdateAdBtnCd);
  // Diamonds have a shortage pop-up of their own; coins and oil share the other one.
  if (goods == Goods::Diamond)
    Vosk::Send(scope ? scope->Get<NotEnoughDiamondExecutor>(false) : nullptr, NotEnoughDiamondPanelMsg::UpdateAdBtnCd);
  else
    Vosk::Send(scope ? scope->Get<AllNotEnoughUIExecutor>(false) : nullptr, AllNotEnoughPanelMsg::UpdateAdBtnCd);
}

void ShopADManager::SendImage(Goods goods) const {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  Vosk::Send(scope->Get<ShopPanelUIExecutor>(false), ShopPanelMsg::UpdateAdBtnImage);
  if (goods == Goods::Diamond)
    Vosk::Send(scope->Get<NotEnoughDiamondExecutor>(false), NotEnoughDiamondPanelMsg::UpdateAdBtnImage);
  else
    Vosk::Send(scope->Get<AllNotEnoughUIExecutor>(false), AllNotEnoughPanelMsg::UpdateAdBtnImage);
}

// Without a save the count is 0, the same answer as for goods that have no adverts. Oil is counted
// under the stamina name, here and in DailyAdCap.
int32_t ShopADManager::DailyAdCount(const MaroviaSaveModel* save, MaroviaCommon::GoodsType goods) {
  if (!save) return 0;
  switch (goods) {
    case MaroviaCommon::GoodsType::coin: return save->GetCoinAdCount();
    case MaroviaCommon::GoodsType::diamond: return save->GetDiamondAdCount();
    case MaroviaCommon::GoodsType::Oil: return save->GetStaminaAdCount();
    default: return 0;
  }
}

int32_t ShopADManager::DailyAdCap(MaroviaCommon::GoodsType goods) {
  switch (goods) {
    case MaroviaCommon::GoodsType::coin: return OnlineParamManager::CoinAdLimit();
    case MaroviaCommon::GoodsType::diamond: return OnlineParamManager::DiamondAdLimit();
    case MaroviaCommon::GoodsType::Oil: return OnlineParamManager::StaminaAdLimit();
    default: return 0;
  }
}

// Translates the shared goods enum to the flags, since the private Goods enum is not visible to
// callers.
bool ShopADManager::CoolDownRuns(MaroviaCommon::GoodsType goods) const {
  switch (goods) {
    case MaroviaCommon::GoodsType::coin: return isStartMoneyCD;
    case MaroviaCommon::GoodsType::diamond: return isStartDiamondCD;
    case MaroviaCommon::GoodsType::Oil: return isStartOilCD;
    default: return false;
  }
}

}  // namespace Marovia
