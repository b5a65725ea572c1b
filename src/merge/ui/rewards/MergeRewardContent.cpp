/*
 * Builds a scrolling list with one row per entry of the merge manager's reward table, and moves it
 * to the row of a given level. Init must run first: it clones and stacks the rows, records the
 * list's resting height and then places the list at the board's current level. ScrollTarget turns
 * a level into a list position from the rows and that height, and RefreshUI either jumps there or
 * plays a timed sequence that ends by redrawing the row. Sequences are kept so that disabling the
 * component can stop them.
 */
#include "merge/ui/rewards/MergeRewardContent.h"

#include <algorithm>
#include <string>

#include "common/records/MergeRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "merge/BuildingMergeManager.h"
#include "merge/board/MergeDrag.h"
#include "merge/ui/rewards/MergeRewardItem.h"
#include "progression/collection/FourStarsDetailsUIExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

namespace {
// How long the reached item takes into its row: two pops, the curve and the landing.
constexpr float RewardFlightTime = 0.2f + 0.2f + 1.0f + 0.2f + 0.15f + 0.15f;
}  // namespace

MergeRewardContent::~MergeRewardContent() = default;
std::type_index MergeRewardContent::LifeScopeType() const { return Vosk::GameScopeType(); }

// Finished sequences also stay in seqs until this point, since nothing removes them one by one.
void MergeRewardContent::OnDisable() {
  for (auto& seq : seqs)
    if (seq) seq->Kill();
  seqs.clear();
}

// Can be run again for another board: the old rows go first, and the services are looked up anew.
// A missing service, template or list leaves the column without rows instead of failing.
void MergeRewardContent::Init() {
  auto* assets = Vosk::Service<AssetsManager>(thisScope_);
  auto* merge = Vosk::Service<BuildingMergeManager>(thisScope_);
  // The template is spared even if it is in the list, because the new rows are cloned from it.
  for (auto& row : RewardItems)
    if (MergeRewardItem* r = row.Get(); r && r != item.Get()) engine::Component::Destroy(r->gameObject());
  RewardItems.clear();
  // Cleared so that a role found for an earlier table does not keep the button visible.
  role_ = 0;
  MergeRewardItem* tpl = item.Get();
  if (tpl) tpl->gameObject()->SetActive(false);
  // Each row compares its level with this count to leave out the arrow after the last one. Without
  // the config table the count is 0.
  const int32_t levelCount =
      assets && assets->Merge().MergeConfigInfo ? static_cast<int32_t>(assets->Merge().MergeConfigInfo->Count()) : 0;
  if (merge && tpl && content) {
    for (const auto& [level, info] : merge->MergeRewardConfigs) {
      // The first non-zero Roleid in table order becomes the board's role; later ones are ignored.
      if (role_ == 0 && static_cast<int32_t>(info.Roleid) != 0) role_ = static_cast<int32_t>(info.Roleid);
      MergeRewardItem* row = engine::Instantiate(tpl, content.Get());
      row->transform()->SetLocalScale({1, 1, 1});
      row->transform()->SetLocalRotation(engine::Quaternion::identity);
      row->gameObject()->SetActive(true);
      row->SetLifeScope(thisScope_);  // after its awakening, which binds the scope it finds
      // Needs the scope set just above, because the row looks up its own services through it.
      row->Init(level, info, levelCount);
      RewardItems.emplace_back(row);
    }
  }
  if (engine::RectTransform* list = content.Get()) {
    // The rows stack from the list's top, `spacing` apart; the list is as tall as they are.
    float height = 0.0f;
    // Spacing is added between rows but not before the first. Three rows of 100 with a spacing of
    // 20 give 100, then 220, then 340.
    for (auto& row : RewardItems) {
      const auto* rect = dynamic_cast<const engine::RectTransform*>(row->transform());
      height += (height > 0.0f ? spacing : 0.0f) + (rect ? rect->rect().height : 0.0f);
    }
    list->SetSizeDelta({list->sizeDelta().x, height});
    // Positions count from the list's centre, so the walk starts at half its height. In the
    // example of three rows, top is 170 and the rows are placed at 120, 0 and -120.
    float top = height / 2.0f;
    for (auto& row : RewardItems) {
      auto* rect = dynamic_cast<engine::RectTransform*>(row->transform());
      if (!rect) continue;
      const float h = rect->rect().height;
      rect->SetAnchoredPosition({0.0f, top - h / 2.0f});
      top -= h + spacing;
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // ScrollTarget measures from this value, so it is read after the layout is rebuilt and before
    // the refresh at the end of Init moves the list.
    initContentY = list->anchoredPosition().y;
  }
  const BuildingMergeInfo* board = merge ? merge->BuildingMergeInfo : nullptr;
  if (engine::Button* button = visitorBtn.Get()) {
    button->gameObject()->SetActive(role_ != 0 && board && board->mergeRound == 1);
    // The handler captures copies of the role and scope instead of `this`, and finds its services
    // when pressed.
    const int32_t role = role_;
    Vosk::ILifeScope* scope = thisScope_;
    Utils::OnClick(button, [scope, role] {
      auto* roles = Vosk::Service<RoleCollectionManager>(scope);
      auto* details = Vosk::Service<FourStarsDetailsUIExecutor>(scope);
      if (roles && details) details->Show(sys::MakeArgs(roles->GetRoleCollectionDetail(static_cast<mc::RoleType>(role))));
    });
  }
  // Role 7, for example, loads "img_pilot_7".
  if (engine::Image* icon = visitorIcon.Get(); icon && assets && role_ != 0)
    icon->SetSprite(assets->GetVisitorPilotSprite("img_pilot_" + std::to_string(role_)));
  // Without an item to fly, this jumps straight to the current level's row.
  if (board) RefreshUI(board->lv, nullptr);
}

// Leaves `target` untouched when it returns false, so callers must test the result first.
bool MergeRewardContent::ScrollTarget(int32_t level, float& target) const {
  int32_t index = -1;
  // The search runs to the end, so the last row with this level would win. The loop in RefreshUI
  // picks its row the same way.
  for (size_t i = 0; i < RewardItems.size(); ++i) {
    if (const MergeRewardItem* row = RewardItems[i].Get(); row && row->Level() == level) index = static_cast<int32_t>(i);
  }
  if (index < 0) return false;
  // The first two rows share the fixed top position.
  if (index < 2) {
    target = FirstRowsY;
    return true;
  }
  const MergeRewardItem* row = RewardItems[static_cast<size_t>(index)].Get();
  const auto* rect = dynamic_cast<const engine::RectTransform*>(row->transform());
  const float h = rect ? rect->rect().height : 0.0f;
  const float n = static_cast<float>(RewardItems.size());
  // The lowest position the list may take, so that late levels do not scroll past the end. Ten
  // rows of height 200 with a spacing of 20 give -650 - (120 + 100 + 1200) = -2070.
  const float end = FirstRowsY - (spacing * (n - 4.0f) + h * 0.5f + h * (n - 4.0f));
  // With those rows and a resting height of -650, index 3 gives -650 - 400 = -1050, which is used
  // as it is. Index 9 gives -2250 and is held at -2070.
  target = std::max(initContentY - h * static_cast<float>(index - 1), end);
  return true;
}

// A level without a row changes nothing: the list stays put and the item is not taken off the
// board.
void MergeRewardContent::RefreshUI(int32_t level, engine::Transform* trans) {
  float target = 0.0f;
  if (!ScrollTarget(level, target)) return;
  MergeRewardItem* row = nullptr;
  for (auto& r : RewardItems)
    if (r && r->Level() == level) row = r.Get();
  if (!trans) {
    if (content) content->SetAnchoredPosition({content->anchoredPosition().x, target});
    return;
  }
  // The reached item leaves the board; its row shows the level once the flight has landed.
  engine::GameObject* go = trans->gameObject();
  // The IsRemoved test keeps an item that has already left the board from being removed twice.
  if (MergeDrag* reached = go ? go->GetComponent<MergeDrag>() : nullptr; reached && !reached->IsRemoved()) reached->Remove();
  // Dragging is switched off so that the player cannot pull the list away while the tween moves
  // it.
  if (scrollView) scrollView->SetEnabled(false);
  // The callback runs about two seconds later, when the column or the row may be gone, so both are
  // held as Refs and checked again then.
  engine::Ref<MergeRewardContent> self(this);
  engine::Ref<MergeRewardItem> rowRef(row);
  auto seq = engine::Tweens::Sequence();
  if (content) seq->Append(engine::TweenAnchorPosY(content.Get(), target, ScrollTime));
  // The wait is 1.9 seconds in total, which puts the landing 2.2 seconds after the start when the
  // 0.3 second scroll runs first.
  seq->AppendInterval(RewardFlightTime);
  seq->AppendCallback([self, rowRef] {
    MergeRewardContent* column = self.Get();
    MergeRewardItem* landed = rowRef.Get();
    // Comes before the column check, so the row is redrawn even if the column itself has gone.
    if (landed) landed->RefreshUI();
    if (!column) return;
    auto* tutorial = Vosk::Service<TutorialManager>(column->thisScope_);
    // Here scrolling stays off until the row's claim runs the action handed to GetReceiveBtn. In
    // the other branch it comes back at once.
    if (tutorial && tutorial->CurMode() == mc::TutMode::ActivityMerge && landed) {
      // The tutorial points at the claim; the list scrolls again after it.
      tutorial->ActivityMerge6(engine::Ref<engine::RectTransform>(landed->GetReceiveBtn([self] {
        if (MergeRewardContent* c = self.Get(); c && c->scrollView) c->scrollView->SetEnabled(true);
      })));
    } else if (column->scrollView) {
      column->scrollView->SetEnabled(true);
    }
  });
  seqs.push_back(seq);
}

// Declares the links and the spacing. The rows, the resting height and the role are left out
// because Init works them out at run time.
void MergeRewardContent::DeclareFields(engine::FieldList<MergeRewardContent>& f) {
  f.Link("content", &MergeRewardContent::content);
  f.Link("item", &MergeRewardContent::item);
  f.Link("visitorBtn", &MergeRewardContent::visitorBtn);
  f.Link("visitorIcon", &MergeRewardContent::visitorIcon);
  f.Link("scrollView", &MergeRewardContent::scrollView);
  f.Value("spacing", &MergeRewardContent::spacing);
}

ENGINE_COMPONENT_FIELDS(MergeRewardContent, "MergeRewardContent", &MergeRewardContent::DeclareFields);

}  // namespace Marovia
