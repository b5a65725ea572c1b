#pragma once
// The online-time pass panel: one tag per day of the season, the selected day's free and premium
// rows with the bar of online units, the day's big premium reward, the season's remaining time
// and the premium card's buy button. Reads and changes the pass only through its model and
// system. Built afresh at each opening (it closes destroyed); tags, items and bar segments are
// made anew from their hidden templates whenever a day is shown.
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
#include "seasonal/pass/TimePassCardSaveData.h"

namespace engine {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Marovia {

class TimePassCardModelManager;
class TimePassCardPanel;
class TimePassCardSysManager;

// Sets a reward's icon and amount; false for the kinds without a picture rule (left as they are).
bool TimePassShowGoods(Vosk::ILifeScope* scope, const TimePassCardRewardInfo& reward, engine::Image* icon,
                       engine::Text* amount);

class TimePassTag : public engine::MonoBehaviour {
 public:
  ~TimePassTag() override;
  engine::Ref<engine::Image> tagImage;
  engine::Ref<engine::GameObject> lockImage;
  engine::Ref<engine::GameObject> tagTips;
  engine::Ref<engine::Image> tagBgImage;

  void Init(int32_t day, TimePassCardPanel* panel);
  void RefreshUI();
  // The selected look when `selected`, else the open or locked one.
  void SetSelected(bool selected);
  int32_t TagDays() const { return _day; }

 private:
  int32_t _day = 0;
  engine::Ref<TimePassCardPanel> panel_;
};

class TimePassRewardItem : public engine::MonoBehaviour {
 public:
  static constexpr float ReceivedAlpha = 0.6f;
  static constexpr float NotReceivedAlpha = 1.0f;
  ~TimePassRewardItem() override;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Text> rewardNum;
  engine::Ref<engine::GameObject> lockImage;
  engine::Ref<engine::GameObject> tagTips;
  engine::Ref<engine::GameObject> collectedImage;

  void Init(int32_t day, int32_t giftId, TimePassCardType cardType, TimePassCardPanel* panel);
  void RefreshItem();
  void GetRewardClick();
  RewardState State() const { return _state; }
  float Alpha() const { return _alpha; }

 private:
  int32_t _day = 0, _giftId = 0;
  TimePassCardType _cardType = TimePassCardType::NormalCard;
  RewardState _state = RewardState::None;
  float _alpha = 1.0f;
  engine::Ref<TimePassCardPanel> panel_;
};

class TimePassCardProgress : public engine::MonoBehaviour {
 public:
  float progressMax = 133.0f;
  ~TimePassCardProgress() override;
  engine::Ref<engine::Image> timeImage;
  engine::Ref<engine::RectTransform> progress;
  engine::Ref<engine::Text> timeNum;

  void Init(int32_t day, int32_t timeIndex, bool isMax, int32_t onLineTime, TimePassCardPanel* panel);
  void SetReached(bool reached);
  // Nothing for the last segment; otherwise the fill width, capped at a full segment.
  void SetProgress(float width);
  int32_t OnLineTime = 0;
  bool isMax = false;

 private:
  engine::Ref<TimePassCardPanel> panel_;
};

class SuperRewardItem : public engine::MonoBehaviour {
 public:
  ~SuperRewardItem() override;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Text> rewardNum;
  void Init(Vosk::ILifeScope* scope, const TimePassCardRewardInfo& reward);
};

class TimePassCardPanel : public Vosk::UIPanel {
  SYS_TYPE(TimePassCardPanel, "Marovia.TimePassCardPanel", Vosk::UIPanel)
 public:
  ~TimePassCardPanel() override;

  engine::Ref<engine::GameObject> closeBtn;
  engine::Ref<engine::GameObject> payBtn;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> onlineTimeText;
  engine::Ref<engine::Text> payText;
  engine::Ref<engine::Text> startTipsTxt1;
  engine::Ref<engine::Text> startTipsTxt2;
  engine::Ref<engine::RectTransform> freeContent;
  engine::Ref<engine::RectTransform> vipContent;
  engine::Ref<engine::RectTransform> timeContent;
  engine::Ref<TimePassTag> timePassTag;
  engine::Ref<TimePassRewardItem> timePassRewardItem;
  engine::Ref<TimePassCardProgress> timePassCardProgress;
  engine::Ref<engine::GameObject> superRewardCon;
  engine::Ref<SuperRewardItem> superRewardVipItem;
  engine::Ref<engine::RectTransform> switchTagGroup;
  engine::Ref<engine::GameObject> startTipsView;
  engine::Ref<engine::Image> freeIcon;
  engine::Ref<engine::Image> vipIcon;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> vipLockImage;
  engine::Ref<engine::Text> cutTimeTxt;

  void ReadFields(const engine::ComponentFields& f);
  void Show(const sys::Args& args) override;
  void UpdatePanel() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void TagClick(int32_t day);
  void PayClick();
  void RefreshOnLineTime();
  void RefreshCutTime();
  void Close();

  int32_t CurDay() const { return _curDay; }
  TimePassCardModelManager* Model() const { return model_; }
  TimePassCardSysManager* System() const { return sys_; }
  const std::vector<engine::Ref<TimePassTag>>& Tags() const { return tags_; }
  const std::vector<engine::Ref<TimePassRewardItem>>& FreeItems() const { return freeItems_; }
  const std::vector<engine::Ref<TimePassRewardItem>>& VipItems() const { return vipItems_; }
  const std::vector<engine::Ref<TimePassCardProgress>>& Segments() const { return segments_; }

 private:
  void InitSwitchTagGroup();
  void CreateRewardScrollView(int32_t day);
  void ShowUnlockTextView();
  void ApplyScrollRule();
  void ClearDay();

  TimePassCardModelManager* model_ = nullptr;
  TimePassCardSysManager* sys_ = nullptr;
  int32_t _curDay = 1;
  float _itemF = 1.0f;
  bool _isUnlock = false;
  bool _closing = false;
  bool _rowsBuilt = false;
  engine::SequencePtr _tipSeq;
  std::vector<engine::Ref<TimePassTag>> tags_;
  std::vector<engine::Ref<TimePassRewardItem>> freeItems_;
  std::vector<engine::Ref<TimePassRewardItem>> vipItems_;
  std::vector<engine::Ref<TimePassCardProgress>> segments_;
  // Cards and segments return here when the day changes and are reused within one opening.
  std::unique_ptr<ObjPool<TimePassRewardItem>> cardPool_;
  std::unique_ptr<ObjPool<TimePassCardProgress>> segmentPool_;
};

}  // namespace Marovia
