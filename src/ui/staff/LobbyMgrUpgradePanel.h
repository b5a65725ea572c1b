#pragma once
// The lobby-manager upgrade pop-up of one deck: for an owned manager its level, the storage now
// and at the next level and the upgrade price (coloured by what the player holds); for a timed
// manager (advert or trial) the seconds left and only the OK button.
#include <cstdint>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovia {

class DiamondBtn;
class ServiceCenterBase;
struct LobbyManagerConfig;
struct LobbyMgrSaveData;

class LobbyMgrUpgradePanel : public CommonPopUpPanel {
  SYS_TYPE(LobbyMgrUpgradePanel, "Marovia.LobbyMgrUpgradePanel", CommonPopUpPanel)
 public:
  static constexpr float TrailDetailConW = 573.0f;
  static constexpr float UpgradeDetailConW = 604.0f;
  static constexpr const char* WarningColor = "FF6262";

  ~LobbyMgrUpgradePanel() override;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void OnUpgradeBtnClick();
  void RefreshUI();
  void SetResText();
  bool IsTrial() const { return isTrial; }
  bool PriceWarns() const { return priceWarns_; }

  engine::Ref<engine::RectTransform> resCon;
  engine::Ref<engine::RectTransform> detailCon;
  engine::Ref<engine::RectTransform> storageIcon;
  engine::Ref<engine::RectTransform> nextCon;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> trailText;
  engine::Ref<engine::Text> curStorageText;
  engine::Ref<engine::Text> nextStorageText;
  engine::Ref<engine::Text> payNumText;
  engine::Ref<engine::Text> ownCerText;
  engine::Ref<engine::Button> trialOkBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> upgradeBtn;
  engine::Ref<engine::Button> maxLvBtn;
  engine::Ref<engine::RectTransform> upgradeDetailCon;
  engine::Ref<engine::RectTransform> upgradeArrow;
  engine::Ref<engine::RectTransform> effecLight;
  engine::Ref<DiamondBtn> diamondBtn;

 private:
  void Close();
  void UpLevelAnima();
  std::string LockId() const;

  LobbyMgrSaveData* record = nullptr;
  const LobbyManagerConfig* config = nullptr;
  ServiceCenterBase* center = nullptr;
  bool isTrial = false;
  bool paused_ = false;
  bool listening_ = false;
  bool priceWarns_ = false;
  engine::SequencePtr upLevelSeq_;
};

}  // namespace Marovia
