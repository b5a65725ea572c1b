#pragma once
// One goods section of the shop: a title and one card per goods row of one goods type, the first
// card built into the section's template, the second in the top row, the rest below.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/assets/ConfigContainers.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct GoodsConfig;
class PayItem;

class CurrencyItem : public Vosk::MonoBase {
  SYS_TYPE(CurrencyItem, "Marovia.CurrencyItem", Vosk::MonoBase)
 public:
  ~CurrencyItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<PayItem> payItem;  // the card template
  engine::Ref<engine::RectTransform> baseGoodsContent;
  engine::Ref<engine::RectTransform> normalGoodsContent;
  engine::Ref<engine::Text> titleText;
  engine::Ref<PayItem> baseGoogdsItem;
  engine::Ref<engine::RectTransform> CurrencyParent;

  void Init(MaroviaCommon::GoodsType goodsType, const ConfigList<GoodsConfig>& CoinDatas, bool isRefresh);
  void RefreshItem();
  void InvokeUpdateAdBtn(bool isShow);
  void InvokeUpdateAdCount();
  void UpdateADBtnCD();
  void UpdateADBtnImage();
  engine::RectTransform* GetCurrencyParent() const { return CurrencyParent.Get(); }

  MaroviaCommon::GoodsType Goods() const { return goodsType_; }
  const std::vector<engine::Ref<PayItem>>& PayItems() const { return payItems; }

 private:
  MaroviaCommon::GoodsType goodsType_ = MaroviaCommon::GoodsType::None;
  std::vector<engine::Ref<PayItem>> payItems;
  std::vector<engine::Ref<PayItem>> setAdBtnPayItems;
};

}  // namespace Marovia
