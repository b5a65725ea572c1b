#pragma once
// One card of a shop goods section: a fixed amount of one goods for diamonds, money, a rewarded
// advert or, for certificates, free up to the day's limit. Advert cards share the goods' 60-second
// cool-down and daily cap with every other panel; an advert tap waits for the advert's answer
// before another is taken. What a card grants flies to the combined shortage pop-up's counter when
// that pop-up is open, else to the shop's.
#include <cstdint>
#include <string>
#include <typeindex>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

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

class PayItem : public Vosk::MonoBase {
  SYS_TYPE(PayItem, "Marovia.PayItem", Vosk::MonoBase)
 public:
  // The once-per-user attribution event of the shop's diamond advert.
  static constexpr const char* DiamondAdAdjustToken = "sd5k2a";

  ~PayItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> currencyImage;
  engine::Ref<engine::Image> currencyIcon;
  engine::Ref<engine::Image> currencyBg;
  engine::Ref<engine::Text> currencyNum;
  engine::Ref<engine::Button> payBtn;
  engine::Ref<engine::Image> getBtnImg;
  engine::Ref<engine::RectTransform> payTextObj;
  engine::Ref<engine::Image> payIcon;
  engine::Ref<engine::Text> payText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> AdImage;
  engine::Ref<engine::Text> AdNum;
  engine::Ref<engine::Image> offImage;
  engine::Ref<engine::Text> offText;
  engine::Ref<engine::Text> freeText;
  engine::Ref<engine::Text> descrText;
  engine::Ref<engine::RectTransform> tagTips;
  engine::Color diamondColor{0.55f, 0.8f, 1.0f, 1.0f};
  engine::Color coinColor{1.0f, 0.85f, 0.4f, 1.0f};
  engine::Color oilColor{0.6f, 0.9f, 0.6f, 1.0f};

  std::string id;
  mc::GoodsType GoodsType = mc::GoodsType::None;
  int32_t Value = 0;
  mc::CostType CostType = mc::CostType::Ad;
  float Price = 0.0f;
  float Off = 0.0f;
  std::string Subscript;
  std::string Descr;
  int32_t _addCoin = 0;
  BigNum _addCoinBigNum;
  bool isBtn = true;

  void Init(const GoodsConfig& goods);
  void PayClick();
  void RefreshOffImage();
  void UpdateEmpCarBtn();
  void UpdateBtnImage();
  void UpdateBtn(bool ready);
  void UpdateBtnCdTime();
  void UpdateAdCount();

  // What the card shows, for whoever reads it (tests, the runner).
  bool SoldOut() const { return soldOut_; }
  bool IsAdCard() const { return CostType == mc::CostType::Ad && AdPlacement() != nullptr; }
  // The advert placement of an advert card of coins, diamonds or fuel; null for the others.
  const char* AdPlacement() const;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name, bool shopAtlas = false) const;
  void SetBtnSprite(const char* name) const;
  void ShowAdReady();
  void ShowSoldOut();
  void ShowAdNum();
  void StartPulse();
  void OnAdBtnClick(mc::GoodsType goodsType, const std::string& adID);
  void OnAdWatched(bool rewarded);
  void PayWithDiamonds();
  void FreeEmployeeCertificate();
  void ADCoin();
  void AdDiamond();
  void AdOil();
  // Flies the granted goods; `toPopUp` lets an open combined pop-up take them.
  void Fly(bool toPopUp) const;
  // The advert goods' day count, cap and running cool-down.
  int32_t AdCount() const;
  int32_t AdCap() const;
  bool CoolDownRuns() const;

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  engine::SequencePtr sequence;
  bool soldOut_ = false;
};

}  // namespace Marovia
