#pragma once
// The shop: one vertical column of sections (the progress-pack card, then one goods section per
// goods type of the goods table, in table order) beside six tab buttons. A tab scrolls the column
// to its section; the highlighted tab follows the scroll. The panel slides in and out in stages,
// holds the camera while open, forwards advert availability and cool-down ticks to its advert
// cards and is the target of the icons its cards fly. Each opening builds it anew.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine

namespace Utility {
class ScrollRectPro;
}

namespace Marovia {

class CurrencyGiftItem;
class CurrencyItem;
class DiamondBtn;
class FuelOilBtn;
class InvestBtnCon;
class MoneyBtn;

class ShopPanel : public Vosk::UIPanel {
  SYS_TYPE(ShopPanel, "Marovia.ShopPanel", Vosk::UIPanel)
 public:
  static constexpr const char* normal_Img = "btn_shop_goods_class_normal";
  static constexpr const char* select_Img = "btn_shop_goods_class_selected";
  static constexpr float LayoutRebuildDelay = 0.4f;

  ~ShopPanel() override;

  engine::Ref<engine::Button> closeBtn;
  std::vector<engine::Ref<engine::Button>> goodsBtn;
  engine::Ref<engine::VerticalLayoutGroup> btnVerticalLayoutGroup;
  engine::Ref<engine::RectTransform> goodsBtnRt;
  engine::Ref<Utility::ScrollRectPro> scrollRect;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::VerticalLayoutGroup> itemsGroup;
  engine::Ref<CurrencyItem> currencyItem;
  engine::Ref<CurrencyGiftItem> CurrencyGiftItemTemplate;
  engine::Ref<engine::RectTransform> top, panel, scrollView, scrollbar, bg, bg_Left;
  float showAnimDua = 0.3f;
  engine::AnimationCurve showCurve;
  engine::Ref<engine::RectTransform> closeMask;
  engine::Ref<engine::Text> empText;
  engine::Ref<engine::RectTransform> empIcon;
  engine::Ref<engine::RectTransform> GasIconTween;
  engine::Ref<engine::RectTransform> empTagTips;
  engine::Ref<FuelOilBtn> fuelOilBtn;
  engine::Ref<MoneyBtn> moneyBtn;
  engine::Ref<DiamondBtn> diamondBtn;
  engine::Ref<Marovia::InvestBtnCon> InvestBtnCon;

  static const std::vector<MaroviaCommon::GoodsType>& BtnGoodsTypes();

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnStart() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  // The animated close: cb runs once the opening has rewound, then the shop is destroyed.
  void Hide(std::function<void()> cb);
  void OnGoodsBtnsClick(int32_t index);
  void SetGoodsBtnsState(int32_t index);
  void OnScrllRectValueChange(engine::Vector2 pos);
  void UpdateAdBtn(bool isShowBtn);

  // What a player sees.
  int32_t SelectedTab() const { return selected_; }
  bool ScrollFinished() const { return isScrollFinish; }
  MaroviaCommon::GoodsType OpenType() const { return OpenType_; }
  const std::vector<engine::Ref<CurrencyItem>>& CurrencyParents() const { return CurrencyParents_; }
  CurrencyGiftItem* GiftComponent() const { return giftComponent.Get(); }
  const std::vector<float>& ItemContentY() const { return itemContentY; }
  // Where a tab's scroll ends: the top of its section.
  float TabTargetY(int32_t index) const;

 private:
  std::string LockId() const;
  void PanelAnimation();
  void ComputeItemContentY();
  void ShowFly(engine::Transform* from, MaroviaCommon::GoodsType type);
  void EmployeeConAnima();
  float ChildHeight(int32_t index) const;

  std::vector<engine::Ref<CurrencyItem>> CurrencyParents_;
  engine::Ref<CurrencyGiftItem> giftComponent;
  std::vector<float> itemContentY;
  MaroviaCommon::GoodsType OpenType_ = MaroviaCommon::GoodsType::None;
  bool isOpen = false;
  bool isScrollFinish = true;
  bool isHidePanel = false;
  bool closing_ = false;
  bool paused_ = false;
  bool listening_ = false;
  engine::Vector2 lastPos;
  int32_t InitEmpNum = 0;
  int32_t selected_ = 0;
  engine::TweenPtr EmpAnima;
  engine::SequencePtr showSeq;
  engine::TweenPtr scrollTween_;
  engine::SequencePtr layoutDelay_;
  engine::Vector2 topVec3, panelVec3, scrollViewVec3, bgVec3, bg_LeftVec3, scrollbarVec3;
};

}  // namespace Marovia
