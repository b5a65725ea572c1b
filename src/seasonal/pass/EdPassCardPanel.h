#pragma once
// The level pass panel: the level reached and the experience towards the next one, the season's
// countdown, one column per level with its free and premium rows, a claim-all button and the
// buttons of the level purchase and premium card pop-ups. Reads and changes the pass only through
// its model and system. Built afresh at each opening (it closes destroyed); it opens and closes
// without sliding its top and bottom parts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/SeasonalConfigRecords.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "seasonal/pass/EdPassCardModelManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class EdPassCardSysManager;

// The icon of a level pass reward; null for kinds without one. `head`: a visitor shows its head
// (pop-up items) rather than nothing (a slot shows the visitor's figure instead).
std::shared_ptr<engine::Sprite> EdPassRewardIcon(AssetsManager* assets, const RewardConfigInfo& reward, bool head);
// Whether the icon table names an icon for the kind (the others leave an item's places as they are).
bool EdPassHasIcon(MaroviaCommon::GoodsType type);

SYS_ENUM(GrowthRewardType, int32_t, None = 0, HighSimple = 1, HighDouble = 2, HighManager = 3)

// One reward slot of a column: a row's icons and amounts with its lock, claimed and claimable marks.
class ItemGrowthReward : public engine::MonoBehaviour {
 public:
  static constexpr float ClaimedTint = 0.690196f;
  ~ItemGrowthReward() override;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> lockGo;
  engine::Ref<engine::GameObject> doneGo;
  engine::Ref<engine::GameObject> giftGo;
  engine::Ref<engine::Image> bgImg;
  std::shared_ptr<engine::Sprite> lockBgSp, unlockBgSp;
  std::vector<engine::Ref<engine::Image>> goodImgs;
  std::vector<engine::Ref<engine::Text>> goodTexts;
  std::vector<engine::Ref<engine::GameObject>> lightOrStartObj;
  // Stands for the visitor figure of a row that gives a visitor.
  engine::Ref<engine::GameObject> skeletonGraphic;
  GrowthRewardType rewardType = GrowthRewardType::None;

  void SetInfo(AssetsManager* assets, const std::vector<RewardConfigInfo>& rewards, std::function<void()> onClick);
  void UpReceivedState(bool locked, bool claimed);
  // The visitor whose figure the slot shows (None when it shows none).
  MaroviaCommon::RoleType ShownVisitor() const { return _visitor; }

 private:
  MaroviaCommon::RoleType _visitor = MaroviaCommon::RoleType::None;
};

// One column: a level with its free slot and the premium slot the row's shape picks.
class EdPassRewardItem : public engine::MonoBehaviour {
 public:
  ~EdPassRewardItem() override;

  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::Image> flagImg;
  std::vector<std::shared_ptr<engine::Sprite>> flagSps;  // 0 not reached, 1 reached
  engine::Ref<ItemGrowthReward> noneReward;
  engine::Ref<ItemGrowthReward> highSimpleReward;
  engine::Ref<ItemGrowthReward> highDoubleReward;
  engine::Ref<ItemGrowthReward> highManagerReward;

  // `onClick` hears (column, slot, level, premium).
  using ClickAction = std::function<void(EdPassRewardItem*, ItemGrowthReward*, int32_t, bool)>;
  void SetInfo(AssetsManager* assets, int32_t curLevel, int32_t level, const RewardConfigInfos* free,
               const RewardConfigInfos* vip, ClickAction onClick);
  void RefreshReceivedState(int32_t curLevel, bool isVip, bool freeClaimed, bool vipClaimed);
  // The premium slot shown: double, else manager, else simple.
  ItemGrowthReward* ShownHighSlot() const;
  int32_t Level() const { return _level; }

 private:
  int32_t _level = 0;
};

class EdPassCardPanel : public Vosk::UIPanel {
  SYS_TYPE(EdPassCardPanel, "Marovia.EdPassCardPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "EdPassCardPanel";
  static constexpr float PopTime = 0.3f;
  static constexpr float PopShowTime = 3.0f;
  static constexpr float ColumnStep = 310.0f;
  static constexpr float ScrollSeconds = 0.5f;

  ~EdPassCardPanel() override;

  engine::Ref<engine::Text> leftLvText;
  engine::Ref<engine::Text> rightLvText;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::Text> cutTimeDownText;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> getExpBtn;
  engine::Ref<engine::Button> buyLevelBtn;
  engine::Ref<engine::Button> buyHighBtn;
  engine::Ref<engine::Button> getAllBtn;
  engine::Ref<engine::GameObject> highLockGo;
  engine::Ref<engine::Image> progressImg;
  engine::Ref<engine::ScrollRect> _scrollReward;
  engine::Ref<engine::RectTransform> scrollViewRt;
  engine::Ref<engine::RectTransform> scrollViewContent;
  engine::Ref<EdPassRewardItem> edPassRewardItem;
  engine::Ref<engine::RectTransform> bigProgress;
  engine::Ref<engine::Image> bigProgressFillImg;
  engine::Ref<engine::RectTransform> targetLine;
  engine::Ref<engine::GameObject> DetailPop;
  engine::Ref<engine::Text> DetailPopText;
  // The parts that slide in from above and below at the opening and back out at the close.
  engine::Ref<engine::RectTransform> topPanel;
  engine::Ref<engine::RectTransform> bottomPanel;
  engine::AnimationCurve showCurve;
  float showAnimDua = 0.3f;

  void Show(const sys::Args& args) override;
  void UpdatePanel() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  static void DeclareFields(engine::FieldList<EdPassCardPanel>& f);

  // The level view: levels, the experience bar, the premium lock, every column's marks, the
  // claim-all button.
  void UpGrowthViewInfo();
  // After a claim-all or a level purchase.
  void OnBuyLevelAction();
  void RefreshBgProgress();
  // 0: the model's next level to show.
  void SkipToRewardItem(int32_t skipLv);
  void OnClickGetAll();
  void ShowDetailPop(ItemGrowthReward* slot, const std::string& text);
  void Close(std::function<void()> cb = nullptr);
  // True from the start of the opening until the slide-in ends, and again from the close on.
  bool IsHidePanel() const { return _isHidePanel; }

  EdPassRewardItem* Column(int32_t level) const;
  const std::string& DetailText() const { return _detailText; }
  // The tip text a claim's outcome shows; empty for a success.
  static std::string OutcomeTip(GetResType answer);

 private:
  void InitListView();
  void OnColumnClick(EdPassRewardItem* column, ItemGrowthReward* slot, int32_t level, bool isHigh);
  void RefreshColumn(EdPassRewardItem* column);
  void HideDetailPop();
  void BuildSlide();
  void OnSlideIn();
  void OnSlideOut(std::function<void()> cb);

  EdPassCardModelManager* _model = nullptr;
  EdPassCardSysManager* _sys = nullptr;
  AssetsManager* _assets = nullptr;
  std::function<void()> _levelUpAction;
  std::vector<engine::Ref<EdPassRewardItem>> _cacheItem;
  bool _isHidePanel = true;
  std::string _detailText;
  engine::SequencePtr _detailSeq;
  engine::SequencePtr _scrollSeq;
  engine::SequencePtr _slideSeq;
  std::function<void()> _closeCb;
};

}  // namespace Marovia
