#pragma once
// The progress bar at the top of a book page: unlocked entries of the page out of its target,
// with the milestone chests along it and the button that takes every waiting chest at once.
#include <cstdint>
#include <memory>
#include <typeindex>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "progression/collection/BookViewBase.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class IllustratedProgressBarBtn;
struct ProgressBarData;
struct ProgressBarGift;

class IllustratedProgressBar : public BookViewBase {
  SYS_TYPE(IllustratedProgressBar, "Marovia.IllustratedProgressBar", BookViewBase)
 public:
  SYS_ENUM_IN_CLASS(GetAllGiftBtnState, int32_t, Disable = 1, Enable = 2, AlreadyGetAll = 3)

  static constexpr float DefaultBarWidth = 1007.0f;
  static constexpr const char* GetGiftDisable = "btn_black";
  static constexpr const char* GetGiftEnable = "btn_yellow";
  static constexpr const char* AlreadyGetAll = "btn_disable_2";

  ~IllustratedProgressBar() override;

  void Init(IllustratedType illustratedType);
  void RefreshMineUi(bool isInit);
  ProgressBarGift* GetProgressBtnDataById(int32_t tempProgressId) const;
  void RefreshGetAllGiftBtn();
  void OnClickGetAllGifBtn();
  void CloseOtherBtnTips(const ProgressBarGift* progressBarGift);

  // The state from the chests' flags, in order.
  static GetAllGiftBtnState StateOf(const ProgressBarData& data);
  // The fill's width for a progress: limited to 0..1 of the bar.
  static float FillWidth(float progressPercent);

  GetAllGiftBtnState State() const { return giftBtnCurState; }
  const sys::Dictionary<int32_t, engine::Ref<IllustratedProgressBarBtn>>& Chests() const { return IllustratedProgressBarBtnDic; }

  engine::Ref<engine::RectTransform> progressBg;
  engine::Ref<engine::RectTransform> progressBarImage;
  engine::Ref<engine::Text> tmpCurValue;
  engine::Ref<engine::Text> textTotalValue;
  engine::Ref<engine::RectTransform> barBtnObj;
  engine::Ref<engine::Button> getAllGiftBtn;
  engine::Ref<engine::Text> textGetAllGiftBtn;
  engine::Ref<engine::RectTransform> GetAllGiftBtnRedPoint;

 private:
  IllustratedType curShowType = IllustratedType::None;
  std::shared_ptr<ProgressBarData> _progressBarData;
  sys::Dictionary<int32_t, engine::Ref<IllustratedProgressBarBtn>> IllustratedProgressBarBtnDic;
  GetAllGiftBtnState giftBtnCurState = GetAllGiftBtnState::Disable;
};

}  // namespace Marovia
