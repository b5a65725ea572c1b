#pragma once
// The building panel: builds a facility on an empty slot or upgrades a built one, paid in coins
// and carried out by an idle build engineer. While it is open the game is paused, the HUD and the
// visitors' services wait, the ship cover takes the taps and every option view follows its mode.
// Closing always ends in mode None and restores all that opening changed.
#include <cstdint>
#include <functional>
#include <string>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/routine/TaskHost.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/ui/UIPanel.h"
#include "game/state/DIYMode.h"

namespace engine {
class RectTransform;
}

namespace Marovia {

class BuildOrUpLevelView;
class Building;
struct BuildingConfig;
struct BuildingUpgradeInfo;

class DiyPanel : public Vosk::UIPanel {
  SYS_TYPE(DiyPanel, "Marovia.DiyPanel", Vosk::UIPanel)
 public:
  // The pause, zoom and camera lock owner.
  static constexpr const char* LockId = "DiyPanel";
  // Close-all presses back at most this often.
  static constexpr int32_t MaxBackSteps = 10;

  ~DiyPanel() override;

  // The building tab's requirement card.
  engine::Ref<BuildOrUpLevelView> _buildOrUpLevelView;
  // The mission-complete hints by the back button.
  engine::Ref<engine::RectTransform> PopBubleBackTips;
  engine::Ref<engine::RectTransform> TagTips;
  // The duration of every slide and pop of the panel.
  static constexpr float TweenTime = 0.3f;

  // A mission completed while the panel is open: both hints pop in.
  void BackBtnRefreshByMission();

  void Invoke(int32_t msgID, const sys::Args& args) override;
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

  DIYMode Mode() const { return _diyMode; }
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
  void RefreshBuildingOptionView(DIYMode mode);
  void CachePreviewBuilding();
  void HideDiyPanel();

  int32_t _bId = -1;
  BuildingUpgradeEntrance _entrance = BuildingUpgradeEntrance::None;
  DIYMode _diyMode = DIYMode::Upgrade;
  Building* _upgradeBuilding = nullptr;
  Building* _previewBuilding = nullptr;
  const BuildingUpgradeInfo* _upgradeInfo = nullptr;
  bool _clickBuy = false;
  bool _open = false;
  engine::TaskHost tasks_;
};

}  // namespace Marovia
