#pragma once
// The building panel: builds a facility on an empty slot or upgrades a built one, paid in coins
// and carried out by an idle build engineer. While it is open the game is paused, the HUD and the
// visitors' services wait, the ship cover takes the taps and every option view follows its mode.
// Closing always ends in mode None and restores all that opening changed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/routine/TaskHost.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/ui/UIPanel.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/state/DIYMode.h"
#include "ui/building/BuildingAttributes.h"

namespace engine {
class Button;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class BuildOrUpLevelView;
class Building;
class DIYDesItem;
class DiamondBtn;
class EmployeeAttributesView;
class GamePauseView;
class MergeAttributesView;
class MergeUnlockKeyBtn;
class MoneyBtn;
struct BuildingConfig;
struct BuildingUpgradeInfo;

class DiyPanel : public Vosk::UIPanel {
  SYS_TYPE(DiyPanel, "Marovia.DiyPanel", Vosk::UIPanel)
 public:
  // The pause, zoom and camera lock owner.
  static constexpr const char* LockId = "DiyPanel";
  // Close-all presses back at most this often.
  static constexpr int32_t MaxBackSteps = 10;

  DiyPanel();
  ~DiyPanel() override;

  // The building tab's requirement card.
  engine::Ref<BuildOrUpLevelView> _buildOrUpLevelView;
  // The attribute box with its tab column, the tabs' buttons, selection marks and sections.
  engine::Ref<engine::RectTransform> BuildingAttributesRect;
  engine::Ref<engine::RectTransform> buildingAttributesBtns;
  engine::Ref<engine::Button> buildingAttBtn;
  engine::Ref<engine::Button> employeeAttBtn;
  engine::Ref<engine::Button> mergeAttBtn;
  engine::Ref<engine::Transform> buildingBtnSelect;
  engine::Ref<engine::Transform> employeeBtnSelect;
  engine::Ref<engine::Transform> mergeBtnSelect;
  engine::Ref<Marovia::MergeAttributesView> MergeAttributesView;
  // The time-stop banners; the first shows while building or upgrading.
  engine::Ref<GamePauseView> gamePauseView, pauseView;
  engine::Ref<Marovia::EmployeeAttributesView> EmployeeAttributesView;
  engine::Ref<engine::Transform> empBg;
  engine::Ref<engine::Transform> noneBg;
  // Marks: automation available, merge reward claimable.
  engine::Ref<engine::Transform> autoTagTips;
  engine::Ref<engine::Transform> mergeArrTagTip;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Text> buildName;
  // The right-hand column with the coin and diamond counters; it slides in and out.
  engine::Ref<engine::RectTransform> rightObj;
  engine::Ref<MoneyBtn> moneyBtn;
  engine::Ref<DiamondBtn> diamondBtn;
  // The merge-key counter; the panel keeps it hidden.
  engine::Ref<Marovia::MergeUnlockKeyBtn> MergeUnlockKeyBtn;
  // The mission-complete hints by the back button.
  engine::Ref<engine::RectTransform> PopBubleBackTips;
  engine::Ref<engine::RectTransform> TagTips;
  // Decoration mode: its button with the holder and the new-decoration mark, the way back to the
  // upgrade view, the input blocker and the style strip with its cards.
  engine::Ref<engine::Button> DiyBtn;
  engine::Ref<engine::RectTransform> DiyBtnObj;
  engine::Ref<engine::Transform> diyTips;
  engine::Ref<engine::RectTransform> BackUpGradeBtn;
  engine::Ref<engine::Transform> bottomMask;
  engine::Ref<engine::RectTransform> DIYDes;
  // The strip's card row layout and its fitter, switched on whenever the strip may be shown.
  engine::Ref<engine::HorizontalLayoutGroup> _horizontal;
  engine::Ref<engine::ContentSizeFitter> _sizeFitter;
  std::vector<engine::Ref<DIYDesItem>> dIYDesItems;
  // The camera lock while one decoration point is zoomed on.
  static constexpr const char* Lock_FocusDIYItem = "FocusDIYItem";
  // Anchored y of the sliding holders on and off screen.
  static constexpr float HolderShownY = 130.0f;
  static constexpr float BackBtnHiddenY = -281.5f;
  static constexpr float DiyBtnHiddenY = -287.0f;
  static constexpr float StripShownY = 71.0f;
  static constexpr float StripHiddenY = -341.0f;
  // Anchored x of the right column when shown (it hides at its own width).
  static constexpr float RightShownX = -30.0f;
  // The duration of every slide and pop of the panel.
  static constexpr float TweenTime = 0.3f;

  // A mission completed while the panel is open: both hints pop in.
  void BackBtnRefreshByMission();

  void Invoke(int32_t msgID, const sys::Args& args) override;
  // The counters' icons (targets of flying coins and diamonds); null for other ids.
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;
  void Show(const sys::Args& args) override;
  void OnHide() override;

  // The build button, reached once the requirements are met.
  void OnBuildBtnClick();
  // One step back: Build and Upgrade close the panel.
  void OnBackBtnClick();
  // Presses back until closed; `then` runs only when the panel did close.
  void SetSailHideDiyPanel(const std::function<void()>& then);

  // A currency changed: the shown cost is recoloured.
  void RefreshExpAndCoin(MaroviaCommon::PropertyType type, MaroviaCommon::PropertyChange change);

  // Tells the scene the mode: the option views, every deck's lock areas and the held building's
  // staff buttons follow it.
  void RefreshBuildingOptionView(DIYMode mode);

  // Decoration mode: in from the upgrade view, the style strip of one point, a style shown.
  void DiyBtnOnClick();
  void EnterDIY(int32_t bId);
  void UpGradeBtnOnClick();
  void SelectDIYItem(MaroviaCommon::BuildingType type, const std::string& customId, const std::string& diyName);
  void RefreshDIYItem(int32_t order, bool save);
  void DIYItemDesShow(const std::string& customId, int32_t order);

  // Selects a tab; the staff and merge sections are filled when theirs is chosen.
  void BuildingAttributesClick(BuildingAttributes tab);
  // The merge tab button: only once every non-manager staff slot is hired and a board exists.
  void RefreshMergeAttributesView();
  // The merge mark: shown exactly when a reward of the board can be claimed.
  void RefreshMergeTagTipTran();
  // true slides the right column in, false out.
  void HideRightObj(bool show);

  DIYMode Mode() const { return _diyMode; }
  BuildingAttributes Tab() const { return _tab; }
  // The attribute box's x on and off screen, and where the last slide-in took it.
  float AttributesShownX() const { return _BuildingAttributesRectEndX; }
  float AttributesHiddenX() const { return _BuildingAttributesRectStartX; }
  float AttributesSlideEndX() const { return _slideEndX; }
  bool RightColumnSlides() const { return static_cast<bool>(tween); }
  const std::string& DIYCustomId() const { return _diyCustomId; }
  int32_t PreviewDiyId() const { return _previewDiyId; }
  int32_t SelectDiyId() const { return _selectDiyId; }
  const std::string& FocusDIYItemId() const { return _curFocusDIYItemId; }
  bool EnterDIYPageMoving() const { return _enterDIYPageMoving; }
  int32_t BId() const { return _bId; }
  Building* UpgradeBuilding() const { return _upgradeBuilding; }
  bool IsOpen() const { return _open; }

 private:
  void EnterBuild(int32_t bId, BuildingUpgradeEntrance entrance);
  void EnterUpgrade(int32_t bId, BuildingUpgradeEntrance entrance);
  engine::Task<void> LoadPreview(int32_t bId);
  engine::Task<void> BuyBuilding(const BuildingConfig* config, BigNum cost);
  void OnUpgradeBtnClick();
  // True when the cost can be paid; otherwise the shortage pop-up shows what is missing.
  bool CanPay(const BigNum& cost);
  void HandleOtherBuildSpeedUp();
  // The staff panel for hiring or upgrading one employee of the held building.
  void OpenEmployee(int32_t employeeId);
  void CachePreviewBuilding();
  void HideDiyPanel();
  void BackFromDIYSelect();
  void EnterFocusDIYItem(const std::string& customId);
  void ExitFocusDIYItem();
  void RefreshUpgradeInfo();
  // Moves the camera to the held building (its centre, or its option view's point).
  void UpgradeBuildingFocus(bool focusCenter, std::function<void()> completion);
  void SlideY(engine::RectTransform* holder, float y, std::function<void()> done = nullptr);
  void SetTitle();
  void SetImageState(bool isUp);
  // Slides the attribute box and the decoration button in; `completion` runs when both arrived.
  void ShowAnima(std::function<void()> completion);
  void AdaptiveSafeArea();
  void EnableStripLayout();
  void BindButtons();
  // Analytics of a counter's tap while the shown cost cannot be paid.
  void ReportShortTap(const char* buttonId);
  bool StaffTabAvailable(bool needDIY) const;
  // The tutorial steps that wait for the panel's camera moves and slide-ins.
  void HandleBuildTutorial();

  int32_t _bId = -1;
  BuildingUpgradeEntrance _entrance = BuildingUpgradeEntrance::None;
  DIYMode _diyMode = DIYMode::Upgrade;
  Building* _upgradeBuilding = nullptr;
  Building* _previewBuilding = nullptr;
  const BuildingUpgradeInfo* _upgradeInfo = nullptr;
  bool _clickBuy = false;
  bool _open = false;
  // Decoration state: the point of the open strip, the style in use when it opened, the style
  // last saved, the style on show and the save flag of the last shown one.
  std::string _buildID;  // the building id as text, for the style-change event
  std::string _diyCustomId;
  int32_t _diyID = 0;
  int32_t _selectDiyId = 0;
  int32_t _previewDiyId = 0;
  bool _isDIYSave = true;
  std::string _curFocusDIYItemId;
  bool _enterDIYPageMoving = false;
  BuildingAttributes _tab = BuildingAttributes::BuildingAttributes;
  bool _staffTabReady = false;
  bool _boundButtons = false;
  bool _safeAreaDone = false;
  float _BuildingAttributesRectStartX = 0.0f;
  float _BuildingAttributesRectEndX = 0.0f;
  float _slideEndX = 0.0f;
  float safeLeft = 0.0f;
  engine::TweenPtr tween;
  engine::SequencePtr sequence;
  engine::TaskHost tasks_;
};

}  // namespace Marovia
