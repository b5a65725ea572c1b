#pragma once
// The port screen laid over a port placed at the wharf: the build progress in per cent, the
// building rows with their reward boxes, the pay offer over a chosen slot, the build timer, the
// investment buttons and the way back to the ship. While it is open the port building manager's
// `IsPortBuilding` holds the voyage and the pop-up queue; the panel pauses only the camera.
#include <cstdint>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "data/config/records/KeyEnums.h"
#include "data/config/records/PortConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class InvestBtnCon;
class PortBuildingManager;
class MaroviaSaveModel;
class AssetsManager;
class WhartCtrl;
struct PortData;
struct PortInvestDate;

class PortBuildingPanel : public Vosk::UIPanel {
  SYS_TYPE(PortBuildingPanel, "Marovia.PortBuildingPanel", Vosk::UIPanel)
 public:
  // The camera lock owner.
  static constexpr const char* LockId = "PortBuildingPanel";
  static constexpr float UIShowAnimDua = 0.3f;
  static constexpr float PercentDua = 0.4f;
  static constexpr int32_t maxLevel = 5;

  // What a building row shows.
  struct BuildRow {
    std::string name;
    std::string background = "bg_port_invest_information_build_bar_normal";
    std::string box = "img_collected_progress_chest_small_locked";
    bool redDot = false;
    bool shine = false;
    std::string nameColor = "#614220";
  };

  ~PortBuildingPanel() override;

  // [port type]
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;
  void OnStart() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  std::any InvokeReturn(int32_t msgID, const sys::Args& args) override;

  void OnBackBtnClick();
  void OnPayBtnClick();
  void OnCloseBtnClick();
  void OnInvestConBtnClick();
  void OnBuildTimeBtnClick();
  void OnPortBuildBtnClick();
  void OnInvestBtnClick();
  // The reward box of row i, the building of slot i + 2.
  void OnBoxClick(int32_t i);

  // "{0}h", "{0}m", "{0}s" joined: 3660 gives 1h1m, 0 an empty text.
  static std::string DurationText(int32_t seconds);

  engine::Ref<engine::GameObject> backBtn, payBtn, closeBtn, InvestBtn, InvestConBtn, buildTimeBtn, PortBuildBtn;
  engine::Ref<engine::GameObject> InvestRedTip, PortBuildBtnTagTips, RawardInfo;
  engine::Ref<engine::Text> buildCanPrice, buildCanTime, InvestConTime, InvestCoin, CountDownText, ProCpinText,
      desText, StartPortName, buildTime, numText;
  engine::Ref<engine::Transform> buildingIcon, coinIcon, diamondIcon;
  // The investment-point counter; a tap opens the shop on its page.
  engine::Ref<Marovia::InvestBtnCon> InvestBtnCon;
  // One entry per building row (slot i + 2): the row's background and name, the reward-box button,
  // its image and its red dot. Rows the port has no building for stay hidden.
  std::vector<engine::Ref<engine::Image>> buildBgs, gifboxBtns;
  std::vector<engine::Ref<engine::Text>> buildNames;
  std::vector<engine::Ref<engine::GameObject>> buildItemBtns, BoxTagTips;

  // --- state the panel shows, read by tests and the runner ---
  PortType PortTypeShown() const { return _portType; }
  int32_t Level() const { return level; }
  const PortInfo& OfferedInfo() const { return portInfo; }
  bool IsOfferShown() const { return _offerShown; }
  bool IsAnimaEnd() const { return isAnimaEnd; }
  bool BuildState() const { return buildState; }
  const std::vector<BuildRow>& Rows() const { return _rows; }
  const std::string& PercentText() const { return _percentText; }
  const std::string& TipIcon() const { return _tipIcon; }
  const BigNum& RewardShown() const { return Reward; }

 private:
  void ResolveCollaborators();
  const PortData* Port() const;
  PortInvestDate* Invest() const;
  int32_t PortLevel() const;
  bool BuildRuns() const;
  // The completed share in quarters: level − 1, one less while a build runs.
  int32_t DoneSteps() const;
  void SetPercent(int32_t value);

  void UpdateInvestBtns();
  void ShowInvestTime(const std::string& text);
  void RefreshRows();
  // Puts _rows on the row objects.
  void ShowRows();
  void ShowPayOffer(engine::Transform* slot, int32_t buildId);
  void ShowOffer();
  void HideOffer();
  void ShowFinishedBuild();
  void LeavePort();
  void FlyCoins(engine::Transform* from, int32_t goodsType);
  void ShowRewardTip(engine::Transform* at);
  void StopTweens();

  PortType _portType = PortType::None;
  int32_t level = 1;
  float initPortLevel = 1.0f;
  float EndPortLevel = 1.0f;
  PortInfo portInfo;
  BigNum Reward;
  bool isAnimaEnd = false;
  bool buildState = false;
  bool _offerShown = false;
  bool _leaving = false;
  std::vector<BuildRow> _rows;
  std::string _percentText;
  std::string _tipIcon;
  engine::TweenerPtr _percentTween, _tipTween, _openTween;

  PortBuildingManager* _manager = nullptr;
  MaroviaSaveModel* _save = nullptr;
  AssetsManager* _assets = nullptr;
};

}  // namespace Marovia
