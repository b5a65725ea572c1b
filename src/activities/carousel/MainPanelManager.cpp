#include "activities/carousel/MainPanelManager.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/state/MaroviaManager.h"
#include "ui/hud/activity/ActivityEntryItem.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

MainPanelManager::MainPanelManager() = default;
MainPanelManager::~MainPanelManager() = default;
void MainPanelManager::SyncSaveData() {}

void MainPanelManager::SetUpEntryItem(engine::RectTransform* container, engine::GameObject* templ) {
  entryContainer = engine::Ref<engine::RectTransform>(container);
  entryTemplate = engine::Ref<engine::GameObject>(templ);
  // The template itself is never shown as a card.
  if (templ) templ->SetActive(false);
  InitEntryItems();
}

ActivityEntryItem* MainPanelManager::TakeItem() {
  while (!_pool.empty()) {
    engine::Ref<ActivityEntryItem> item = _pool.back();
    _pool.pop_back();
    if (ActivityEntryItem* card = item.Get()) return card;
  }
  engine::GameObject* templ = entryTemplate.Get();
  engine::RectTransform* container = entryContainer.Get();
  if (!templ || !container || !templ->GetComponent<ActivityEntryItem>()) return nullptr;
  engine::GameObject* clone = engine::Instantiate(templ, container);
  return clone ? clone->GetComponent<ActivityEntryItem>() : nullptr;
}

void MainPanelManager::InitEntryItems() {
  for (auto& item : _items)
    if (ActivityEntryItem* card = item.Get()) {
      card->gameObject()->SetActive(false);
      _pool.push_back(item);
    }
  _items.clear();
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  const auto* rotation = save ? save->ActivityCarouselSaveData.get() : nullptr;
  if (rotation) {
    for (const auto& [groupId, group] : rotation->GroupDic) {
      if (!group) continue;
      const auto index = static_cast<size_t>(group->ActivityIndex);
      if (group->ActivityIndex < 0 || index >= group->Activities.size() || !group->Activities[index]) continue;
      const auto& record = group->Activities[index];
      if (record->Status == MaroviaCommon::ActivityDetailStatus::Close) continue;
      ActivityEntryItem* card = TakeItem();
      if (!card) break;
      card->gameObject()->SetActive(true);
      card->SetLifeScope(ThisScope());
      card->Init(record);
      _items.emplace_back(card);
    }
  }
  _refreshTimer = 0.0f;
  ShowActivityEntryItemCon();
}

void MainPanelManager::Update(float deltaTime) {
  if (!MaroviaManager::I().LoadReady || _items.empty()) return;
  _refreshTimer += deltaTime;
  if (_refreshTimer < RefreshInterval) return;
  _refreshTimer = 0.0f;
  using St = MaroviaCommon::ActivityDetailStatus;
  for (const auto& item : _items) {
    ActivityEntryItem* card = item.Get();
    if (!card || !card->ActivityData) continue;
    if (card->ActivityData->Status == St::Preview || card->ActivityData->Status == St::Open) card->Refresh();
  }
}

void MainPanelManager::ShowActivityEntryItemCon() {
  engine::RectTransform* container = entryContainer.Get();
  if (!container) return;
  bool any = false;
  for (const auto& item : _items)
    if (item.Get()) any = true;
  container->gameObject()->SetActive(any);
}

void MainPanelManager::RefreshActivityEntryPropNum(MaroviaCommon::ActivityId activityId) {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get(); card && card->ActivityData && card->ActivityData->Id == activityId)
      card->RefreshPropNum();
}

void MainPanelManager::RefreshAllActivityEntryPropNum() {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get()) card->RefreshPropNum();
}
void MainPanelManager::RefreshGroupsActivity(bool) { InitEntryItems(); }

engine::Transform* MainPanelManager::ActivityEntryBtnTrans(MaroviaCommon::ActivityId activityId) {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get(); card && card->ActivityData && card->ActivityData->Id == activityId)
      return card->PropAnimPoint.Get();
  return nullptr;
}

}  // namespace Marovia
