#pragma once
// The Halloween pass panel: a tag per pass day, the shown day's free and premium cards with the
// marks of online minutes and their bar, the day's grand-prize banner and two fixed grand-prize
// cards, the run's countdown, the premium card's buy button and the rule picture (shown by itself
// at the first opening of a saved game). Reads and changes the pass only through its model and
// system. Built afresh at each opening (it closes destroyed); cards and marks are made anew from
// their hidden templates whenever a day is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/collections/ObjPool.h"
#include "data/config/records/KeyEnums.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "seasonal/halloween/HalloweenSaveData.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Marovia {

class HalloweenModelManager;
class HalloweenPanel;
class HalloweenSysManager;

class HalloweenTag : public engine::MonoBehaviour {
 public:
  ~HalloweenTag() override;
  engine::Ref<engine::GameObject> lockImage;
  engine::Ref<engine::GameObject> tagTips;
  engine::Ref<engine::GameObject> tagSelcet;
  void Init(int32_t day, HalloweenPanel* panel);
  void RefreshUI();
  int32_t Day() const { return _day; }

 private:
  int32_t _day = 0;
  engine::Ref<HalloweenPanel> panel_;
};

class HalloweenRewardItem : public engine::MonoBehaviour {
 public:
  ~HalloweenRewardItem() override;
  engine::Ref<engine::Image> frameImage;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Text> rewardNum;
  engine::Ref<engine::GameObject> lockImage;
  engine::Ref<engine::GameObject> tagTips;
  engine::Ref<engine::GameObject> collectedImage;
  engine::Ref<engine::GameObject> vipLight;
  void Init(int32_t day, int32_t index, HalloweenCardType cardType, bool isSuper, HalloweenPanel* panel);
  void RefreshItem();
  void OnClick();
  RewardState State() const { return _rewardState; }
  float Alpha() const { return _alpha; }
  int32_t GiftBagId() const { return _giftBagId; }

 private:
  int32_t _day = 0, _index = 0, _giftBagId = 0;
  HalloweenCardType _cardType = HalloweenCardType::NormalCard;
  bool _isSuper = false;
  RewardState _rewardState = RewardState::None;
  float _alpha = 1.0f;
  engine::Ref<HalloweenPanel> panel_;
};

class HalloweenTimeProgress : public engine::MonoBehaviour {
 public:
  float progressMax = 115.0f;
  int32_t OnLineTime = 0;
  ~HalloweenTimeProgress() override;
  engine::Ref<engine::Image> markImage;
  engine::Ref<engine::RectTransform> progress;
  engine::Ref<engine::Text> timeNum;
  void Init(int32_t day, int32_t index, bool isMax, HalloweenPanel* panel);
  void SetReached(bool reached);
  void SetProgress(float width);
  bool IsMax() const { return _isMax; }

 private:
  bool _isMax = false;
  engine::Ref<HalloweenPanel> panel_;
};

class HalloweenPanel : public Vosk::UIPanel {
  SYS_TYPE(HalloweenPanel, "Marovia.HalloweenPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "HalloweenPanel";
  ~HalloweenPanel() override;

  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<engine::GameObject> payBtn;
  engine::Ref<engine::GameObject> descBtn;
  engine::Ref<engine::GameObject> ruleImageBtn;  // the rule picture, a button that hides itself
  std::vector<engine::Ref<engine::GameObject>> ruleContents;  // head, role, skin
  engine::Ref<engine::Text> activityTimeText;
  engine::Ref<engine::Text> onlineTimeText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> unlockText;
  engine::Ref<engine::Text> unlockTitleText;
  engine::Ref<engine::Text> dayTitleText;
  engine::Ref<engine::RectTransform> freeContent;
  engine::Ref<engine::RectTransform> timeContent;
  engine::Ref<engine::RectTransform> vipContent;
  engine::Ref<engine::RectTransform> tagBar;
  engine::Ref<HalloweenRewardItem> rewardItem;    // the card template
  engine::Ref<HalloweenTimeProgress> timeItem;    // the mark template
  engine::Ref<engine::GameObject> superRewardCon;
  engine::Ref<HalloweenRewardItem> superRewardFree;
  engine::Ref<HalloweenRewardItem> superRewardVip;
  std::vector<engine::Ref<engine::GameObject>> banners;  // box, role, skin
  engine::Ref<engine::GameObject> unlockView;
  engine::Ref<engine::Image> freeRowIcon;
  engine::Ref<engine::Image> vipRowIcon;
  engine::Ref<engine::ScrollRect> scrollRect;

  void ReadFields(const engine::ComponentFields& f);
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void TagClick(int32_t day);
  void PayClick();
  void ShowRuleImage(int32_t day);
  void RefreshOnLineTime();
  void RefreshTags();
  void Close();

  int32_t CurDay() const { return _curDay; }
  bool IsUnlock() const { return _isUnlock; }
  HalloweenModelManager* Model() const { return model_; }
  HalloweenSysManager* System() const { return sys_; }
  const std::vector<engine::Ref<HalloweenTag>>& Tags() const { return tags; }
  const std::vector<engine::Ref<HalloweenRewardItem>>& NormalCards() const { return normalCards; }
  const std::vector<engine::Ref<HalloweenRewardItem>>& VipCards() const { return vipCards; }
  const std::vector<engine::Ref<HalloweenTimeProgress>>& Marks() const { return timeProgressesList; }

 private:
  void CreateRewardScrollView(int32_t day);
  void CreateTimeProgree(int32_t day);
  void ShowUnlockTextView();
  void ApplyScrollRule();
  void ClearDay();

  HalloweenModelManager* model_ = nullptr;
  HalloweenSysManager* sys_ = nullptr;
  int32_t _curDay = 1;
  float itemF = 1.0f;
  bool _isUnlock = false;
  bool _closing = false;
  engine::SequencePtr _unlockSeq;
  std::vector<engine::Ref<HalloweenTag>> tags;
  std::vector<engine::Ref<HalloweenRewardItem>> normalCards;
  std::vector<engine::Ref<HalloweenRewardItem>> vipCards;
  std::vector<engine::Ref<HalloweenTimeProgress>> timeProgressesList;
  // Cards and marks return here when the day changes and are reused within one opening.
  std::unique_ptr<ObjPool<HalloweenRewardItem>> cardPool_;
  std::unique_ptr<ObjPool<HalloweenTimeProgress>> markPool_;
};

}  // namespace Marovia
