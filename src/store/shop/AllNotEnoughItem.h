#pragma once
// One pay row of the combined shortage pop-up. Paid coin, fuel and certificate rows sell exactly the
// shortfall, priced from the goods row scaled to that amount; money rows sell diamonds through the
// store; advert rows pay the goods row's amount under the shared cool-down and daily cap. A paid row
// whose amount divides by 0 (a level without a reward row, a goods amount of 0) shows sold out
// rather than an unbounded price.
#include <any>
#include <cstdint>
#include <string>
#include <typeindex>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"
#include "runtime/core/Args.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

namespace mc = MaroviaCommon;

struct GoodsConfig;
class MaroviaSaveModel;
class AssetsManager;

class AllNotEnoughItem : public Vosk::MonoBase {
  SYS_TYPE(AllNotEnoughItem, "Marovia.AllNotEnoughItem", Vosk::MonoBase)
 public:
  ~AllNotEnoughItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> currencyImage;
  engine::Ref<engine::Image> currencyIcon;
  engine::Ref<engine::Image> offImage;
  engine::Ref<engine::Image> payIcon;
  engine::Ref<engine::Image> getBtnImg;
  engine::Ref<engine::Image> AdImage;
  engine::Ref<engine::Image> currencyBg;
  engine::Ref<engine::Button> payBtn;
  engine::Ref<engine::Text> currencyNum;
  engine::Ref<engine::Text> payText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> offText;
  engine::Ref<engine::Text> AdNum;
  engine::Ref<engine::RectTransform> payTextObj;
  engine::Color diamondColor{0.55f, 0.8f, 1.0f, 1.0f};
  engine::Color coinColor{1.0f, 0.85f, 0.4f, 1.0f};
  engine::Color oilColor{0.6f, 0.9f, 0.6f, 1.0f};

  std::string id;
  int32_t GoodsTypeNumber = 0;
  int32_t Value = 0;
  mc::CostType CostType = mc::CostType::Ad;
  mc::GoodsType GoodsType = mc::GoodsType::None;
  float Price = 0.0f;
  float Off = 0.0f;
  BigNum _addCoinBigNum;
  bool isListenceUpdateBtn = true;
  bool isBtn = true;

  // `cost` is the shortfall: a BigNum for coins, an int otherwise.
  void Init(const GoodsConfig* goods, int32_t index, const std::any& cost);
  void PayClick();
  void UpdateBtnCdTime();
  void UpdateBtnImage();
  void UpdateAdCount();
  void UpdateBtn(bool ready);
  void OnCloseBtnClick();

  // What the row shows.
  bool SoldOut() const { return soldOut_; }
  // The advert placement of an advert row of coins, diamonds or fuel; null otherwise.
  const char* AdPlacement() const;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name, bool shopAtlas = false) const;
  void SetBtnSprite(const char* name) const;
  void PriceLook();
  void AdvertLook();
  void FreeTag();
  void SupplyTag();
  void ShowSoldOut();
  void DayCheck();
  void ShowAdNum();
  void StartPulse();
  void OnAdWatched(bool rewarded);
  bool CanPay();
  void PayCoin();
  void PayStamina();
  void PayEmployeeCertificate();
  // Icons to the open pop-up (then closed without its offers) or else to the shop.
  void FlyToPopUpOrShop(bool closePopUp);
  bool PopUpActive() const;
  int32_t AdCount() const;
  int32_t AdCap() const;
  bool CoolDownRuns() const;

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  engine::SequencePtr sequence;
  bool soldOut_ = false;
  bool listening_ = false;
};

}  // namespace Marovia
