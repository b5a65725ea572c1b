#pragma once
// The full-screen mission list: main missions in chapters and daily missions in daily chapters,
// a strip of chapter tabs, the selected chapter's rows and the chapter reward block (the main
// chapter's reward or the day's gift). Rows enter one after another; only then may the panel be
// closed. It also hosts the level pass's small card, whose button opens the pass panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "progression/missions/MissionItemInfo.h"
#include "progression/missions/MissionManager.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Marovia {

struct ChapteRewardConfig;
struct ChapteRewardInfo;
struct TaskDailyRewardConfig;
class DailyMissionChapterReward;
class DailyMissionTabItem;
class EdPassCardSmallMono;
class MainNoMissionItem;
class MissionChapterReward;
class MissionItem;
class MissionTabItem;
class ScrollView;

class MissionPanel : public CommonPopUpPanel {
  SYS_TYPE(MissionPanel, "Marovia.MissionPanel", CommonPopUpPanel)
 public:
  static constexpr float ItemStartDelay = 0.15f;
  static constexpr float ItemStep = 0.05f;
  static constexpr float ItemTweenDua = 0.5f;
  static constexpr int32_t MaxAnimatedRows = 4;

  ~MissionPanel() override;
  void Show(const sys::Args& args) override;
  void UpdatePanel() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;

  void OnCloseBtnClick();
  void HideAction(std::function<void()> cb);
  void OnClickGoToEdPassBtn();
  void InitPanelInfo(bool isInit, MissionItemType itemType);
  void InitMissionTabItem();
  void TabItemClick(int32_t ID);
  void SetMissionItem(bool isInit);
  std::vector<MissionManager::ItemPtr> SortInfos(const MissionManager::ItemList* list) const;
  void ItemRemder(int32_t index, engine::GameObject* row);
  void RefreshBtnImage(MissionItemType itemType);
  void ChatpterRewardBtnClick();

  // What the player sees, for the runner and tests.
  MissionItemType ItemType() const { return _itemType; }
  int32_t ChapteId() const { return chapteId; }
  const std::vector<MissionManager::ItemPtr>& Infos() const { return infos; }
  const std::vector<engine::Ref<engine::GameObject>>& RenderedRows() const { return _renderedRows; }
  bool IsClose() const { return isClose; }
  int32_t AddPassExp() const { return _addPassExp; }

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> mainMissionBtn;
  engine::Ref<engine::Button> dailyMissionBtn;
  engine::Ref<engine::GameObject> mainSelected;
  engine::Ref<engine::GameObject> dailySelected;
  engine::Ref<engine::RectTransform> topBg;
  engine::Ref<engine::RectTransform> leftBg;
  engine::Ref<engine::RectTransform> rightBg;
  engine::Ref<engine::RectTransform> tabScrollView;
  engine::Ref<engine::RectTransform> tabContent;
  engine::Ref<engine::RectTransform> dailyTabScrollView;
  engine::Ref<engine::RectTransform> dailyTabContent;
  engine::Ref<MissionTabItem> tabItem;
  engine::Ref<DailyMissionTabItem> dailyTabItem;
  engine::Ref<engine::RectTransform> scrollView;
  // Recycles the row views: only the rows in sight exist, refilled through ItemRemder.
  engine::Ref<ScrollView> rowList;
  engine::Ref<engine::RectTransform> listContent;
  engine::Ref<MissionItem> missionItem;
  engine::Ref<MainNoMissionItem> mainNoMissionItem;
  engine::Ref<engine::RectTransform> chapterAnimaCon;
  engine::Ref<engine::RectTransform> dailyChapterAnimaCon;
  engine::Ref<MissionChapterReward> missionChapterReward;
  engine::Ref<DailyMissionChapterReward> dailyMissionChapterReward;
  engine::Ref<engine::GameObject> missionMask;
  engine::Ref<engine::Transform> missionItemStartPos;
  engine::Ref<EdPassCardSmallMono> edPassCardSmallMono;

 private:
  std::string LockId() const;
  void ShowAnim();
  void AdjustTopConHeight();
  void ItemTweenAwait(int32_t index, engine::Ref<engine::GameObject> row);
  int32_t EntranceRows() const;
  void StartEntrance();
  void EndEntrance();
  // Whether the middle of `target` lies within the list's view (a row scrolled out of it does not).
  bool InTheList(engine::RectTransform* target) const;
  void ClearRows();
  void KillSequences();
  template <class T>
  T* PopTab(std::vector<engine::Ref<T>>& pool, T* templ, engine::RectTransform* parent);

  MissionManager* _missions = nullptr;
  int32_t _addPassExp = 0;
  MissionItemType _itemType = MissionItemType::None;
  int32_t chapteId = 0;
  MissionManager::ChapterMap missionItemInfo;
  std::vector<MissionManager::ItemPtr> infos;
  const ChapteRewardConfig* chapteRewardConfig = nullptr;
  const TaskDailyRewardConfig* dailyChapteRewardConfig = nullptr;
  const std::vector<ChapteRewardInfo>* chapteRewardInfos = nullptr;
  int32_t showItemCount = 0;
  int32_t speed = 1;
  bool isClose = false;
  bool _paused = false;
  bool _claimed = false;
  std::vector<engine::Ref<engine::GameObject>> _renderedRows;
  std::vector<engine::Ref<MissionTabItem>> _tabPool, _tabs;
  std::vector<engine::Ref<DailyMissionTabItem>> _dailyTabPool, _dailyTabs;
  engine::SequencePtr _openSeq;
  std::vector<engine::SequencePtr> _rowSeqs;
};

}  // namespace Marovia
