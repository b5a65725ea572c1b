/*
 * Describes a locked deck by its title, its unlock level and a set of facility cards already
 * present in the panel. Show fills the texts, picks the deck's container and hands each row to a
 * card, whose tap comes back through OnItemClick and opens the details pop-up. Show also pauses
 * the camera and loads the deck's atlas, and OnHide undoes both, so the two must stay paired. The
 * close button reaches OnHide's side of the work through the UI system, after the closing
 * animation.
 */
#include "ui/deck/FloorUnlockHintPanel.h"

#include <string>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/templates/FieldList.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "ui/UiShown.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/deck/FloorUnlockHintItem.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

using Vosk::Service;

namespace {
// Show and OnHide must pass the same name, so that the release matches the pause.
constexpr const char* FloorUnlockHintPanelName = "FloorUnlockHintPanel";

}  // namespace

FloorUnlockHintPanel::~FloorUnlockHintPanel() = default;

ENGINE_COMPONENT_FIELDS(FloorUnlockHintPanel, "FloorUnlockHintPanel", [](engine::FieldList<FloorUnlockHintPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("closeBtn", &FloorUnlockHintPanel::closeBtn);
  f.Link("closeNameViewBtn", &FloorUnlockHintPanel::closeNameViewBtn);
  f.Link("buildNameView", &FloorUnlockHintPanel::buildNameView);
  f.Link("MoreGameBtn", &FloorUnlockHintPanel::MoreGameBtn);
  f.Link("TitleText", &FloorUnlockHintPanel::TitleText);
  f.Link("DescrText", &FloorUnlockHintPanel::DescrText);
  f.Link("Content_2F", &FloorUnlockHintPanel::Content_2F);
  f.Link("Content_3F", &FloorUnlockHintPanel::Content_3F);
  f.Link("Content_LH", &FloorUnlockHintPanel::Content_LH);
  f.Link("Content_2F_R", &FloorUnlockHintPanel::Content_2F_R);
  f.Link("Content_3F_R", &FloorUnlockHintPanel::Content_3F_R);
  f.Link("Content_LH_R", &FloorUnlockHintPanel::Content_LH_R);
});

void FloorUnlockHintPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<FloorUnlockHintPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (FloorUnlockHintPanel* p = self.Get()) p->OnCloseBtnClick();
  });
  // This second close button puts away the name view alone; the panel itself stays open.
  Utils::OnClick(closeNameViewBtn.Get(), [self] {
    FloorUnlockHintPanel* p = self.Get();
    if (p && p->buildNameView) p->buildNameView->SetActive(false);
  });
}

// A new deck needs a case here and also a branch in the chain in Show that picks its matching _R
// container.
engine::RectTransform* FloorUnlockHintPanel::ItemContainer(int32_t floor) const {
  switch (floor) {
    case -1: return Content_LH.Get();
    case 2: return Content_2F.Get();
    case 3: return Content_3F.Get();
    default: return nullptr;
  }
}

void FloorUnlockHintPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  PopupCamera::Pause(ThisScope, true, FloorUnlockHintPanelName);
  ShowAnim(true, nullptr, true);

  // Without arguments the id is 0, which has no container: the texts are still filled, but no
  // cards are shown.
  floorId = args.empty() ? 0 : sys::ArgAt<int32_t>(args, 0);
  if (engine::Text* t = TitleText.Get()) t->SetText(FloorUnlockHintItem::FloorTitle(floorId));
  auto* assets = Service<AssetsManager>(ThisScope);
  if (assets) assets->LoadFloorBuildDetailsAtlas(floorId);
  SetActive(MoreGameBtn.Get(), false);

  // Stays 0 when the assets or the deck's unlocking row are missing, and the description then
  // shows 0.
  int32_t level = 0;
  if (assets) {
    const auto* row = assets->GetFloorUnlockings().Find(floorId);
    if (row && *row) level = (*row)->Level;
  }
  if (engine::Text* d = DescrText.Get()) {
    // The level is turned into text first so the colour tag can wrap the number alone; the whole
    // string then becomes the format argument.
    const std::string wrapped = "<color=#E23838>" + std::to_string(level) + "</color>";
    d->SetText(HudText::Get("Main_des_tips") + HudText::Format("Staff_des_appearance", sys::MakeArgs(wrapped)));
  }

  // All six containers go off first, so one left on by an earlier deck cannot show beside the
  // current pair.
  for (engine::RectTransform* c : {Content_2F.Get(), Content_3F.Get(), Content_LH.Get(), Content_2F_R.Get(),
                                   Content_3F_R.Get(), Content_LH_R.Get()})
    SetActive(c, false);
  engine::RectTransform* content = ItemContainer(floorId);
  SetActive(content, true);
  SetActive(floorId == -1 ? Content_LH_R.Get() : floorId == 2 ? Content_2F_R.Get() : floorId == 3 ? Content_3F_R.Get() : nullptr,
            true);
  if (!content) return;
  engine::Transform* parent = content->transform();
  // The cards are reused, not created. All are hidden here and the loop below turns on those it
  // fills, so 3 rows in a container of 5 leave the last two hidden.
  for (int32_t i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
  const std::vector<FloorUnlockHintItemInfo>* rows = assets ? assets->Collections().FloorUnlockHintItemInfo.Find(floorId) : nullptr;
  if (!rows) return;
  const int32_t n = static_cast<int32_t>(rows->size());
  // A list longer than the cards the container holds fills those there are.
  if (n > parent->childCount())
    engine::Debug::LogWarning("FloorUnlockHintPanel: " + std::to_string(n) + " facilities for deck " + std::to_string(floorId) +
                              " but " + std::to_string(parent->childCount()) + " cards");
  engine::Ref<FloorUnlockHintPanel> self(this);
  for (int32_t i = 0; i < n && i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i)->gameObject();
    auto* item = child->GetComponent<FloorUnlockHintItem>();
    // A child without the card component stays hidden, and its row is passed over rather than
    // moved to the next child.
    if (!item) continue;
    // The card receives the address of an element in the assets' own table, so that vector must
    // not be rebuilt while the cards can be tapped.
    item->Init(&(*rows)[static_cast<size_t>(i)], floorId, assets, [self](const FloorUnlockHintItemInfo* info) {
      if (FloorUnlockHintPanel* p = self.Get()) p->OnItemClick(info);
    });
    // Resets any scale left on the reused card before it is shown.
    child->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    child->SetActive(true);
  }
}

// The row travels as a const FloorUnlockHintItemInfo*, the type FloorBuildDetailsPanel::Show asks
// for as its first argument.
void FloorUnlockHintPanel::OnItemClick(const FloorUnlockHintItemInfo* info) {
  if (auto* details = Service<FloorBuildDetailsUIExecutor>(ThisScope)) details->Show(sys::MakeArgs(info));
}

void FloorUnlockHintPanel::OnCloseBtnClick() {
  engine::Ref<FloorUnlockHintPanel> self(this);
  // The panel is hidden at the end of the animation; hiding it at once would cut the animation
  // off.
  ShowAnim(false, [self] {
    FloorUnlockHintPanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  }, true);
}

void FloorUnlockHintPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  // Balances the pause taken in Show.
  PopupCamera::Pause(ThisScope, false, FloorUnlockHintPanelName);
  if (auto* assets = Service<AssetsManager>(ThisScope)) assets->ReleaseFloorBuildDetailsAtlas();
}

}  // namespace Marovia
