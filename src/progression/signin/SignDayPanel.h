#pragma once
// The sign-in week: six small day cards and the large seventh, each with its gift and its state,
// and the sign button that takes today's gift. The game and the camera wait while it is open; it
// is rebuilt at every opening.
#include <cstdint>
#include <map>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class PopUpDetailView;
class SignDayItem;

class SignDayPanel : public CommonPopUpPanel {
  SYS_TYPE(SignDayPanel, "Marovia.SignDayPanel", CommonPopUpPanel)
 public:
  static constexpr int32_t SmallCardCont = 6;
  static constexpr float ReadMeTextMaxWidth = 312.0f;
  static constexpr float ReadMeTextMaxHeight = 228.0f;

  ~SignDayPanel() override;
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;

  // Takes today's gift, or tells the player to come back tomorrow.
  void OnSign();
  void HidePanel();
  // The description bubble over a tapped day card.
  void ShowReadMe(engine::RectTransform* card, const std::string& text, bool isBig);

  bool IsAutoPop() const { return IsAutoPop_; }
  const std::map<int32_t, SignDayItem*>& Cards() const { return signDayItemDic; }

  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Button> SignBtn;
  engine::Ref<engine::RectTransform> SmallItem;
  engine::Ref<engine::RectTransform> ItemContentSmall;
  engine::Ref<SignDayItem> ItemLastBigCard;
  engine::Ref<engine::GameObject> SignBtnTagTips;
  engine::Ref<engine::Text> SignBtnTxt;
  engine::Ref<engine::Image> SignBtnImage;
  std::string disAbleBtnImage = "btn_black";
  engine::Ref<PopUpDetailView> readmeView;
  engine::Ref<engine::RectTransform> content;

 private:
  std::string LockId() const;
  void BuildCards();
  void RefreshSignBtn();

  std::map<int32_t, SignDayItem*> signDayItemDic;
  bool IsAutoPop_ = false;
  bool paused_ = false;
};

}  // namespace Marovia
