/*
 * Runs one deck tab of the staff overview. Init takes the deck record and the panel's callback,
 * derives the content pack from FloorId, wires the tap and draws the tab through Refresh. The tab
 * does not change IsSelected itself: the panel sets it and then calls Refresh. A tap that passes
 * the lock and content-pack checks goes back to the panel through the callback.
 */
#include "ui/staff/EmployeeManagementFloorToggle.h"

#include "common/utils/Utils.h"
#include "data/config/records/StaffOverviewRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "game/floor/FloorManager.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/IContentPacks.h"
#include "ui/UiShown.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {


EmployeeManagementFloorToggle::~EmployeeManagementFloorToggle() = default;

std::type_index EmployeeManagementFloorToggle::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(EmployeeManagementFloorToggle, "EmployeeManagementFloorToggle",
                        [](engine::FieldList<EmployeeManagementFloorToggle>& f) {
                          f.Value("FloorId", &EmployeeManagementFloorToggle::FloorId);
                          f.Link("tips", &EmployeeManagementFloorToggle::tips);
                          f.Link("lockIcon", &EmployeeManagementFloorToggle::lockIcon);
                          f.Link("selectBg", &EmployeeManagementFloorToggle::selectBg);
                          f.Link("btn", &EmployeeManagementFloorToggle::btn);
                          f.Link("floorText", &EmployeeManagementFloorToggle::floorText);
                        });

void EmployeeManagementFloorToggle::Init(std::shared_ptr<EmployeeManagementFloorDetail> detail,
                                         std::function<void(EmployeeManagementFloorToggle*)> callback) {
  detail_ = std::move(detail);
  callback_ = std::move(callback);
  // FloorId comes from the component's fields and must be filled in before Init. Deck 2 gives
  // Remote_Floor2, deck 3 gives Remote_Floor3, and deck 1 gives None.
  pack_ = FloorId == 3 ? AssetDeliveryType::Remote_Floor3 : FloorId == 2 ? AssetDeliveryType::Remote_Floor2 : AssetDeliveryType::None;
  if (engine::Text* t = floorText.Get()) t->SetText(std::to_string(FloorId) + "F");
  engine::Ref<EmployeeManagementFloorToggle> self(this);
  Utils::OnClick(btn.Get(), [self] {
    if (auto* p = self.Get()) p->OnClick();
  });
  Refresh();
}

bool EmployeeManagementFloorToggle::Locked() const {
  // A deck without a view record cannot be shown: it reads as locked.
  return !detail_ || !FloorManager::IsFloorUnlock(FloorId);
}

void EmployeeManagementFloorToggle::Refresh() {
  const bool locked = Locked();
  SetActive(lockIcon, locked);
  // The order of the test matters: detail_ may be null, but then Locked() is true and the record
  // is not read.
  SetActive(tips, !locked && detail_->RedDot);
  SetActive(selectBg, IsSelected);
}

void EmployeeManagementFloorToggle::OnClick() {
  if (Locked()) return;
  Vosk::ILifeScope* scope = thisScope_;
  auto* packs = IContentPacks::In(scope, true);
  // Deck 1 is tested first, so it opens even without the content-pack service. For the other decks
  // a missing service counts as not downloaded.
  if (FloorId == 1 || (packs && packs->IsDownload(pack_))) {
    // The panel compares the tab's FloorId with the deck on show, so tapping the current deck
    // changes nothing.
    if (callback_) callback_(this);
    return;
  }
  if (auto* download = StaffUi::Service<GPDownloadUIExecutor>(scope)) download->Show(sys::MakeArgs(pack_));
}

}  // namespace Marovia
