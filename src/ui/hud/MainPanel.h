#pragma once
// The HUD's main panel on the bottom layer: its first show (counters, voyage widgets, deck
// switcher, set-sail button, the launch pop-ups), the single-button rules, the capacity and
// build-engineer counters, the slides of its groups, the voyage start, arrival and settlement, the
// return from away, and the message table through which the rest of the game refreshes it.
#include <map>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"
#include "ui/hud/MainPanelMsg.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class Button;
class GameObject;
class Transform;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class BeginSailView;
class DisembarkCon;
class MissionBtn;
class TaskCardItem;
class DiamondBtn;
class EventBtnControl;
class ExpView;
class FloorSelect;
class FuelOilBtn;
class FirstGiftBtn;
class GiftCon;
class SavingGiftBtn;
class MaroviaSaveModel;
class MoneyBtn;
class ShippingProgressView;
class SpeedUpBtn;

class MainPanel : public Vosk::UIPanel {
  SYS_TYPE(MainPanel, "Marovia.MainPanel", Vosk::UIPanel)
 public:
  static constexpr float UIShowAnimDua = 0.3f;
  static constexpr float LRConPadding = 20.0f;
  static constexpr float TopViewPadding = 21.0f;

  MainPanel();
  ~MainPanel() override;

  // Buttons and marks.
  engine::Ref<engine::Button> capacityBtn;
  engine::Ref<engine::Button> storeBtn;
  engine::Ref<engine::Button> buildEngineerBtn;
  engine::Ref<engine::GameObject> offlineBtn;
  engine::Ref<engine::GameObject> offlineTips;
  engine::Ref<engine::GameObject> residentTips;
  engine::Ref<engine::GameObject> storeTagTips;
  engine::Ref<engine::GameObject> skinBtn;
  engine::Ref<engine::GameObject> socialMediaBtn;
  engine::Ref<engine::GameObject> PortBuildBtn;
  engine::Ref<engine::GameObject> buildEngineerAdd;
  engine::Ref<engine::GameObject> PortBuildBtnTagTips;
  engine::Ref<engine::GameObject> skinMergeBtn;
  engine::Ref<engine::GameObject> christmasEntryBtn;
  engine::Ref<engine::GameObject> PassGiftBtn;  // the growth fund, inside giftBtnsCon
  engine::Ref<engine::GameObject> PassGiftBtnTagTips;
  engine::Ref<engine::GameObject> HalloweenBtn;  // the Halloween pass, inside giftBtnsCon
  engine::Ref<engine::GameObject> HalloweenBtnTagTips;
  engine::Ref<engine::GameObject> TimePassCardBtn;  // the online-time pass, inside giftBtnsCon
  engine::Ref<engine::GameObject> TimePassCardBtnTagTips;
  engine::Ref<engine::GameObject> residentReplaceBtn;
  engine::Ref<engine::GameObject> settingBtn;
  engine::Ref<engine::GameObject> modifierBtn;  // the tester panel's button, shown only with the tester tools
  engine::Ref<engine::GameObject> roleCollectBtn;
  engine::Ref<engine::GameObject> roleCollectTip;
  engine::Ref<engine::GameObject> foueStarRoleCollectTips;
  engine::Ref<engine::GameObject> employeeManagementBtn;
  engine::Ref<engine::GameObject> employeeManagementTips;
  engine::Ref<engine::GameObject> SignDayBtn;
  engine::Ref<engine::GameObject> signTips;
  engine::Ref<engine::GameObject> signDayBtnCon;
  engine::Ref<engine::GameObject> RewardWheelBtn;
  engine::Ref<engine::GameObject> wheelTips;
  engine::Ref<engine::GameObject> rewardWheelBtnCon;
  engine::Ref<engine::GameObject> guestLotteryBtn;
  engine::Ref<engine::GameObject> guestLotteryBtnTips;
  engine::Ref<engine::GameObject> guestLotteryBtnCon;
  // Developer buttons.
  engine::Ref<engine::Button> testBtn1, testBtn2, testBtn3, testBtn4, testBtn5, testBtn7;
  // Texts.
  engine::Ref<engine::Text> capacityText;
  engine::Ref<engine::Text> buildEngineerText;
  engine::Ref<engine::Text> skinMergeBtnText;
  // Containers.
  engine::Ref<engine::RectTransform> giftBtnsCon;
  engine::Ref<engine::RectTransform> activityBtnsCon;
  engine::Ref<engine::GameObject> activityEntryObj;
  // Sliding groups.
  engine::Ref<engine::RectTransform> leftCon;
  engine::Ref<engine::RectTransform> rightCon;
  engine::Ref<engine::RectTransform> topCon;
  engine::Ref<engine::RectTransform> capacityCon;
  engine::Ref<engine::RectTransform> assistBtnsCon;
  engine::Ref<engine::RectTransform> feedBackBtn;
  engine::Ref<engine::RectTransform> beginSailCon;
  engine::Ref<engine::RectTransform> speedUpCon;
  // Widgets.
  engine::Ref<ShippingProgressView> shippingProgressView;
  engine::Ref<SpeedUpBtn> speedUpBtn;
  engine::Ref<ExpView> expView;
  engine::Ref<FuelOilBtn> fuelOilBtn;
  engine::Ref<MoneyBtn> moneyBtn;
  engine::Ref<DiamondBtn> diamondBtn;
  engine::Ref<BeginSailView> beginSailView;
  engine::Ref<FloorSelect> floorSelect;
  engine::Ref<EventBtnControl> eventBtnControl;
  engine::Ref<MissionBtn> missionBtn;
  engine::Ref<TaskCardItem> taskCardItem;
  engine::Ref<DisembarkCon> disembarkCon;
  // The offer entrance bar and the entrances it drives.
  engine::Ref<GiftCon> giftCon;
  engine::Ref<FirstGiftBtn> firstGiftBtn;
  engine::Ref<SavingGiftBtn> savingGiftBtn;
  // Fly targets.
  engine::Ref<engine::Transform> diamondImageIcon;
  engine::Ref<engine::RectTransform> capacityIcon;
  engine::Ref<engine::Transform> capacityPoint;
  engine::Ref<engine::Transform> expTran;
  engine::Ref<engine::Transform> StaminaTran;
  engine::Ref<engine::RectTransform> tutSpeedUpRect;

  // The gift bar's x while the skin-merge button shows beside it.
  static constexpr float GiftConSkinMergeX = -137.0f;

  bool isShowAllUI = true;
  bool IsStatusBarShow() const { return _isStatusBarShow; }

  // The ship level from which the port investment button shows: the level of the first row, in
  // table order, that unlocks it; 0 when none does.
  static int32_t PortBuildUnlockLv(const sys::Dictionary<int32_t, std::shared_ptr<const MaroviaLvInfo>>& rows);

  // Single-button rules.
  void ShowLeftCon();
  void ShowShipSkinBtn();
  void ShowSocialMediaBtn();
  void ShowAssistBtnsCon(bool show);
  void RefreshPortBuildBtn(bool isShow);
  void ShowChristmasEntryBtn();
  // The resident list's button stays once shown; before, it shows once a guest room exists.
  void ShowResidentBtn();
  void ShowResidentTips(bool show);
  void ShowGuestLotteryBtnTips();
  // The sign-in, wheel and guest-lottery entries by their unlock levels, with their marks.
  void CanvasUpdateDailyBtn();
  void ShowSystemItemWithoutCon(MainPanelSystemItem item);
  // The collection book's marks: the four-star one wins over the plain one.
  void RefreshCollectTip(bool allowRedTip);

  // The port investment red dot, told to the port panel as its message 11.
  void ShowPortBuildBtnTagTipsUI();
  // Starts the port-investment guide once the button is unlocked and the guide is not done.
  void SetPortBuildingPos();
  void PortBuildBtnClick();

  // The gift bar: the skin-merge button and its time, the bar's place, and the offer buttons'
  // messages on the first show.
  void RefreshSkinMergeGiftBtnState();
  void RefreshSkinMergeGiftTimeText();
  void RefreshGiftConPos(bool startMergeGift);
  void RefreshGiftCon();
  void RefreshPassGiftBtn();
  void RefreshPassGiftBtnTip();
  // The bar and the entrances at the first show: bound, and the piggy and first-purchase buttons
  // hidden until their messages show them.
  void InitGiftEntrances();
  // Message 111: the piggy button.
  void RefreshSavingDiamond();
  // Message 120: the bar shows when anything was ever under way, and is rebuilt.
  void RefreshGiftBar();
  // Messages 113, 114 and 116 to 119: the sailing-star, endless and daily entrance buttons.
  void RefreshOfferPanelBtn(int32_t msgID);
  // The Halloween and online-time pass buttons: shown while their pass offers itself, with the
  // red dot of a claimable reward.
  void ShowHalloweenBtn();
  void RefreshHalloweenBtnRedPoint();
  void RefreshTimePassCardBtn();
  void RefreshTimePassCardBtnRedPoint();

  // Top-bar counters.
  void RefreshCapacityUI();
  void RefreshBuildEngineerText();

  // The HUD's messages (MainPanelMsg); unknown ids are ignored.
  void Invoke(int32_t msgID, const sys::Args& args) override;
  // The HUD's queries (MainPanelQuery); null for any id without a node.
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;

  // Focus gained or lost; the first event after start only marks that it came.
  void OnApplicationFocus(bool hasFocus) override;
  // After more than 300 s away: a new exit date and the offline pop-ups queued.
  void PopOfflineList();

  // The first show runs once, the first time the panel framework shows the HUD.
  void UpdatePanel() override;
  // A language change: the level view's maximum picture and the voyage view's layout follow.
  void UpdateText() override;
  // Every frame once shown: the offer and shop-advert timers.
  void OnUpdate() override;

  // Whole-HUD modes and groups.
  void ShowAllUI(bool isShow);
  // Hides the HUD's content (while an activity runs) and shows again exactly what was shown.
  void ShowContent(bool show);
  void ShowUpAndDownUI(bool isUp);
  void HideAllPanel();
  void ShowBeginSailCon(bool isShow);
  void ShowSpeedUpCon(bool isShow, bool forceShowBtn);
  void ShowOfflineBtn();
  void RefreshOfflineTips();
  // Voyage start (message 19), arrival (4) and settlement (12).
  void HandleBeginSail();
  void ReachTheWharf();
  void ShowSettlement();
  void ExpViewConAnimation();
  // Message 17: the capacity icon flies from `pos` to the counter, which then counts up by `addValue`.
  void AddCapacityAnim(engine::Vector3 pos, int32_t addValue);
  void OnBeginSailBtnClick();

  // Messages received by id, for the runner's summary.
  const std::map<int32_t, int32_t>& MessageCounts() const { return messageCounts_; }
  bool FirstShown() const { return firstShown_; }

  // Slides the HUD groups in or out.
  void StatusBarAnim(bool isShow);
  void ShowCapacityCon(bool isShow);

 private:
  MaroviaSaveModel* Save() const;
  static void Slide(engine::RectTransform* rect, bool horizontal, float to);
  void FirstShow();
  void AddBtnEvent();
  // Binds a button that only opens its panel.
  template <class Executor>
  void BindOpen(engine::GameObject* button);
  void AddTestBtnEvent();
  int32_t PortUnlockLv() const;
  void ViewInit();
  void SetConDefaultPos();
  void RefreshCoinAndLvUI(MaroviaCommon::PropertyType propertyType, MaroviaCommon::PropertyChange change);
  void OnLevelUp(int32_t lv);
  void OnFuelOilBtnBtnClick();
  void RefreshStoreTagTips();
  bool AtPort() const;
  template <class T>
  T* Find() const;

  std::map<int32_t, int32_t> messageCounts_;
  std::vector<engine::Ref<engine::GameObject>> hiddenContent_;
  engine::TweenerPtr animaExpView;
  engine::TweenerPtr capacityCount_;
  engine::SequencePtr _capacityConSeq;

  bool _isStatusBarShow = true;
  bool _firstFocus = true;
  // A mission was completed while its badge could not show; it shows on the next slide-in.
  bool _missionCompleteCache = false;
  engine::SequencePtr _missionCompleteDelay;
  void OnMissionComplete();
  bool firstShown_ = false;
};

}  // namespace Marovia
