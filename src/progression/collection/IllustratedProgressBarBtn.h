#pragma once
// One milestone chest of a book page's bar: placed along the bar at its milestone, drawn ahead,
// waiting (it pulses) or taken, with a bubble of its contents that a tap toggles and that closes
// by itself after 3 s.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "progression/collection/BookViewBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class CustomScaleButton;
class IllustratedBtnScaleAnim;
struct ProgressBarGift;

class IllustratedProgressBarBtn : public BookViewBase {
  SYS_TYPE(IllustratedProgressBarBtn, "Marovia.IllustratedProgressBarBtn", BookViewBase)
 public:
  static constexpr float AutoCloseTime = 3.0f;
  static constexpr float ScaleTime = 0.3f;
  static constexpr float scaleSmall = 0.88f;
  static constexpr int32_t scaleBig = 1;
  static constexpr engine::Vector2 BigSize{97.0f, 91.0f};
  static constexpr engine::Vector2 SmallSize{77.0f, 72.0f};

  ~IllustratedProgressBarBtn() override;

  void Init(bool isLastOne);
  void RefreshProgressBtn(IllustratedType tempType, std::shared_ptr<ProgressBarGift> gift, int32_t tempReachedNum);
  void OnClickGetGiftBtn();
  void CloseBubbleTips();
  void SetBubbleTipActive(bool isActive);
  void AutoCloseTips();
  void OnDestroy() override;

  const std::shared_ptr<ProgressBarGift>& Gift() const { return barGiftBtnData; }
  bool BubbleShown() const;
  bool IsLast() const { return isTheLastOne; }
  // The chest picture last set (empty before the first drawing).
  const std::string& PictureName() const { return picture_; }
  bool Pulsing() const;

  engine::Ref<engine::RectTransform> bubbleTipTransform;
  engine::Ref<CustomScaleButton> barBtn;
  engine::Ref<engine::Text> textTipStr;
  engine::Ref<engine::Text> textDiamond;
  engine::Ref<engine::Text> textMoney;
  engine::Ref<engine::RectTransform> diamondLine;
  engine::Ref<engine::RectTransform> coinLine;
  engine::Ref<engine::RectTransform> rewardGroup;

 private:
  void SetGetGiftBtnState();
  void SetLines(bool amounts);
  void CancelAutoClose();

  std::shared_ptr<ProgressBarGift> barGiftBtnData;
  int32_t curReachedNum = 0;
  IllustratedType mineType = IllustratedType::None;
  bool isTheLastOne = false;
  engine::SequencePtr _showTipsSeq;
  engine::SequencePtr bubbleSeq_;
  std::string picture_;
};

}  // namespace Marovia
