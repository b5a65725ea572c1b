/*
 * Lays out the item table as a horizontal row of cells cloned from one template. Show makes a
 * single pass over the table and sets each cell's position, number, background, reward state and
 * arrow, scrolling the row when the selected cell lies far along. The pictures come separately:
 * SetIcon starts one asynchronous load per cell, so the pop-up can open before they have arrived.
 */
#include "merge/popups/MergeDetailPopPanel.h"

#include <algorithm>

#include "common/records/MergeRecords.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIColorFactor.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "merge/BuildingMergeManager.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

MergeDetailPopPanel::~MergeDetailPopPanel() = default;

void MergeDetailPopPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  const int32_t selected = sys::ArgAt<int32_t>(args, 0);
  _assetsManager = Vosk::Service<AssetsManager>(ThisScope);
  _buildingMerge = Vosk::Service<BuildingMergeManager>(ThisScope);
  engine::RectTransform* cell = mergeItem.Get();
  // The template itself stays hidden and serves only as the source of clones, which is why each
  // clone is switched on explicitly in the loop.
  if (cell) cell->gameObject()->SetActive(false);
  pic_merge_item_ = _buildingMerge ? _buildingMerge->pic_merge_item_ : std::string();
  const float width = cell ? cell->rect().width : 0.0f;
  const auto& items = _assetsManager ? _assetsManager->Merge().MergeConfigInfo : nullptr;
  if (items) {
    if (const MergeConfigInfo* row = items->Find(selected); row && titleText) titleText->SetText(HudText::Get(row->ItemName));
  }
  // The board's last level has no next one to point to (boards need not have nine).
  int32_t last = 0;
  // Runs through the whole table beforehand, because the arrow of each cell depends on knowing the
  // id of the final row.
  if (items)
    for (const auto& [id, row] : *items) last = id;
  int32_t k = 0;
  if (items && cell && content) {
    for (const auto& [id, row] : *items) {
      auto* go = engine::Instantiate(cell->gameObject(), content.Get());
      go->SetActive(true);
      go->transform()->SetLocalScale({1, 1, 1});
      go->transform()->SetLocalRotation(engine::Quaternion::identity);
      // Cells are placed by their position k in the table, not by id. With a width of 190 and a
      // spacing of 10, they stand at x = 0, 200, 400 and so on.
      if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) rect->SetAnchoredPosition({(width + spacing) * static_cast<float>(k), 0.0f});
      const mc::MergeRewardState state = _buildingMerge ? _buildingMerge->GetMergeRewardState(id) : mc::MergeRewardState::UnClaimable;
      engine::Transform* iconNode = go->transform()->Find("rewardIcon");
      engine::Image* icon = iconNode ? iconNode->gameObject()->GetComponent<engine::Image>() : nullptr;
      SetIcon(icon, pic_merge_item_ + std::to_string(id));
      if (engine::Transform* level = go->transform()->Find("levelText")) {
        if (auto* text = level->gameObject()->GetComponent<engine::Text>()) text->SetText(std::to_string(id));
      }
      if (auto* bg = go->GetComponent<engine::Image>(); bg && _assetsManager)
        bg->SetSprite(_assetsManager->LoadMergeActivityAtlas(id == selected ? bg_active_juicy_merge_floor_selected
                                                                            : bg_active_juicy_merge_floor_normal));
      // The first five cells need no scrolling. From k = 5 on, the row moves left so that two
      // cells remain before the selected one, but no further than MostScroll. With a step of 200,
      // k = 5 gives -600, while k = 8 would give -1200 and is held at -1010.
      if (id == selected && k >= 5)
        content->SetAnchoredPosition({std::max(-(width + spacing) * static_cast<float>(k - 2), MostScroll), 0.0f});
      // Only the state None counts as not reached. Without a manager the state falls back to
      // UnClaimable, so no cell is darkened.
      const bool ahead = state == mc::MergeRewardState::None;
      if (engine::Transform* question = go->transform()->Find("question")) question->gameObject()->SetActive(ahead);
      if (auto* effect = iconNode ? iconNode->gameObject()->GetComponent<UIColorFactor>() : nullptr)
        effect->colorMode = ahead ? ColorMode::Subtract : ColorMode::Multiply;
      if (engine::Transform* arrow = go->transform()->Find("arrow")) arrow->gameObject()->SetActive(id != last);
      ++k;
    }
  }
  engine::Ref<MergeDetailPopPanel> self(this);
  Utils::OnClick(okBtn.Get(), [self] {
    if (MergeDetailPopPanel* p = self.Get(); p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  });
  ShowAnim(true, nullptr, true);
}

void MergeDetailPopPanel::SetIcon(engine::Image* icon, const std::string& name) {
  const BuildingMergeInfo* board = _buildingMerge ? _buildingMerge->BuildingMergeInfo : nullptr;
  // SetIconAsync uses the assets manager and the board without checking them, so all checks must
  // pass before the task is started.
  if (!icon || !_assetsManager || !board) return;
  (void)tasks().Run(SetIconAsync(engine::Ref<engine::Image>(icon), name));
}

// Both parameters are taken by value because the coroutine goes on after SetIcon has returned. The
// name is built as a temporary in Show, so a reference to it would dangle after the first
// suspension. The Ref lets the load finish harmlessly if its image has gone meanwhile.
engine::Task<void> MergeDetailPopPanel::SetIconAsync(engine::Ref<engine::Image> icon, std::string name) {
  // The pop-up's task host cancels the load when it goes, so `this` stays valid here.
  std::shared_ptr<engine::Sprite> sprite = co_await _assetsManager->GetBuildingMergeSprite(_buildingMerge->BuildingMergeInfo->BType, name);
  if (engine::Image* image = icon.Get(); image && sprite) image->SetSprite(sprite);  // a failed load keeps the old one
}

void MergeDetailPopPanel::DeclareFields(engine::FieldList<MergeDetailPopPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("content", &MergeDetailPopPanel::content);
  f.Link("mergeItem", &MergeDetailPopPanel::mergeItem);
  f.Link("okBtn", &MergeDetailPopPanel::okBtn);
  f.Link("titleText", &MergeDetailPopPanel::titleText);
  f.Value("spacing", &MergeDetailPopPanel::spacing);
}

ENGINE_COMPONENT_FIELDS(MergeDetailPopPanel, "MergeDetailPopPanel", &MergeDetailPopPanel::DeclareFields);

}  // namespace Marovia
