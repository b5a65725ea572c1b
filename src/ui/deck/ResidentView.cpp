/*
 * Shows who lives in a room and opens the screen for choosing a resident. Refresh asks
 * SolicitingManager about the room on each call, so the view keeps only the room's id and no
 * visitor data. It picks the add or replace button first and, when a visitor is found, goes on to
 * the portrait, the border and the better-candidate mark. Init ends with a refresh, and later
 * changes need another call.
 */
#include "ui/deck/ResidentView.h"

#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/VisitorRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/scope/Send.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/building/ScaleButton2D.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

ResidentView::~ResidentView() = default;

std::type_index ResidentView::LifeScopeType() const { return Vosk::GameScopeType(); }

void ResidentView::Init(int32_t bId) {
  BId = bId;
  engine::Ref<ResidentView> self(this);
  // Both buttons share one handler, since Refresh shows only one of them at a time.
  for (ScaleButton2D* b : {addBtn.Get(), replaceBtn.Get()}) {
    if (b) b->Init([self] {
        if (ResidentView* v = self.Get()) v->OnClick();
      });
  }
  Refresh();
}

std::shared_ptr<engine::Sprite> ResidentView::BorderOf(int32_t level) const {
  // Levels 2 to 4 have their own border; level 1, the 0 used for an unknown role and anything
  // above 4 fall back to the first.
  switch (level) {
    case 4: return residentSet4;
    case 3: return residentSet3;
    case 2: return residentSet2;
    default: return residentSet1;
  }
}

void ResidentView::Refresh() {
  ++refreshCount;
  auto* soliciting = thisScope_ ? thisScope_->Get<SolicitingManager>(false) : nullptr;
  // These defaults stand when the manager is missing: the room then counts as empty and the add
  // button shows.
  bool had = false;
  int32_t visitorId = 0;
  SolicitingManager::VisitorInfoPtr visitor;
  if (soliciting) std::tie(had, visitorId, visitor) = soliciting->IsRoomHadSetResidentVisitor(BId);
  if (addBtn) addBtn->gameObject()->SetActive(!had);
  if (replaceBtn) replaceBtn->gameObject()->SetActive(had);
  // Past this point thisScope_ and soliciting are known to be set, because had turns true only
  // through them. On an early return the portrait, border and mark keep their last state.
  if (!had || !visitor) return;
  auto* assets = thisScope_->Get<AssetsManager>(false);
  const RoleCollectionConfig* role = assets ? assets->GetRoleCollectionConfig(visitor->RoleType) : nullptr;
  // An unknown role counts as level 0: the portrait stays unchanged, the border is the first one,
  // and the search for a better visitor compares against 0.
  const int32_t level = role ? role->Level : 0;
  if (betterIcon) betterIcon->SetActive(soliciting->HadBetterResidentVisitor(BId, visitorId, level));
  if (SpriteMeshRenderer* head = headIconRenderer.Get(); head && role) head->SetTexture(assets->GetVisitorPilotSprite(role->RoleIcon));
  if (SpriteMeshRenderer* border = BorderRenderer.Get()) border->SetTexture(BorderOf(level));
}

// The message carries no room id, so the receiver has to know the room by other means.
void ResidentView::OnClick() {
  auto* diy = thisScope_ ? thisScope_->Get<DiyUIExecutor>(false) : nullptr;
  Send(diy, DiyUIMsg::ResidentVisitor);
}

ENGINE_COMPONENT_FIELDS(ResidentView, "ResidentView", [](engine::FieldList<ResidentView>& f) {
  f.Link("addBtn", &ResidentView::addBtn);
  f.Link("replaceBtn", &ResidentView::replaceBtn);
  f.Link("betterIcon", &ResidentView::betterIcon);
  f.Link("headIconRenderer", &ResidentView::headIconRenderer);
  f.Link("BorderRenderer", &ResidentView::BorderRenderer);
  f.Value("residentSet1", &ResidentView::residentSet1);
  f.Value("residentSet2", &ResidentView::residentSet2);
  f.Value("residentSet3", &ResidentView::residentSet3);
  f.Value("residentSet4", &ResidentView::residentSet4);
});

}  // namespace Marovia
