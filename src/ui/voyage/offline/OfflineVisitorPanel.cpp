/*
 * Shows which passengers stayed and which left during an absence, together with the coins of one
 * assistant. Show pauses the game, builds the cards in two lists from the soliciting manager's
 * answer, and at port finally removes the passengers whose time is over. Both buttons lead to
 * Close, which goes through the executor when there is one, and OnHide resumes what Show paused
 * through PopupCamera. The executor at the end tells the UI system how to create the panel and
 * handles the escape key.
 */
#include "ui/voyage/offline/OfflineVisitorPanel.h"

#include "common/bignum/BigNum.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MiscConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "ui/voyage/offline/OfflineVisitorItem.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

using Vosk::Service;

namespace {

// The list's frame: shown only when the list has entries.
engine::GameObject* Frame(engine::RectTransform* list) {
  // Gives null for a null list or one without a parent, so callers check before use.
  engine::Transform* parent = list ? list->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace

OfflineVisitorPanel::~OfflineVisitorPanel() = default;

void OfflineVisitorPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // OnHide reads the object's name again and passes it to Resume, so the object must keep its name
  // while the panel is open.
  const std::string owner = gameObject()->name();
  PopupCamera::PauseGame(owner);
  PopupCamera::Pause(ThisScope, true, owner);
  ShowAnim(true, nullptr, true);
  // Both frames start hidden and `fill` turns one on when it has cards for it, so an empty list
  // leaves no empty frame on screen.
  for (engine::RectTransform* list : {stayContent.Get(), disembarkContent.Get()})
    if (engine::GameObject* frame = Frame(list)) frame->SetActive(false);
  // The click handlers hold a Ref, so a click arriving after the panel is destroyed does nothing.
  engine::Ref<OfflineVisitorPanel> self(this);
  auto close = [self] {
    if (OfflineVisitorPanel* p = self.Get()) p->Close();
  };
  Utils::OnClick(confirmBtn.Get(), close);
  Utils::OnClick(bgBtn.Get(), close);
  auto* assets = Service<AssetsManager>(ThisScope);
  if (auto* soliciting = Service<SolicitingManager>(ThisScope)) {
    auto [staying, left] = soliciting->GetOfflineVisitorList();
    auto fill = [&](engine::RectTransform* list, const std::vector<SolicitingManager::CardPtr>& cards) {
      if (!list || cards.empty() || !offlineVisitorItem) return;
      if (engine::GameObject* frame = Frame(list)) frame->SetActive(true);
      for (const auto& card : cards) {
        if (!card) continue;
        // Cards are copies of the linked offlineVisitorItem. Scale and active state are set
        // explicitly, so a copy shows at normal size even if the template is kept inactive.
        engine::GameObject* copy = engine::Instantiate(offlineVisitorItem->gameObject(), list);
        copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->SetActive(true);
        if (auto* item = copy->GetComponent<OfflineVisitorItem>()) item->Init(assets, *card);
      }
      // Done once after all the cards are in, so the list has its final size at once instead of at
      // the next layout pass.
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    };
    fill(stayContent.Get(), staying);
    fill(disembarkContent.Get(), left);
  }
  auto* sailing = Service<SailingManager>(ThisScope);
  if (engine::Text* t = cashText.Get()) {
    // The coins belong to this one fixed assistant, whatever passengers are listed; without a
    // service or record the text shows 0.
    auto record = sailing ? sailing->QueryOfflineRevenue(OfflineRoleType::VisitorName_400046) : nullptr;
    t->SetText(BigNum(record ? record->Coin : 0).ToString());
  }
  // Kept after the lists are filled, so that passengers whose time is over can still appear on
  // this panel before they are removed.
  if (sailing && sailing->IsAtPort()) ShipAndWharfManager::I().RemoveTimeoutVisitor(false);
}

// Counts the active children that carry an OfflineVisitorItem, so an inactive template or a
// decoration inside the list is not taken for a card.
int32_t OfflineVisitorPanel::CardCount(bool staying) const {
  engine::RectTransform* list = staying ? stayContent.Get() : disembarkContent.Get();
  if (!list) return 0;
  int32_t n = 0;
  for (int32_t i = 0; i < list->childCount(); ++i) {
    engine::GameObject* go = list->GetChild(i)->gameObject();
    if (go->activeSelf() && go->GetComponent<OfflineVisitorItem>()) ++n;
  }
  return n;
}

// With an executor, hiding is left to it. A panel without one hides itself and must also destroy
// its own object, as nothing here would do it otherwise.
void OfflineVisitorPanel::Close() {
  if (Executor) {
    Executor->Hide(true, true);
    return;
  }
  Hide(true);
  engine::Component::Destroy(gameObject());
}

void OfflineVisitorPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  const std::string owner = gameObject()->name();
  PopupCamera::Resume(ThisScope, owner);
}

ENGINE_COMPONENT_FIELDS(OfflineVisitorPanel, "OfflineVisitorPanel", [](engine::FieldList<OfflineVisitorPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("stayContent", &OfflineVisitorPanel::stayContent);
  f.Link("disembarkContent", &OfflineVisitorPanel::disembarkContent);
  f.Link("offlineVisitorItem", &OfflineVisitorPanel::offlineVisitorItem);
  f.Link("cashText", &OfflineVisitorPanel::cashText);
  f.Link("cashCon", &OfflineVisitorPanel::cashCon);
  f.Link("confirmBtn", &OfflineVisitorPanel::confirmBtn);
  f.Link("bgBtn", &OfflineVisitorPanel::bgBtn);
});

OfflineVisitorUIExecutor::OfflineVisitorUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncOfflinePath;
}
OfflineVisitorUIExecutor::~OfflineVisitorUIExecutor() = default;
const sys::TypeInfo& OfflineVisitorUIExecutor::PanelType() const { return sys::TypeOf<OfflineVisitorPanel>(); }

// The answer is true even while a tutorial runs and the panel stays open, so the caller can't tell
// from it whether the panel was hidden.
bool OfflineVisitorUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Hide(true, true);
  return true;
}

}  // namespace Marovia
