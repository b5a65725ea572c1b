#pragma once
// The guest lottery's board: five halo lamps step round it while the player decides; a draw pays
// its five prizes at once and sends each lamp on a run of four laps and more onto one of them,
// the shred prizes of roles reach their role items, and the next board follows (or, when the draw
// unlocked a role, the panel closes for the reveal). The game and the camera wait while it is open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/module/ModuleMessageTypes.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"
#include "framework/ui/UIPanel.h"
#include "progression/lottery/GuestLotteryRecords.h"
#include "progression/lottery/HorseRaceLamps.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class GuestLotteryManager;

SYS_ENUM(GuestLotteryCellDir, int32_t, TopLeft = 1, TopRight = 2, BottomLeft = 3, BottomRight = 4, Center = 5)
SYS_ENUM(GuestLotteryCellStyle, int32_t, Normal = 0, Selected = 1)
SYS_ENUM(GuestLotteryCellSelectColor, int32_t, Blue = 0, Yellow = 1)
SYS_ENUM(HRLAnimaType, int32_t, None = 0, Start = 1, Speed = 2, End = 3, Reward = 4)

// One cell of the board.
class GuestLotteryCell : public Vosk::MonoBase {
  SYS_TYPE(GuestLotteryCell, "Marovia.GuestLotteryCell", Vosk::MonoBase)
 public:
  ~GuestLotteryCell() override;
  std::type_index LifeScopeType() const override;
  void Init(const std::shared_ptr<GuestLotteryCellInfo>& info);
  // Ignored while the arrival pulse runs.
  void Show(GuestLotteryCellStyle style, GuestLotteryCellSelectColor color, bool pulse);
  void ClearPulse() { _isLightAnima = false; }

  GuestLotteryCellStyle Style() const { return style_; }
  GuestLotteryCellSelectColor Color() const { return color_; }
  bool Pulsing() const { return _isLightAnima; }
  const std::shared_ptr<GuestLotteryCellInfo>& CellInfo() const { return info_; }

  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Image> changeBgImg;
  engine::Ref<engine::Image> resIcon;
  engine::Ref<engine::Image> lightImage;
  engine::Ref<engine::Text> resText;
  engine::Ref<engine::GameObject> changeCon;
  GuestLotteryCellDir Dir = GuestLotteryCellDir::Center;

 private:
  std::shared_ptr<GuestLotteryCellInfo> info_;
  GuestLotteryCellStyle style_ = GuestLotteryCellStyle::Normal;
  GuestLotteryCellSelectColor color_ = GuestLotteryCellSelectColor::Blue;
  bool _isLightAnima = false;
  engine::SequencePtr pulseSeq_;
};

// The shreds of one role beside the board.
class GuestLotteryRoleItem : public Vosk::MonoBase {
  SYS_TYPE(GuestLotteryRoleItem, "Marovia.GuestLotteryRoleItem", Vosk::MonoBase)
 public:
  static constexpr float ProgressBarMinW = 20.0f;
  static constexpr float ProgressBarMaxW = 170.0f;

  ~GuestLotteryRoleItem() override;
  std::type_index LifeScopeType() const override;
  void Init(const std::shared_ptr<GuestLotteryRoleItemInfo>& info);
  void Reset();
  // Counts up to the new shreds, then shows any conversion; the flagged item calls cb at its end.
  void PlayCollectAnim(std::function<void()> cb);
  void PlayShredConversionAnim();
  // The landing of a flying shred: the item dips to 0.8 and back.
  void PlayXingXingAnima();
  float ProgressBarW(float progress) const;
  const std::shared_ptr<GuestLotteryRoleItemInfo>& Info() const { return _info; }

  engine::Ref<engine::Image> roleIcon;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Text> universalShredNumText;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::GameObject> shredLight1;
  engine::Ref<engine::GameObject> shredLight2;
  // Opens the role's four-star details.
  engine::Ref<engine::Button> visitorBtn;

 private:
  void SetProgress(int32_t shreds, float progress);
  void OnVisitorBtn();
  float _progressW = 150.0f;
  std::shared_ptr<GuestLotteryRoleItemInfo> _info;
  std::function<void()> _animCb;
  engine::SequencePtr progressSeq_, conversionSeq_, xingSeq_;
};

class GuestLotteryPanel : public Vosk::UIPanel {
  SYS_TYPE(GuestLotteryPanel, "Marovia.GuestLotteryPanel", Vosk::UIPanel)
 public:
  static constexpr float dTime = 0.05f;

  ~GuestLotteryPanel() override;
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnUpdate() override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;

  void FreeStartGuestLottery();
  void PayStartGuestLottery();
  void HidePanel();
  void OnExplainBtnClick();

  bool StartAnima() const { return StartAnima_; }
  HRLAnimaType AnimaType() const { return HRLAnimaType_; }
  const std::vector<HorseRaceLampData>& Lamps() const { return hrlData; }
  const std::vector<GuestLotteryCell*>& Cells() const { return _cells; }
  const std::vector<GuestLotteryRoleItem*>& RoleItems() const { return _roleItems; }
  // Each lamp's run of the last draw: where it ended (an absolute position, laps included).
  const std::vector<int32_t>& RunEnds() const { return runEnds_; }

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> explainBtn;
  engine::Ref<engine::Button> ExplainCloseBtn;
  engine::Ref<engine::Button> PayBtn;
  engine::Ref<engine::Button> FreeBtn;
  engine::Ref<engine::RectTransform> lotteryBgCon;
  engine::Ref<engine::RectTransform> RoleShredCon;
  engine::Ref<engine::GameObject> ExplainView;
  engine::Ref<engine::GameObject> FreeText;
  engine::Ref<engine::GameObject> AdText;
  engine::Ref<engine::Text> DiamondNum;
  engine::Ref<engine::Text> CDText;
  engine::Ref<engine::Text> CueBannerText;
  engine::Ref<engine::RectTransform> roleItemObj;
  // Template of the shred icon that flies from a prize cell to its role item.
  engine::Ref<engine::RectTransform> AnimaIcon;
  static constexpr const char* ic_tourist_sherd_common_s = "ic_tourist_sherd_common_s";
  // Shred icons in flight now.
  int32_t FlyingShreds() const;

 private:
  GuestLotteryManager* Manager() const;
  std::string LockId() const;
  void SetUp();
  void RefreshDiamondNum();
  void RefreshDiamondBtnImage();
  void RefreshFreeUI();
  void RefreshFreeBtnImage();
  void UpdateBtn(bool hasAd);
  void InitLampAnima();
  void SetIdleHaloPos(int32_t index);
  void SetRunHaloPos(int32_t index, bool arrived);
  void LotteyReward();
  void GuestLotteryAnima();
  void EndOfRun();
  // GuestLotteryShredFlight.cpp: one shred's rise, flight and landing; false when it has no role
  // item to fly to.
  bool FlyShred(GuestLotteryCell* cell, int32_t expected);
  engine::RectTransform* TakeFlyingIcon();
  void KillFlights();
  void RefreshBtnUI();
  void SetButtonSprite(engine::Button* btn, const std::string& name, bool enabled);
  int32_t StartFreeCount() const;
  GuestLotteryCell* CellAt(int32_t index) const;

  GuestLotteryPrizeData* _prizeData = nullptr;
  std::vector<GuestLotteryCell*> _cells;
  std::vector<GuestLotteryRoleItem*> _roleItems;
  NewRoleInfoList _rewardNewRoleInfos;
  std::vector<HorseRaceLampData> hrlData;
  std::vector<int32_t> runEnds_;
  HRLAnimaType HRLAnimaType_ = HRLAnimaType::None;
  bool StartAnima_ = false;
  int32_t _endAnimaCount = 0;
  int32_t diamondNum = 0;
  int32_t flights_ = 0;
  bool paused_ = false;
  std::vector<engine::SequencePtr> runs_;
  engine::SequencePtr endSeq_;
  std::vector<engine::Ref<engine::RectTransform>> _iconPool;
  std::vector<engine::SequencePtr> flightSeqs_;
};

}  // namespace Marovia
