#pragma once
// The tester panel: two pages of tool buttons that grant resources, raise the ship, buildings and
// staff to their top levels, unlock floors, staff, roles and collections, board one visitor of
// every role, reset the wheel and the sign-in, drive the limited-time activities, switch the game
// speed, clear all data, and open the snapshot, content-pack and online-parameter views. Every
// option button shows its flag on its child at index 1; the settings record is saved after each
// change and again when the panel hides. Reachable only while the tester tools are on.
//
// Template fields: those of CommonPopUpPanel, "closeBtn", every tool button by its name (see
// ToolButtonNames), the inputs "minDisMovedInput", "ChristmasInputField", "MergeKeyInputField",
// "activityDropdown", "scrollViewMask", "pageSliderContent" (the two pages side by side, each as
// wide as the mask; "page1Tab" and "page2Tab" slide the one asked for under the mask), the row "assetPacketBgDownloadOption",
// the views "modifierSavedGameCtrl", "assetPackView", "onlineParamView", the sprites
// "activeTreasureSp", "activeLabSp", "activeRaceSp", "activePuzzleSp".
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MainUIExecutor;
class MaroviaSaveModel;
class ModifierAllSavedView;
class ModifierAssetPackView;
class ModifierExecutor;
class ModifierOnlineParamView;
class ModifierSavedGameCtrl;
struct ModifierInfo;

class ModifierPanel : public CommonPopUpPanel {
  SYS_TYPE(ModifierPanel, "Marovia.ModifierPanel", CommonPopUpPanel)
 public:
  static constexpr int32_t CoinGrant = 999000000;
  static constexpr int32_t DiamondGrant = 9999;
  static constexpr int32_t OilGrant = 9999;
  static constexpr int32_t WaterAndPower = 10000;
  static constexpr int32_t InvestGrant = 1000;
  static constexpr int32_t CertificateGrant = 1000;
  static constexpr int32_t ShredGrant = 9999;
  static constexpr int32_t BottleAndShovelGrant = 9999;
  static constexpr int32_t JigsawFragments = 20;
  static constexpr float VisitorStepSeconds = 0.01f;

  struct ActivityItemInfo {
    std::string Title;
    std::shared_ptr<engine::Sprite> Sp;
    MaroviaCommon::ActivityId ActivityId{};
  };

  ~ModifierPanel() override;

  // The tool buttons the template names, page 1 then page 2.
  static const std::vector<std::string>& ToolButtonNames();
  // Parses a distance the invariant way (white space, sign, point, exponent); 0 for text that
  // does not parse or gives no finite number.
  static float ParseDistance(const std::string& text);
  // The invariant text of a distance (a point whatever the device's language).
  static std::string DistanceText(float value);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> page1Tab;
  engine::Ref<engine::Button> page2Tab;
  engine::Ref<engine::InputField> minDisMovedInput;
  engine::Ref<engine::InputField> ChristmasInputField;
  engine::Ref<engine::InputField> MergeKeyInputField;
  engine::Ref<engine::Dropdown> activityDropdown;
  engine::Ref<engine::RectTransform> scrollViewMask;
  engine::Ref<engine::RectTransform> pageSliderContent;
  engine::Ref<engine::GameObject> assetPacketBgDownloadOption;
  engine::Ref<ModifierSavedGameCtrl> modifierSavedGameCtrl;
  engine::Ref<ModifierAssetPackView> assetPackView;
  engine::Ref<ModifierOnlineParamView> onlineParamView;
  std::shared_ptr<engine::Sprite> activeTreasureSp, activeLabSp, activeRaceSp, activePuzzleSp;

  void ReadFields(const engine::ComponentFields& fields);
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void ViewInit();
  void Page1BtnClick();
  void Page2BtnClick();
  void OnActivityDropdownValueChanged(int32_t index);
  // Slides page 0 or 1 under the mask.
  void ShowPage(int32_t page);

  engine::Button* ToolButton(const std::string& name) const;
  const std::vector<ActivityItemInfo>& ActivityItems() const { return _activityItems; }
  ModifierInfo* Info() const { return _info.get(); }

  // The tools, as their buttons run them.
  void OnCoinBtn();
  void OnExpBtn();
  void OnSpeedBtn(int32_t speed);
  void OnBuildingsMaxLvBtn();
  void OnMaroviaMaxLvBtn();
  void OnEmployeeUnlockBtn();
  void OnEmployeeMaxLvBtn();
  void OnIllustratedUnlockBtn();
  void OnRecruitAllVisitorsBtn();
  void OnChristmasServerBtn();
  void OnClearDataBtn();
  void OnTurntableBtn();
  void OnSignInBtn();

 private:
  void Bind(const std::string& name, void (ModifierPanel::*action)());
  void BindOption(const std::string& name, bool ModifierInfo::*flag);
  void BindSpeed(const std::string& name, int32_t speed);
  void ShowIndicator(const std::string& name, bool on);
  void RefreshIndicators();
  void RefreshChristmasServerText();
  void Save();
  void Close();
  static std::optional<int32_t> WholeNumber(const std::string& text);

  std::map<std::string, engine::Ref<engine::Button>> _buttons;
  std::vector<ActivityItemInfo> _activityItems;
  std::shared_ptr<ModifierInfo> _info;
  ModifierExecutor* _executor = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  MainUIExecutor* _mainUI = nullptr;
  bool _bound = false;
  bool _boarding = false;
};

}  // namespace Marovia
