/*
 * Declares the row and its reward view as components whose widgets are linked by name and whose
 * content comes from a shared mission record. Init has to come first: the other methods work on
 * the record, config row and flags it stores, and most do nothing without a record. The bar's
 * width is always worked out from the constants and progressW together.
 */
#pragma once
// One row of the mission panel: order label, title, description, bar or remaining build time,
// rewards, lock condition and the state button that claims a finished mission or leads to where
// an unfinished one is done. `MissionRewardItem` shows one reward of the row.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"
#include "progression/missions/MissionItemInfo.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MissionManager;

// Selects the sprite and the amount field in MissionRewardItem::Init. The display order is set
// separately in MissionItem::InitRewardItems.
SYS_ENUM(MissionRewardType, int32_t,
  CoinReward = 0,
  DiamondReward = 1,
  ExpReward = 2,
  InvestReward = 3,
  CertificateReward = 4,
  RoleShred = 5,
  Visitor = 6
)

class MissionRewardItem : public Vosk::MonoBase {
  SYS_TYPE(MissionRewardItem, "Marovia.MissionRewardItem", Vosk::MonoBase)
 public:
  // Defined in the source file, where the widget types only declared above are complete.
  ~MissionRewardItem() override;
  std::type_index LifeScopeType() const override;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> numText;
  // Shown for role shards and visitors only.
  engine::Ref<engine::GameObject> starCon;
  void Init(const MissionItemInfo& info, MissionRewardType missionRewardType);
};

class MissionItem : public Vosk::MonoBase {
  SYS_TYPE(MissionItem, "Marovia.MissionItem", Vosk::MonoBase)
 public:
  // Bar widths at no progress and at full progress; the span between them is 503, the value of
  // progressW. Change the three together.
  static constexpr float progressMin = 14.0f;
  static constexpr float progressMax = 517.0f;
  // Added to the text width when the countdown box is sized.
  static constexpr float CountDownPadding = 3.0f;
  static constexpr float ProgressAnimDua = 0.4f;

  ~MissionItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> orderNum;
  engine::Ref<engine::Text> totalTime;
  engine::Ref<engine::GameObject> timeBg;
  // This and unLockCon are opposites: exactly one of them is switched on by Init.
  engine::Ref<engine::GameObject> lockCon;
  engine::Ref<engine::GameObject> unLockCon;
  engine::Ref<engine::Text> unLockDes;
  engine::Ref<engine::Image> cardBg;
  engine::Ref<engine::Image> iconBg;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> tagTip;
  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::Text> ItemText;
  engine::Ref<engine::GameObject> giftIcon;
  engine::Ref<engine::GameObject> speedUpCon;
  engine::Ref<engine::GameObject> tips;
  engine::Ref<engine::Text> missionDes;
  engine::Ref<engine::Text> progressTxt;
  engine::Ref<engine::GameObject> countDownIcon;
  // Resized to fit progressTxt and, when shown, countDownIcon.
  engine::Ref<engine::RectTransform> countDownCon;
  engine::Ref<engine::Button> ItemBtn;
  engine::Ref<engine::Image> ItemBtnImage;
  engine::Ref<engine::GameObject> completeCon;
  engine::Ref<engine::GameObject> proCon;
  engine::Ref<engine::GameObject> ItemBtnCon;
  engine::Ref<engine::CanvasGroup> dardCon;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::RectTransform> missionSlider;
  // The four reward slots, filled from reward0 upwards; unused ones are hidden.
  engine::Ref<MissionRewardItem> reward0;
  engine::Ref<MissionRewardItem> reward1;
  engine::Ref<MissionRewardItem> reward2;
  engine::Ref<MissionRewardItem> reward3;

  void Init(std::shared_ptr<MissionItemInfo> info);
  void PlayProgressAnim();
  engine::Ref<engine::RectTransform> ItemBtnRect() const;
  void ItemBtnClick();
  void DescribeUI();
  // Returns the width for the last progress and leaves the bar itself unchanged.
  float SetProgress();
  void InitRewardItems();
  void HandleNotStarted();
  void HandleUnderWay();
  void HidePanel();

  // Null before the first Init. The row shares ownership, so the pointer is good only while the
  // row or another owner keeps the record.
  const MissionItemInfo* Info() const { return _info.get(); }
  bool IsComplete() const { return isComplete; }
  float BarWidth() const;

 private:
  void Resolve();
  void SetBarWidth(float width);

  // Shared with the mission code, so changes made there show up here at the next refresh.
  std::shared_ptr<MissionItemInfo> _info;
  // Taken from the record and owned by the tables, so it is never freed here.
  const MissionConfig* _missionConfig = nullptr;
  // Set by Init from the manager, not from the record's item state.
  bool isComplete = false;
  float progressW = 503.0f;
  MissionManager* _missions = nullptr;
  AssetsManager* _assets = nullptr;
};

}  // namespace Marovia
