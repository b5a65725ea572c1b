#pragma once
// The sailing-star offer's panel: a row of tiers, each an in-app pack with a fixed item and slots
// the player fills from the tier's goods options before paying. The selected tier's page slides
// into view; the pay area turns yellow with the price once every slot is filled.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

struct Selectable;
struct SelectableConfig;
class PackBtn;
class SailingStarFixed;
class SailingStarSeletBtn;

class SailingStarGiftPanel : public Vosk::UIPanel {
  SYS_TYPE(SailingStarGiftPanel, "Marovia.SailingStarGiftPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "SailingStarGiftPanel";
  static constexpr float startX = -352.5f;
  static constexpr float PageGap = 146.0f;

  ~SailingStarGiftPanel() override;

  engine::Ref<engine::Button> closeBtn, payBtn, maskBtn;
  engine::Ref<engine::Text> timeText, payText, homebuText, selectText;
  engine::Ref<engine::Transform> goodsTrans, bottomArrow, packBtnTran, selectContent, goodsTranAnima, discountCon,
      packBtnLightTran, goodsArrow;
  engine::Ref<engine::RectTransform> titleBgAnima, bottomBg, topBg;
  engine::Ref<engine::CanvasGroup> topBgAlpha, sailingStarAlpha;
  engine::AnimationCurve showCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float showAnimDua = 0.3f;

  std::vector<PackBtn*> packBtns;
  std::map<int32_t, std::vector<SailingStarSeletBtn*>> selectBtns;
  std::map<int32_t, SailingStarFixed*> sailingStarFixeds;
  std::map<int32_t, float> itemXdic;
  std::map<int32_t, engine::Transform*> discountConDic;
  // A tier's light, kept only when it carries a canvas group to fade.
  std::map<int32_t, engine::CanvasGroup*> packBtnLightTranDic;
  std::map<int32_t, std::vector<const Selectable*>> newInfo;
  std::vector<engine::Button*> goodsBtns;
  std::vector<engine::GameObject*> goodsBtnsSelectCon;
  const SelectableConfig* _selectableConfig = nullptr;
  engine::Transform* packSelectBtn = nullptr;
  bool isCloseTween = false;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void RefreshGoodsBtnSelectCon();
  void SelectTier(const SelectableConfig* row, engine::Transform* tapped);
  void ShowGoodsTrans(engine::Transform* slotBtn, int32_t slot);
  void ChooseOption(int32_t slot, int32_t option);
  void PayClick();
  void CloseBtnClick();
  // The tiers in table order.
  std::vector<const SelectableConfig*> Tiers() const;
  void ReadFields(const engine::ComponentFields& f);
  std::string PayButtonSprite() const { return payBtnSprite_; }

 private:
  void FillPage(const SelectableConfig& row, bool selected);
  // Badges and lights as they stand at a show: only the selected tier's are up.
  void DisscountLightShow();
  // The lights follow the selected tier.
  void SwitchLights();
  // The entrance, once per panel: backgrounds settle, tier buttons and lights slide in from the right.
  void PanelAnimation();
  void SetPayArea();
  const Selectable* FixedOf(const SelectableConfig& row) const;

  engine::SequencePtr pageSlide_;
  engine::SequencePtr openSeq_;
  std::map<int32_t, engine::TweenerPtr> lightAlpha_;
  std::string payBtnSprite_;
  bool paused_ = false;
};

}  // namespace Marovia
