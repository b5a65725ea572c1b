/*
 * Drives the mission screen, from opening it to paying a chapter's reward. Showing the panel wires
 * the buttons, picks the main or daily mode and fills it along one path: InitPanelInfo loads the
 * missions, InitMissionTabItem builds the tabs and chooses a chapter, TabItemClick stores it and
 * SetMissionItem hands the sorted rows to the scroll list. The list calls back into ItemRemder,
 * whose last visible row starts a staggered entrance that finishes in EndEntrance. Until then
 * isTweenEnd and isClose keep the close button inert. The current mode lives in the mission
 * service, so it has to be set before the tabs and rows are built.
 */
#include "progression/missions/MissionPanel.h"

#include <algorithm>
#include <array>

#include "common/enums/GameEnums.h"
#include "common/records/RewardRecords.h"
#include "common/scroll/ScrollView.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MissionTables.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/PanelPopData.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionChapterReward.h"
#include "progression/missions/MissionItem.h"
#include "progression/missions/MissionPanelMsg.h"
#include "progression/missions/MissionTabItem.h"
#include "progression/missions/TaskRewardDetail.h"
#include "seasonal/pass/EdPassCardMsg.h"
#include "seasonal/pass/EdPassCardPanelUIExecutor.h"
#include "seasonal/pass/EdPassCardSmallMono.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Service;

// Repeats the cleanup of OnDestroy for a panel destroyed without that call; after OnDestroy there
// is nothing left to kill.
MissionPanel::~MissionPanel() { KillSequences(); }

// One id serves both the game pause and the camera pause. Renaming the game object while the panel
// is open would make OnHide release a different id from the one that was taken.
std::string MissionPanel::LockId() const { return gameObject()->name(); }

// Can be called repeatedly: the handles are dropped after the kill, so a second call finds
// nothing.
void MissionPanel::KillSequences() {
  if (_openSeq) _openSeq->Kill();
  _openSeq.reset();
  for (auto& seq : _rowSeqs)
    if (seq) seq->Kill();
  _rowSeqs.clear();
}

void MissionPanel::OnDestroy() {
  KillSequences();
  CommonPopUpPanel::OnDestroy();
}

// The optional first argument is pass experience. It has to be stored before the base call,
// because UpdatePanel runs inside that call and uses the value to choose the mode and to feed the
// pass card.
void MissionPanel::Show(const sys::Args& args) {
  if (!args.empty()) _addPassExp = sys::ArgAt<int32_t>(args, 0);
  CommonPopUpPanel::Show(args);  // runs UpdatePanel
  SetActive(missionMask, true);
  // The flag pairs one ForcePause with one Resume: showing the panel again while it is open takes
  // no second pause.
  if (!_paused) {
    MaroviaManager::I().ForcePause(LockId());
    _paused = true;
  }
}

// Does the setup for an opening. The order matters: the safe-area shift comes before ShowAnim,
// which takes current positions as resting places, and InitPanelInfo comes before ShowAnim, which
// hides the tab strips that InitPanelInfo has just switched on.
void MissionPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  _missions = Service<MissionManager>(ThisScope);
  isClose = false;
  // The callbacks hold this reference instead of a bare pointer and test it on use, so one that
  // fires after the panel is gone does nothing.
  engine::Ref<MissionPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (MissionPanel* p = self.Get()) p->OnCloseBtnClick();
  });
  Utils::OnClick(mainMissionBtn.Get(), [self] {
    if (MissionPanel* p = self.Get()) p->InitPanelInfo(false, MissionItemType::Main);
  });
  Utils::OnClick(dailyMissionBtn.Get(), [self] {
    if (MissionPanel* p = self.Get()) p->InitPanelInfo(false, MissionItemType::Daily);
  });
  // Moves the left side clear of a screen cutout. With an inset of 80, the left background moves
  // by 80 and the tab strip gains 80 of left padding, while the two scroll views move by 40, half
  // the inset.
  const float safeLeft = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
  if (safeLeft != 0.0f) {
    auto shift = [](engine::RectTransform* rt, float dx) {
      if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x + dx, rt->anchoredPosition().y});
    };
    shift(leftBg.Get(), safeLeft);
    if (engine::RectTransform* strip = tabContent.Get())
      if (auto* layout = strip->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()) {
        engine::RectOffset pad = layout->padding();
        pad.left += static_cast<int32_t>(safeLeft);
        layout->SetPadding(pad);
      }
    shift(scrollView.Get(), safeLeft / 2.0f);
    shift(dailyTabScrollView.Get(), safeLeft / 2.0f);
  }
  // Rows keep their own height and stack from the top of the list.
  if (auto* rows = listContent ? listContent->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr) {
    rows->SetChildControlHeight(false);
    rows->SetChildForceExpandHeight(false);
  }
  // Both reward blocks share this handler; ChatpterRewardBtnClick finds out from the service's
  // current mode which reward is meant.
  auto claim = [self] {
    if (MissionPanel* p = self.Get()) p->ChatpterRewardBtnClick();
  };
  if (MissionChapterReward* block = missionChapterReward.Get()) block->Init(claim);
  if (DailyMissionChapterReward* block = dailyMissionChapterReward.Get()) block->Init(claim);
  // The templates are hidden because they are only sources for copies; the tabs made from them are
  // activated one by one later.
  if (tabItem) tabItem->gameObject()->SetActive(false);
  if (dailyTabItem) dailyTabItem->gameObject()->SetActive(false);
  if (missionItem) missionItem->gameObject()->SetActive(false);
  if (mainNoMissionItem) mainNoMissionItem->gameObject()->SetActive(false);
  ClearRows();
  _tabs.clear();
  _dailyTabs.clear();
  // Taken under the panel's id and given back in OnHide with the same id.
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  if (EdPassCardSmallMono* card = edPassCardSmallMono.Get()) {
    card->Init([self] {
      if (MissionPanel* p = self.Get()) p->OnClickGoToEdPassBtn();
    });
    // The pass experience of the mission reward that reopened the panel enters the pass here.
    if (_addPassExp > 0) card->AddExpCallBack(_addPassExp);
  }
  if (_missions) {
    // The service is told the mode first, but InitPanelInfo compares with the panel's own
    // _itemType, so this assignment does not make it return early.
    _missions->missionItemType = _missions->PrioritizeDisplayItem(_addPassExp);
    InitPanelInfo(true, _missions->missionItemType);
  }
  ShowAnim();
  AdjustTopConHeight();
}

// Slides the panel's parts in. It notes where each part rests, pushes it away by its own height or
// width, then tweens it back. A top bar 120 high resting at y 0 starts at y 120 and returns to 0.
// Since the resting place is whatever position the part has now, nothing may have displaced the
// parts beforehand.
void MissionPanel::ShowAnim() {
  const float d = showAnimDua;
  // A part and its resting position. A missing part gets a zero position and is skipped by the
  // steps that use it.
  struct Moved {
    engine::Ref<engine::RectTransform> rt;
    engine::Vector2 pos;
  };
  auto remember = [](const engine::Ref<engine::RectTransform>& rt) { return Moved{rt, rt ? rt->anchoredPosition() : engine::Vector2{}}; };
  Moved top = remember(topBg), right = remember(rightBg), left = remember(leftBg), tabs = remember(tabScrollView),
        daily = remember(dailyTabScrollView), chapter = remember(chapterAnimaCon), dailyChapter = remember(dailyChapterAnimaCon);
  SetActive(topBg, true);
  SetActive(rightBg, true);
  SetActive(leftBg, true);
  // Both strips stay hidden until the callback at 0.2 seconds, when their own slide begins;
  // otherwise they would be seen waiting in their displaced positions.
  SetActive(tabScrollView, false);
  SetActive(dailyTabScrollView, false);
  auto offset = [](const Moved& m, float dx, float dy) {
    if (m.rt) m.rt->SetAnchoredPosition({m.pos.x + dx, m.pos.y + dy});
  };
  for (const Moved* m : {&top, &chapter, &dailyChapter, &tabs, &daily}) offset(*m, 0.0f, m->rt ? m->rt->rect().height : 0.0f);
  offset(right, right.rt ? right.rt->rect().width : 0.0f, 0.0f);
  offset(left, left.rt ? -left.rt->rect().width : 0.0f, 0.0f);
  if (engine::Image* bg = bgImg.Get()) {
    engine::Color c = bg->color();
    c.a = 0.0f;
    bg->SetColor(c);
  }
  // An opening still in progress is stopped first, so that two sequences don't pull the same
  // parts.
  if (_openSeq) _openSeq->Kill();
  _openSeq = engine::Tweens::Sequence();
  // Without auto-kill a finished sequence stays alive, so the panel has to end it itself, as it
  // does here, in OnHide and in KillSequences.
  _openSeq->SetAutoKill(false);
  auto moveY = [&](const Moved& m, float at) {
    if (m.rt) _openSeq->Insert(at, engine::TweenAnchorPosY(m.rt.Get(), m.pos.y, d));
  };
  auto moveX = [&](const Moved& m, float at) {
    if (m.rt) _openSeq->Insert(at, engine::TweenAnchorPosX(m.rt.Get(), m.pos.x, d));
  };
  moveY(top, 0.0f);
  moveX(right, 0.1f);
  moveX(left, 0.1f);
  moveY(chapter, 0.05f);
  moveY(dailyChapter, 0.05f);
  engine::Ref<MissionPanel> self(this);
  // The mode is read when the callback fires, not when it is queued, so a switch between main and
  // daily during the first 0.2 seconds shows the right strip.
  _openSeq->InsertCallback(0.2f, [self] {
    MissionPanel* p = self.Get();
    if (!p || !p->_missions) return;
    SetActive(p->tabScrollView, p->_missions->missionItemType == MissionItemType::Main);
    SetActive(p->dailyTabScrollView, p->_missions->missionItemType == MissionItemType::Daily);
  });
  moveY(tabs, 0.2f);
  moveY(daily, 0.2f);
  if (engine::Image* bg = bgImg.Get()) _openSeq->Join(engine::TweenFade(bg, BgAlpha, d));
}

// Decides whether the daily button is offered. The button is hidden first, so it also stays hidden
// when the assets or the save are missing.
void MissionPanel::AdjustTopConHeight() {
  engine::Button* daily = dailyMissionBtn.Get();
  if (!daily) return;
  // Gives the daily button the same touch margins as the main one.
  if (auto* mainImage = mainMissionBtn ? mainMissionBtn->gameObject()->GetComponent<engine::Image>() : nullptr)
    if (auto* dailyImage = daily->gameObject()->GetComponent<engine::Image>()) dailyImage->SetRaycastPadding(mainImage->raycastPadding());
  daily->gameObject()->SetActive(false);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (!assets || !save) return;
  for (const auto& [chapter, configs] : assets->DailyChapterIdToTaskDic()) {
    (void)chapter;
    // The level of a chapter's first task stands for the whole chapter. If the first tasks need
    // levels 12 and 20, a player at level 15 gets the button from the first chapter.
    if (!configs.empty() && configs.front()->Level <= save->GetLv()) {
      daily->gameObject()->SetActive(true);
      break;
    }
  }
}

// Switches between main and daily missions. Asking for the mode already shown returns at once, so
// pressing the active button rebuilds nothing. The mode and missionItemInfo must both be set
// before InitMissionTabItem, which reads them to choose a chapter and goes on to fill the rows.
void MissionPanel::InitPanelInfo(bool isInit, MissionItemType itemType) {
  if (itemType == _itemType || !_missions) return;
  _missions->missionItemType = itemType;
  _itemType = itemType;
  SetActive(tabScrollView, itemType == MissionItemType::Main);
  SetActive(missionChapterReward, itemType == MissionItemType::Main);
  SetActive(dailyTabScrollView, itemType == MissionItemType::Daily);
  // Switched off before on, so that a block already active still goes through a fresh activation.
  SetActive(dailyMissionChapterReward, false);
  SetActive(dailyMissionChapterReward, itemType == MissionItemType::Daily);
  RefreshBtnImage(itemType);
  missionItemInfo = _missions->GetMissionItems(itemType);
  InitMissionTabItem();
  // During the opening this is left to EndEntrance, which records the progress after the rows have
  // started their progress animation.
  if (!isInit) _missions->RecordMissionLastProgress(itemType);
}

// A type other than Main or Daily turns both markers off.
void MissionPanel::RefreshBtnImage(MissionItemType itemType) {
  SetActive(mainSelected, itemType == MissionItemType::Main);
  SetActive(dailySelected, itemType == MissionItemType::Daily);
}

// Hands out a tab, reusing a pooled one where possible. Pooled references whose object has died
// are discarded on the way; with the pool empty the template is copied. The result is null without
// a template or parent. A reused tab comes back inactive with its old content, so the caller must
// parent, initialise and activate it.
template <class T>
T* MissionPanel::PopTab(std::vector<engine::Ref<T>>& pool, T* templ, engine::RectTransform* parent) {
  while (!pool.empty()) {
    engine::Ref<T> tab = pool.back();
    pool.pop_back();
    if (T* t = tab.Get()) return t;
  }
  if (!templ || !parent) return nullptr;
  engine::GameObject* go = engine::Instantiate(templ->gameObject(), parent);
  return go ? go->GetComponent<T>() : nullptr;
}

// Rebuilds the tabs of the current mode, picks the chapter most in need of attention and opens it
// through TabItemClick. The previous chapteId is the starting choice and survives if no rule below
// finds another.
void MissionPanel::InitMissionTabItem() {
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (!assets || !_missions) return;
  const int32_t level = save ? save->GetLv() : 0;
  int32_t chosen = chapteId;
  if (_missions->missionItemType == MissionItemType::Daily) {
    // Tabs are hidden and pooled before new ones are requested, so that the loop below can reuse
    // them.
    for (auto& tab : _dailyTabs)
      if (DailyMissionTabItem* t = tab.Get()) {
        t->gameObject()->SetActive(false);
        _dailyTabPool.push_back(tab);
      }
    _dailyTabs.clear();
    engine::Ref<MissionPanel> self(this);
    for (const auto& [chapter, configs] : assets->DailyChapterIdToTaskDic()) {
      DailyMissionTabItem* tab = PopTab(_dailyTabPool, dailyTabItem.Get(), dailyTabContent.Get());
      if (!tab) break;
      tab->transform()->SetParent(dailyTabContent.Get(), false);
      tab->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      tab->Init(chapter, configs, [self](int32_t id) {
        if (MissionPanel* p = self.Get()) p->TabItemClick(id);
      });
      tab->gameObject()->SetActive(true);
      _dailyTabs.emplace_back(tab);
    }
    // Chapters the player's level has reached, in table order. At level 10, chapters whose first
    // tasks need levels 1, 8 and 15 leave the first two.
    std::vector<int32_t> counting;
    for (const auto& [chapter, configs] : assets->DailyChapterIdToTaskDic())
      if (!configs.empty() && level >= configs.front()->Level) counting.push_back(chapter);
    // Stores the first chapter that passes the test. The returned flag lets the chain of
    // alternatives below stop at the first success.
    auto pick = [&](auto&& test) -> bool {
      for (int32_t chapter : counting)
        if (test(chapter)) {
          chosen = chapter;
          return true;
        }
      return false;
    };
    auto anyItem = [&](int32_t chapter, auto&& test) {
      if (const auto* items = _missions->DailyMissionItemDic(chapter))
        for (const auto& item : *items)
          if (test(*item)) return true;
      return false;
    };
    // Priority of the daily chapters: a finished mission with a red dot, then an unfinished one
    // with a red dot, then a mission not yet marked complete, then the first unlocked chapter. A
    // rule is tried on all chapters before the next one: if chapter 1 has an unfinished dotted
    // mission and chapter 3 a finished one, chapter 3 opens.
    pick([&](int32_t c) { return anyItem(c, [](const MissionItemInfo& i) { return i.ItemState == MissionItemState::Completed && i.ShowRedDot; }); }) ||
        pick([&](int32_t c) { return anyItem(c, [](const MissionItemInfo& i) { return i.ItemState != MissionItemState::Completed && i.ShowRedDot; }); }) ||
        pick([&](int32_t c) {
          const auto* configs = assets->DailyChapterIdToTaskDic().Find(c);
          if (!configs) return false;
          for (const auto& row : *configs)
            if (row && !_missions->IsMissionComplete(row->Id)) return true;
          return false;
        }) ||
        pick([](int32_t) { return true; });
  } else {
    for (auto& tab : _tabs)
      if (MissionTabItem* t = tab.Get()) {
        t->gameObject()->SetActive(false);
        _tabPool.push_back(tab);
      }
    _tabs.clear();
    engine::Ref<MissionPanel> self(this);
    std::vector<const ChapteRewardConfig*> rows;
    for (const auto& [id, row] : assets->GetChapteRewardConfigDic()) {
      (void)id;
      // Collected before the tab is created, so a chapter whose tab can't be made still takes part
      // in the choice below. The pointers are borrowed from the asset table.
      rows.push_back(row.get());
      MissionTabItem* tab = PopTab(_tabPool, tabItem.Get(), tabContent.Get());
      if (!tab) continue;
      tab->transform()->SetParent(tabContent.Get(), false);
      tab->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      tab->Init(row.get(), [self](int32_t chapter) {
        if (MissionPanel* p = self.Get()) p->TabItemClick(chapter);
      });
      tab->gameObject()->SetActive(true);
      _tabs.emplace_back(tab);
    }
    // A chapter is open when the player has reached its unlock level and it isn't complete yet.
    // Without a save the level counts as 0.
    auto open = [&](const ChapteRewardConfig* row) { return level >= row->UnlockLevel && !_missions->IsChapterComplete(row->ChapteID); };
    // Looks for a red-dotted, unlocked mission that is finished or unfinished, as the flag asks.
    auto anyItem = [&](const ChapteRewardConfig* row, bool completed) {
      if (const auto* items = missionItemInfo.Find(row->ChapteID))
        for (const auto& item : *items)
          if ((item->ItemState == MissionItemState::Completed) == completed && item->ShowRedDot && !item->IsLock) return true;
      return false;
    };
    // Three passes from most to least urgent. The first takes a chapter for which
    // IsChapterCompleteReward holds, even if it isn't open, or an open one with a finished dotted
    // mission. The second wants an open chapter with an unfinished dotted mission, the third any
    // open chapter. At level 5, with unlock levels 1, 3 and 8, the first chapter complete and no
    // dots or waiting rewards, the third pass opens the second chapter.
    bool found = false;
    for (const ChapteRewardConfig* row : rows)
      if (_missions->IsChapterCompleteReward(row->ChapteID) || (open(row) && anyItem(row, true))) {
        chosen = row->ChapteID;
        found = true;
        break;
      }
    for (size_t i = 0; !found && i < rows.size(); ++i)
      if (open(rows[i]) && anyItem(rows[i], false)) {
        chosen = rows[i]->ChapteID;
        found = true;
      }
    for (size_t i = 0; !found && i < rows.size(); ++i)
      if (open(rows[i])) {
        chosen = rows[i]->ChapteID;
        found = true;
      }
    // With no open chapter left, whether complete or still locked, the last one is shown.
    if (!found && !rows.empty()) chosen = rows.back()->ChapteID;
  }
  TabItemClick(chosen);
}

// Selects a chapter: the tabs redraw against the new id, then the rows are rebuilt. Both a
// player's tap and the automatic choice arrive here.
void MissionPanel::TabItemClick(int32_t ID) {
  if (_missions && _missions->missionItemType == MissionItemType::Daily) {
    for (auto& tab : _dailyTabs)
      if (DailyMissionTabItem* t = tab.Get()) t->RefreshUI(ID);
  } else {
    for (size_t i = 0; i < _tabs.size(); ++i) {
      MissionTabItem* t = _tabs[i].Get();
      // The strip is moved only before the entrance has ended and only for the eighth tab onwards;
      // later taps leave the player's scroll position alone. Index 7 gives 528 - 1232 = -704;
      // index 8 would give -880 and is held at -793, as are all higher ones.
      if (!t || t->ChapteID() != ID || i < 7 || isTweenEnd) continue;
      if (engine::RectTransform* strip = tabContent.Get())
        strip->SetAnchoredPosition({std::max(528.0f - 176.0f * static_cast<float>(i), -793.0f), strip->anchoredPosition().y});
    }
    for (auto& tab : _tabs)
      if (MissionTabItem* t = tab.Get()) t->RefreshUI(ID);
  }
  // Must be set before SetMissionItem, which looks up the rows and the reward by this id.
  chapteId = ID;
  SetMissionItem(true);
}

// Orders a chapter's missions for display: finished and unclaimed, under way, not started,
// unavailable, then claimed. The order within a group is kept. A under way, B claimed, C
// unavailable and D finished come out as D, A, C, B. A null list gives no rows.
std::vector<MissionManager::ItemPtr> MissionPanel::SortInfos(const MissionManager::ItemList* list) const {
  std::vector<MissionManager::ItemPtr> sorted;
  if (!list || !_missions) return sorted;
  const size_t n = list->size();
  std::vector<bool> available(n), rewarded(n);
  for (size_t i = 0; i < n; ++i) {
    // A true result from IsLockMission is treated as available, here and again in EndEntrance,
    // although the name reads the other way round.
    available[i] = _missions->IsLockMission((*list)[i]->MId);
    rewarded[i] = _missions->IsMissionComplete((*list)[i]->MId);
  }
  using S = MissionItemState;
  auto pass = [&](auto&& test) {
    for (size_t i = 0; i < n; ++i)
      if (test((*list)[i]->ItemState, available[i], rewarded[i])) sorted.push_back((*list)[i]);
  };
  pass([](S s, bool a, bool r) { return s == S::Completed && a && !r; });
  pass([](S s, bool a, bool) { return s == S::UnderWay && a; });
  pass([](S s, bool a, bool) { return s == S::NotStarted && a; });
  pass([](S, bool a, bool) { return !a; });
  // An unavailable mission that is also taken is listed once, under the unavailable ones.
  pass([](S s, bool a, bool r) { return s == S::Completed && a && r; });
  return sorted;
}

// Stops entrances that are still waiting and forgets the rows they would show. The timeout that
// SetMissionItem queues sits in the same list and goes too, which is why SetMissionItem adds a new
// one while the entrance is unfinished.
void MissionPanel::ClearRows() {
  for (auto& seq : _rowSeqs)
    if (seq) seq->Kill();
  _rowSeqs.clear();
  _renderedRows.clear();  // the row views belong to the list, which reuses them
}

// Fills the list and the reward block for chapteId. While the entrance hasn't ended, it also makes
// sure that something will end it.
void MissionPanel::SetMissionItem(bool /*isInit*/) {
  ClearRows();
  auto* assets = Service<AssetsManager>(ThisScope);
  if (!assets || !_missions) return;
  const int32_t chapterCount = static_cast<int32_t>(assets->GetChapteRewardConfigDic().Count());
  // Relies on chapter ids running from 1 to the number of chapters: with 12 chapters, id 12 is the
  // last.
  const bool noMission = chapteId == chapterCount;
  infos = SortInfos(missionItemInfo.Find(chapteId));
  // The last chapter draws one card in place of its rows, whatever missions it may hold.
  const int32_t rowCount = noMission ? 1 : static_cast<int32_t>(infos.size());
  showItemCount = std::min<int32_t>(rowCount, MaxAnimatedRows);
  engine::GameObject* templ = noMission ? (mainNoMissionItem ? mainNoMissionItem->gameObject() : nullptr)
                                        : (missionItem ? missionItem->gameObject() : nullptr);
  if (ScrollView* list = rowList.Get(); list && templ) {
    // The template is replaced only when it differs from the current one, and before the item
    // count is set, since that call builds the rows.
    if (list->itemTemplate() != templ->transform()) list->SetItemTemplate(dynamic_cast<engine::RectTransform*>(templ->transform()));
    engine::Ref<MissionPanel> self(this);
    // The listener of the previous chapter is removed first; otherwise a row would be rendered
    // once more after each switch. infos and the listener must both be ready before SetNumItems,
    // which may render rows immediately.
    list->onItemRender().RemoveAllListeners();
    list->onItemRender().AddListener([self](int32_t index, engine::RectTransform* row) {
      if (MissionPanel* p = self.Get(); p && row) p->ItemRemder(index, row->gameObject());
    });
    // Refills the rows in sight; the first build waits for the list's first layout with a size.
    list->SetNumItems(rowCount);
  }
  if (_missions->missionItemType == MissionItemType::Daily) {
    std::vector<int32_t> ids;
    for (const auto& [rowId, row] : assets->Missions()._dailyRewardConfigsDic) {
      (void)row;
      ids.push_back(rowId);
    }
    // The daily reward doesn't depend on the selected tab: it is the first one not yet completed.
    // With ids 1, 2 and 3 and 1 completed, 2 is shown; with all completed, 3 stays on display. An
    // empty table leaves -1.
    int32_t id = -1;
    for (int32_t candidate : ids)
      if (!_missions->IsCompleteDailyChapterId(candidate)) {
        id = candidate;
        break;
      }
    if (id == -1 && !ids.empty()) id = ids.back();
    dailyChapteRewardConfig = assets->GetTaskDailyRewardConfig(id);
    // Points into the config chosen just above, so the two must change together: the claim pays
    // from this list but records the config's chapter id.
    chapteRewardInfos = dailyChapteRewardConfig ? &dailyChapteRewardConfig->Infos : nullptr;
    if (DailyMissionChapterReward* block = dailyMissionChapterReward.Get()) block->RefreshUI(dailyChapteRewardConfig);
  } else {
    chapteRewardConfig = assets->GetChapteRewardConfigDic(chapteId);
    chapteRewardInfos = chapteRewardConfig ? &chapteRewardConfig->Infos : nullptr;
    if (MissionChapterReward* block = missionChapterReward.Get()) block->RefreshUI(chapteRewardConfig);
  }
  // A chapter without rows has no entrance to wait for: the panel must still close.
  if (!isTweenEnd && showItemCount == 0) {
    EndEntrance();
    return;
  }
  // Rows that never draw (no list, a list that never gets a size) must not hold the panel shut:
  // once the longest entrance is over, it ends whatever has rendered.
  if (!isTweenEnd) {
    engine::Ref<MissionPanel> self(this);
    auto guard = engine::Tweens::Sequence();
    // Allows a step for MaxAnimatedRows although the last animated row has an index one lower, and
    // adds a second to spare, so the normal ending comes first.
    guard->AppendInterval(ItemStartDelay + static_cast<float>(MaxAnimatedRows) * ItemStep + ItemTweenDua + 1.0f);
    guard->AppendCallback([self] {
      // The check keeps a normally finished entrance from ending twice, which would repeat the
      // tutorial step.
      if (MissionPanel* p = self.Get(); p && !p->isTweenEnd) p->EndEntrance();
    });
    _rowSeqs.push_back(guard);
  }
}

// The rows the entrance animates: at most four, and only those the list draws at once (a short
// viewport or a tall card draws fewer than the chapter holds).
int32_t MissionPanel::EntranceRows() const {
  int32_t rows = showItemCount;
  // Before the list has been laid out its indices say nothing, so the planned count is used.
  // Afterwards, with 4 rows planned and indices 0 to 3 reported, the difference gives 3.
  if (const ScrollView* list = rowList.Get(); list && list->hasInit()) rows = std::min(rows, list->endIdx() - list->startIdx());
  return rows;
}

// Called by the list when it draws a row, both at first and when a view is reused during
// scrolling. It fills the view and, while the entrance is pending, starts it at the last row to
// animate: with three such rows, index 2.
void MissionPanel::ItemRemder(int32_t index, engine::GameObject* row) {
  row->SetName("MissionRow" + std::to_string(index));
  // The list reuses its views, and one entered twice would be animated twice.
  if (std::none_of(_renderedRows.begin(), _renderedRows.end(), [row](const auto& r) { return r.Get() == row; }))
    _renderedRows.emplace_back(row);
  if (auto* card = row->GetComponent<MainNoMissionItem>()) {
    card->Init();
    if (!isTweenEnd && index + 1 == EntranceRows()) StartEntrance();
    return;
  }
  // The index is checked against infos because the list's row count and the mission list are
  // separate values.
  if (auto* item = row->GetComponent<MissionItem>())
    if (index < static_cast<int32_t>(infos.size())) item->Init(infos[static_cast<size_t>(index)]);
  if (!isTweenEnd && index + 1 == EntranceRows()) StartEntrance();
}

// Hides the rendered rows and queues their entrances. A row's delay follows from its place in
// _renderedRows, that is, the order of first rendering.
void MissionPanel::StartEntrance() {
  showItemCount = EntranceRows();  // the last drawn row's tween ends the entrance
  for (auto& row : _renderedRows)
    if (engine::GameObject* go = row.Get()) go->SetActive(false);
  for (int32_t i = 0; i < static_cast<int32_t>(_renderedRows.size()); ++i) ItemTweenAwait(i, _renderedRows[static_cast<size_t>(i)]);
}

// Queues the entrance of one row: it stays hidden for its delay, then appears at the start height
// and moves to its place. With speed 1, row 0 waits ItemStartDelay and row 2 waits two ItemStep
// longer.
void MissionPanel::ItemTweenAwait(int32_t index, engine::Ref<engine::GameObject> row) {
  if (index >= showItemCount) return;  // shown when the entrance ends
  engine::Ref<MissionPanel> self(this);
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(ItemStartDelay + static_cast<float>(index) * ItemStep * static_cast<float>(speed));
  seq->AppendCallback([self, row, index] {
    MissionPanel* p = self.Get();
    engine::GameObject* go = row.Get();
    if (!p || !go) return;
    go->SetActive(true);
    engine::Transform* t = go->transform();
    // Read when the row's turn comes, so it is the place the list has given the row by then.
    // Without a start marker the row begins 300 lower: a home at y 500 starts at 200.
    const engine::Vector3 home = t->position();
    const float startY = p->missionItemStartPos ? p->missionItemStartPos->position().y : home.y - 300.0f;
    t->SetPosition({home.x, startY, 0.0f});
    auto tween = engine::TweenMoveY(t, home.y, ItemTweenDua);
    // An empty curve is skipped and the tween keeps its default easing.
    if (p->showCurve.length() > 0) tween->SetEase(p->showCurve);
    tween->OnComplete([self, index] {
      MissionPanel* panel = self.Get();
      // Only the last animated row ends the entrance. EndEntrance sets showItemCount to -1, which
      // no index + 1 can equal, so a late tween can't end it again.
      if (panel && index + 1 == panel->showItemCount) panel->EndEntrance();
    });
  });
  _rowSeqs.push_back(seq);
}

// Tests whether the target's centre lies inside the scroll view, borders included, using world
// corners. A button spanning x 0 to 100 in a view ending at 60 passes on that axis, as its centre
// is 50. Taking the minimum and maximum makes the corner order irrelevant. Without a view, a
// target that exists counts as visible; a null target doesn't.
bool MissionPanel::InTheList(engine::RectTransform* target) const {
  engine::RectTransform* view = scrollView.Get();
  if (!view || !target) return target != nullptr;
  std::array<engine::Vector3, 4> v, t;
  view->GetWorldCorners(v);
  target->GetWorldCorners(t);
  auto lo = [](const std::array<engine::Vector3, 4>& c, float engine::Vector3::*axis) {
    return std::min({c[0].*axis, c[1].*axis, c[2].*axis, c[3].*axis});
  };
  auto hi = [](const std::array<engine::Vector3, 4>& c, float engine::Vector3::*axis) {
    return std::max({c[0].*axis, c[1].*axis, c[2].*axis, c[3].*axis});
  };
  const float x = (lo(t, &engine::Vector3::x) + hi(t, &engine::Vector3::x)) / 2.0f;
  const float y = (lo(t, &engine::Vector3::y) + hi(t, &engine::Vector3::y)) / 2.0f;
  return x >= lo(v, &engine::Vector3::x) && x <= hi(v, &engine::Vector3::x) && y >= lo(v, &engine::Vector3::y) &&
         y <= hi(v, &engine::Vector3::y);
}

// Brings the panel to its settled state, whether reached by the last row's tween, the timeout or
// an empty chapter. From here on closing is allowed, and later chapter switches draw their rows
// without an entrance.
void MissionPanel::EndEntrance() {
  isTweenEnd = true;
  speed = 0;
  showItemCount = -1;
  SetActive(missionMask, false);
  // Switching off and on shows the rows that were still hidden and gives the others a fresh
  // activation as well.
  for (auto& row : _renderedRows)
    if (engine::GameObject* go = row.Get()) {
      go->SetActive(false);
      go->SetActive(true);
    }
  isClose = true;
  auto* tutorial = Service<TutorialManager>(ThisScope);
  if (tutorial && tutorial->ShowMissionCompleteToast) {
    // Cleared before showing, so the toast appears once per request.
    tutorial->ShowMissionCompleteToast = false;
    if (auto* toast = Service<ToastUIExecutor>(ThisScope)) toast->Show(sys::MakeArgs(HudText::Get("Guide_text_21")));
  }
  if (tutorial && tutorial->CurMode() == mc::TutMode::MissionReward) {
    // The guide points at a reward to claim; a row whose button goes elsewhere would take the
    // player out of the panel with the guide still waiting for the claim. A finished mission still
    // locked (its previous mission or its level not reached) shows no claim button, and only a row the
    // list shows will do: the guide's overlay lets no drag through to scroll to one below.
    MissionItem* claimable = nullptr;
    // The first match wins. SortInfos puts finished, unclaimed missions at the front, so it is
    // normally found among the first rows.
    for (auto& row : _renderedRows) {
      engine::GameObject* go = row.Get();
      auto* item = go ? go->GetComponent<MissionItem>() : nullptr;
      const MissionItemInfo* info = item ? item->Info() : nullptr;
      if (info && info->ItemState == MissionItemState::Completed && !item->IsComplete() && _missions &&
          _missions->IsLockMission(info->MId) && InTheList(item->ItemBtnRect().Get())) {
        claimable = item;
        break;
      }
    }
    if (claimable) tutorial->MissionRewardStep4(claimable->ItemBtnRect());
    else tutorial->MissionRewardNothingToClaim();
  }
  // Progress animations start before the current progress is recorded as the last one seen.
  for (auto& row : _renderedRows)
    if (engine::GameObject* go = row.Get())
      if (auto* item = go->GetComponent<MissionItem>()) item->PlayProgressAnim();
  if (_missions) _missions->RecordMissionLastProgress(_missions->missionItemType);
}

// Handles messages sent to the panel; unknown ids are ignored.
void MissionPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (msgID) {
    case static_cast<int32_t>(MissionPanelMsg::Close): HideAction(nullptr); return;
    case static_cast<int32_t>(MissionPanelMsg::OpenDailyViewSendEmpTag): {
      // Builds the daily tabs first, since the search below needs them. If no tab has chapter 3,
      // the chapter chosen by InitMissionTabItem stays open.
      InitPanelInfo(false, MissionItemType::Daily);
      for (auto& tab : _dailyTabs)
        if (DailyMissionTabItem* t = tab.Get(); t && t->ChapterId() == 3) {
          TabItemClick(3);
          break;
        }
      return;
    }
    // The small pass card's host passes the pass's countdown and level-ups on to it.
    case static_cast<int32_t>(EdPassCardMsg::CutTimeRefresh):
      if (EdPassCardSmallMono* card = edPassCardSmallMono.Get()) card->RefreshCutTime();
      return;
    case static_cast<int32_t>(EdPassCardMsg::EdPassExpChange):
      if (EdPassCardSmallMono* card = edPassCardSmallMono.Get())
        card->ShowAddExp(args.empty() ? 0 : sys::ArgAt<int32_t>(args, 0));
      return;
    default: return;
  }
}

// Ignored while a tutorial runs or before the entrance has ended. The Close message goes straight
// to HideAction and isn't held back by these checks.
void MissionPanel::OnCloseBtnClick() {
  if (TutorialManager::Runs(ThisScope) || !isClose) return;
  if (_missions) {
    // The mode is set back to None, and GetMissionItems is called for its effect on the service;
    // the list it returns is dropped.
    _missions->missionItemType = MissionItemType::None;
    _missions->GetMissionItems(MissionItemType::None);
  }
  HideAction(nullptr);
}

void MissionPanel::HideAction(std::function<void()>) {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

// Gives back what the opening took: the camera pause and, if held, the game pause.
void MissionPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (_openSeq) _openSeq->Kill();
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, LockId(), false);
  if (_paused) {
    MaroviaManager::I().Resume(LockId());
    _paused = false;
  }
}

void MissionPanel::OnClickGoToEdPassBtn() {
  if (auto* pass = Service<EdPassCardPanelUIExecutor>(ThisScope)) pass->Show({});
}

// Pays the displayed chapter reward, records it, saves, closes the panel and queues the reward
// popup. The goods are added to the save here; the list built alongside them is what the popup
// shows.
void MissionPanel::ChatpterRewardBtnClick() {
  if (!_missions || _claimed) return;
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (!save || !save->MissionSaveData) return;
  const MissionItemType type = _missions->missionItemType;
  const bool daily = type == MissionItemType::Daily;
  // The button is the only guard the claim has: a taken reward is never paid twice.
  if (daily && (!dailyChapteRewardConfig || _missions->IsCompleteDailyChapterId(dailyChapteRewardConfig->ChapteID))) return;
  if (type == MissionItemType::Main && (!chapteRewardConfig || _missions->IsChapterComplete(chapteRewardConfig->ChapteID))) return;
  // Set before paying, so a second press while the panel is closing can't enter the payout.
  _claimed = true;
  const mc::AddPropertyType reason = daily ? mc::AddPropertyType::taskdailyreward : mc::AddPropertyType::chaptereward;
  std::vector<std::shared_ptr<RewardInfo>> rewards;
  mc::RoleType topUp = mc::RoleType::None;
  if (chapteRewardInfos)
    for (const ChapteRewardInfo& info : *chapteRewardInfos) {
      switch (info.RewardType) {
        case mc::GoodsType::coin: {
          // The configured value is converted once, so the coins credited and the coins displayed
          // agree.
          const int32_t coins = TaskRewardDetail::CoinAmount(info.RewardValue);
          save->AddCoin(coins, reason, false, "");
          rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, coins));
          break;
        }
        case mc::GoodsType::diamond:
          save->AddDiamond(info.RewardValue, reason, false, "");
          rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::diamond, info.RewardValue));
          break;
        case mc::GoodsType::Oil:
          save->AddOil(info.RewardValue, reason, true, "", false);
          rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::Oil, info.RewardValue));
          break;
        case mc::GoodsType::EmployeeCertificate:
          save->AddEmployeeCertificate(info.RewardValue, reason, "");
          rewards.push_back(std::make_shared<RewardInfo>(mc::GoodsType::EmployeeCertificate, info.RewardValue));
          break;
        case mc::GoodsType::RoleShred:
          // AddRoleShred supplies its own list of rewards to display. If several entries bring
          // shards, the last one that returns a result decides topUp.
          if (auto* roles = Service<RoleCollectionManager>(ThisScope))
            if (auto shreds = roles->AddRoleShred(info.Roleid, info.RewardValue, reason, true, mc::RoleType::None)) {
              rewards.insert(rewards.end(), shreds->Rewards.begin(), shreds->Rewards.end());
              topUp = shreds->ShowReplenishRole;
            }
          break;
        default: break;
      }
    }
  MissionSaveData& data = *save->MissionSaveData;
  // The chapter is marked as taken before SaveMissionData, so the save includes the mark that
  // blocks another claim.
  if (daily && dailyChapteRewardConfig) _missions->AddDailyMissionChapterId(dailyChapteRewardConfig->ChapteID);
  if (type == MissionItemType::Main && chapteRewardConfig) data.ChapterCompleteIds.push_back(chapteRewardConfig->ChapteID);
  save->SaveMissionData();
  // Fetched before hiding, because the panel may be torn down by it; the rest of the method works
  // from local values.
  Vosk::ILifeScope* scope = ThisScope;
  HideAction(nullptr);
  // Stays empty when nothing displayable was paid, and the popup queue is still called with it.
  std::vector<Vosk::PanelPopData> pops;
  if (!rewards.empty())
    if (auto* reward = Service<GetRewardUIExecutor>(scope)) {
      auto info = std::make_shared<GetRewardInfo>();
      info->Type = mc::GetRewardPanelType::Mission;
      info->RewardInfos = rewards;
      info->ShowLvUp = false;
      info->ShowReplenishRoleType = topUp;
      info->AddPassCardExp = 0;
      pops.push_back(Vosk::PanelPopData{reward->weak_from_this(), sys::MakeArgs(info)});
    }
  AutoPopLayerManger::I().InsertPopDatasAtFirst(pops, true, true);
}

// Ties field names to members so that the engine can fill them; a changed string no longer matches
// data stored under the old name. The base list comes from UIPanel, so the two CommonPopUpPanel
// fields are added here by hand.
ENGINE_COMPONENT_FIELDS(MissionPanel, "MissionPanel", [](engine::FieldList<MissionPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("closeBtn", &MissionPanel::closeBtn);
  f.Link("mainMissionBtn", &MissionPanel::mainMissionBtn);
  f.Link("dailyMissionBtn", &MissionPanel::dailyMissionBtn);
  f.Link("mainSelected", &MissionPanel::mainSelected);
  f.Link("dailySelected", &MissionPanel::dailySelected);
  f.Link("topBg", &MissionPanel::topBg);
  f.Link("leftBg", &MissionPanel::leftBg);
  f.Link("rightBg", &MissionPanel::rightBg);
  f.Link("tabScrollView", &MissionPanel::tabScrollView);
  f.Link("tabContent", &MissionPanel::tabContent);
  f.Link("dailyTabScrollView", &MissionPanel::dailyTabScrollView);
  f.Link("dailyTabContent", &MissionPanel::dailyTabContent);
  f.Link("tabItem", &MissionPanel::tabItem);
  f.Link("dailyTabItem", &MissionPanel::dailyTabItem);
  f.Link("scrollView", &MissionPanel::scrollView);
  f.Link("rowList", &MissionPanel::rowList);
  f.Link("listContent", &MissionPanel::listContent);
  f.Link("missionItem", &MissionPanel::missionItem);
  f.Link("mainNoMissionItem", &MissionPanel::mainNoMissionItem);
  f.Link("chapterAnimaCon", &MissionPanel::chapterAnimaCon);
  f.Link("dailyChapterAnimaCon", &MissionPanel::dailyChapterAnimaCon);
  f.Link("missionChapterReward", &MissionPanel::missionChapterReward);
  f.Link("dailyMissionChapterReward", &MissionPanel::dailyMissionChapterReward);
  f.Link("missionMask", &MissionPanel::missionMask);
  f.Link("missionItemStartPos", &MissionPanel::missionItemStartPos);
  f.Link("edPassCardSmallMono", &MissionPanel::edPassCardSmallMono);
});

}  // namespace Marovia
