#pragma once
// The advert goods' cool-downs, reached through I(): coins, diamonds and fuel each wait 60 seconds
// after a rewarded advert, shared by every panel that offers them. The HUD hands it the game scope
// on its first show and ticks it every frame: a cool-down counts one second once a second of frame
// time has gathered (what a long frame brings beyond it is dropped), tells the shop and the goods'
// shortage pop-up each counted second, and ends at 0. Nothing is saved: a restart ends them all.
// The daily caps live in the save model's advert record; the callers decide whether to start one.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "framework/scope/ScopeBinding.h"
#include "runtime/core/StaticState.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class MaroviaSaveModel;

class ShopADManager {
 public:
  static constexpr int32_t CoolDownSeconds = 60;
  static ShopADManager& I() { return sys::Singleton<ShopADManager>::I(); }
  ShopADManager();
  virtual ~ShopADManager();

  // Binds it to the game scope; the HUD does on its first show.
  void Init(Vosk::ILifeScope* scope) { scope_.Bind(scope, nullptr); }
  // Null before Init and once the game scope has been disposed.
  Vosk::ILifeScope* ThisScope() const { return scope_.Get(); }

  // Each (re)starts its cool-down at 60 seconds and tells the panels to show it.
  void StartMoneyCD();
  void StartDiamondCD();
  void StartOilCD();
  // Seconds left as "mm:ss".
  std::string UpdateMoneyCDText() const;
  std::string UpdateDiamondCDText() const;
  std::string UpdateOilCDText() const;

  virtual void OnUpdate(float deltaTime);

  // The advert goods (coins, diamonds, fuel) by kind, for every card that sells them: today's
  // rewarded adverts, the day's cap, whether the kind's cool-down runs; 0 or false for other kinds.
  static int32_t DailyAdCount(const MaroviaSaveModel* save, MaroviaCommon::GoodsType goods);
  static int32_t DailyAdCap(MaroviaCommon::GoodsType goods);
  bool CoolDownRuns(MaroviaCommon::GoodsType goods) const;

  int32_t moneyTime = CoolDownSeconds;
  int32_t diamondTime = CoolDownSeconds;
  int32_t oilTime = CoolDownSeconds;
  float mTime = 0.0f;
  float dTime = 0.0f;
  float oTime = 0.0f;
  bool isStartMoneyCD = false;
  bool isStartDiamondCD = false;
  bool isStartOilCD = false;

 private:
  enum class Goods { Money, Diamond, Oil };
  void Start(Goods goods);
  void Tick(Goods goods, float deltaTime);
  // The cool-down's change of look (started or ended), to the shop and the goods' pop-up.
  void SendImage(Goods goods) const;

  Vosk::ScopeBinding scope_{"ShopADManager"};
};

}  // namespace Marovia
