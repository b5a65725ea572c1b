#pragma once
// The destination map at the wharf: every port in two views, pages of map icons with a detail
// strip and a list of port cards. Choosing an unlocked port other than the current one checks the
// port's content pack, the tank and the fuel, then sets the destination, closes the map and opens
// recruiting. The map keeps no state of its own: it is built anew at each opening.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace Marovia {

class ConPortItem;
class FuelOilBtn;
class PortItem;
struct PortData;

class PortPanel : public Vosk::UIPanel {
  SYS_TYPE(PortPanel, "Marovia.PortPanel", Vosk::UIPanel)
 public:
  static constexpr float NativeAdLift = 62.0f;
  static constexpr int32_t NativeAdWidth = 1160;
  static constexpr int32_t NativeAdHeight = 154;
  static constexpr float NativeAdRatio = 7.5324674f;
  static constexpr float NewIconPoll = 0.2f;
  static constexpr const char* NativePlacement = "native_port";

  // The native advert's pixel size for a safe area `safeHeight` tall against the standard
  // height: the full 1160 × 154 from the standard height on, scaled with its ratio below it.
  static std::pair<int32_t, int32_t> NativeAdSize(float safeHeight, float standardHeight);

  PortPanel();
  ~PortPanel() override;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnStart() override;
  void OnHide() override;
  void OnDestroy() override;

  void CheckSetEndPort(PortType port);
  void HidePanel();
  void UpdateText();
  void SelectIcon(ConPortItem* icon);
  void TabPage(int32_t delta);
  void SwitchView();
  void ShowPortItemBtnClick();

  // --- read-outs ---
  int32_t Page() const { return page; }
  const std::vector<int32_t>& NewPages() const { return NewPage; }
  const std::vector<engine::Ref<PortItem>>& PortItems() const { return portItems; }
  const std::vector<engine::Ref<ConPortItem>>& ConPortItems() const { return conPortItems; }
  PortType SelectedPort() const { return conPortType; }
  float RestingHeight() const { return AnimaHeight; }

  engine::Ref<FuelOilBtn> FuelOilBtn_;  // the fuel counter ("FuelOilBtn" in the template)
  engine::Ref<engine::Button> closeBtn, SetBtn, switchBtn, ShowPortItemBtn, leftBtn, rightBtn, shinDoorBtn;
  engine::Ref<engine::Image> bottom, SetBtnImage, switchIcon, TimeOrLock, mapBg;
  engine::Ref<engine::RectTransform> arrows, arrowsBlue, visitorList, Con, ConList, ContentList, SetBtnIcon, LookAD, InLocation,
      leftTagTips, rightTagTips, StaminaObj, TimeOrLockObj, lookAdIcon, JigsawPuzzleEvent;
  engine::Ref<engine::Text> shinDoorBtnText, PortName, TimeText, visitorText, SetBtnText, LockText, StaminaText, LookADText,
      SetLookADText;
  engine::AnimationCurve showCurve;
  float showAnimDua = 0.4f;
  engine::Ref<engine::VerticalLayoutGroup> ContentVer;
  engine::Ref<engine::GameObject> yun;
  engine::Ref<PortItem> portItem;  // the card template
  std::vector<engine::Ref<engine::RectTransform>> PortPageDic;
  std::vector<std::string> maps;  // the map sprite of each page
  engine::Ref<engine::ScrollRect> portItemScrollRect;
  bool IsSwitch = false;

 private:
  int32_t IconsPerPage() const;
  int32_t LastPage() const;
  void HideStripMarks();
  void ShowPage();
  void SetPageButtons();
  void SetPageTip();
  void UpdateNewIcon();
  void StopNewIconWatch(bool clearFlags);
  engine::Routine UpdataNewIcon();
  engine::Routine UpdateTextNextFrame();
  float CardHeight() const;
  void ScrollListBy(int32_t index);
  void ShowAnim(bool show, std::function<void()> done);
  void RedrawCards();
  template <class T>
  T* Service() const;

  const PortData* portData = nullptr;
  PortType conPortType = PortType::None;
  int32_t page = 0;
  std::vector<int32_t> NewPage;
  int32_t ItemNewIndex = 0;
  float AnimaHeight = 0.0f;
  std::vector<engine::Ref<ConPortItem>> conPortItems;
  std::vector<engine::Ref<PortItem>> portItems;
  bool watching_ = false;
  int32_t watchSerial_ = 0;
  engine::SequencePtr showSeq;
  std::vector<PortType> portTypes;
};

}  // namespace Marovia
