#pragma once
// The lucky wheel: one slot per row of the current wheel, the day's spins, the draw button with
// its free, advert and cool-down states, and the spin: 30 turns in 6 s landing within the won
// slot, then a second's stand before the prize shows and the panel closes. With one slot left
// the wheel stands on it and the button claims it without turning.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct GetRewardInfo;
struct WheelInfo;
class RewardWheelManager;

// One slot of the wheel.
class RewardItem : public Vosk::MonoBase {
  SYS_TYPE(RewardItem, "Marovia.RewardItem", Vosk::MonoBase)
 public:
  ~RewardItem() override;
  std::type_index LifeScopeType() const override;
  void Init(const WheelInfo& info, int32_t index, int32_t angle);

  engine::Ref<engine::Image> rewardImage;
  engine::Ref<engine::Text> rewardNum;
  engine::Ref<engine::Text> index;
  engine::Ref<engine::GameObject> disAbleImg;
  engine::Ref<engine::GameObject> rewardedImg;

 private:
  int32_t _mineIndex = 0;
};

class RewardWheelPanel : public CommonPopUpPanel {
  SYS_TYPE(RewardWheelPanel, "Marovia.RewardWheelPanel", CommonPopUpPanel)
 public:
  static constexpr const char* CurShowString1 = "<color=#FF6262>{0}</color>/{1}";
  static constexpr const char* CurShowString2 = "{0}/{1}";
  static constexpr float AutoRotateAngle = 5.0f;
  enum class LightState { slow = 0, fast = 1, blink = 2 };

  ~RewardWheelPanel() override;
  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnUpdate() override;
  void OnHide() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;

  void UpdateBtn();
  void UpdateTmpTextContent();
  void OnClickDrawFun();
  void StartTurned(bool watchedAd);
  void HidePanel();

  bool IsStartRotate() const;
  bool IsNeedAutoRota() const { return isNeedAutoRota; }
  float TargetAngle() const { return targetAngels; }
  int32_t ItemRotateAngle() const { return itemRotateAngle; }
  const std::vector<RewardItem*>& Items() const { return items_; }

  float TrunAagels = 360.0f;
  int32_t numberOfTurns = 30;
  float TurnTimes = 6.0f;
  float StandingTime = 1.0f;
  float safeAngle = 8.0f;
  bool isNeedAutoRota = true;
  std::string LightSlow = "LightSlow", LightFast = "LightFast", LightBlink = "LightBlink";
  std::string btn_lucky_wheel_go = "btn_lucky_wheel_go", btn_lucky_wheel_no = "btn_lucky_wheel_no";

  engine::Ref<engine::Text> startText;
  engine::Ref<engine::RectTransform> RotateTableTrans;
  engine::Ref<engine::RectTransform> rewardItemContent;
  engine::Ref<engine::RectTransform> rewardItem;
  engine::Ref<engine::Button> DrawBtn;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Animator> Light;
  engine::Ref<engine::Text> TextTurnNum;
  engine::Ref<engine::Text> adText;
  engine::Ref<engine::GameObject> AdObjTime;
  engine::Ref<engine::GameObject> NoneTimesTips;
  engine::Ref<engine::GameObject> FreeTimeTips;

 private:
  RewardWheelManager* Manager() const;
  std::string LockId() const;
  void BuildSlots();
  void LightAnim(LightState state);
  void SetDrawSprite(const std::string& name);
  void SetWheelAngle(float angle);
  void FinishSpin();

  int32_t _rotateTableNumber = 0;
  int32_t itemRotateAngle = 0;
  float targetAngels = 0.0f;
  bool _isWatchAd = false;
  bool _showRewardImmediately = false;
  bool paused_ = false;
  LightState lightStates = LightState::slow;
  std::shared_ptr<GetRewardInfo> pendingReward_;
  std::vector<RewardItem*> items_;
  engine::SequencePtr rotateSeq_;
};

}  // namespace Marovia
