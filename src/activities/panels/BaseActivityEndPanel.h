#pragma once
// The end pop-up of a limited-time activity, shown with [ActivityDetailSaveData] once its time is
// over. Its state is fixed when shown: props left (an Enter button, so they can still be used),
// rewards waiting (the list and a claim button), or nothing left (an ok button). A claim grants
// the rewards with the activity's reason, reports the claim, and queues the reward pop-up (and
// the new-role pop-up for a special visitor) first; it is taken once per opening. Closing the
// pop-up in any way ends the activity, which drops it when nothing is owed and no prop is left.
#include <memory>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Marovia {

class CommonModuleManager;
struct ActivityDetailSaveData;
struct GetRewardInfo;
struct RewardInfo;

// One reward of the end pop-up's list.
class ActivityEndRewardItem : public engine::MonoBehaviour {
  SYS_TYPE(ActivityEndRewardItem, "Marovia.ActivityEndRewardItem", engine::MonoBehaviour)
 public:
  engine::Ref<engine::GameObject> starCon;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> numText;
  void Init(CommonModuleManager* commonModule, const RewardInfo& rewardInfo);
};

class BaseActivityEndPanel : public CommonPopUpPanel {
  SYS_TYPE(BaseActivityEndPanel, "Marovia.BaseActivityEndPanel", CommonPopUpPanel)
 public:
  enum class ActivityEndState : int32_t { ToBeClaimed = 0, UnuseProp = 1, Close = 2 };

  BaseActivityEndPanel();
  ~BaseActivityEndPanel() override;

  engine::Ref<engine::Text> endText, stateText, detailText, propNumText;
  engine::Ref<engine::Button> closeBtn, enterBtn, okBtn, claimBtn;
  engine::Ref<engine::ScrollRect> toBeClaimedScrollRect;
  engine::Ref<engine::RectTransform> toBeClaimedContent;
  engine::Ref<engine::GameObject> rewardItemObj, remainingPropsCon;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void InitUI();
  void OnHide() override;
  void OnClaimBtnClick();
  void OnEnterBtnClick();
  void OnCloseBtnClick();

  ActivityEndState EndState() const { return _endState; }
  const std::shared_ptr<GetRewardInfo>& RewardSummary() const { return _getRewardInfo; }

  // The gain reason of an activity's rewards.
  static MaroviaCommon::AddPropertyType RewardReason(MaroviaCommon::ActivityId id);

  static void DeclareFields(engine::FieldList<BaseActivityEndPanel>& f);

 private:
  void Close();
  CommonModuleManager* _commonModule = nullptr;
  std::shared_ptr<ActivityDetailSaveData> _activityData;
  ActivityEndState _endState = ActivityEndState::Close;
  std::shared_ptr<GetRewardInfo> _getRewardInfo;
  bool _claimed = false;
};

}  // namespace Marovia
