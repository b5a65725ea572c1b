/*
 * Fills and closes the vacancy tip and sets how its executor loads it. Show takes the display and
 * the confirm action from its arguments, then draws one row per listed room level; the buttons
 * wired in UpdatePanel end in OnConfirm or Close. Both closing paths, a button and the back key,
 * go through the UI system when there is one, so the executor stays in step with the panel.
 */
#include "ui/voyage/AssuresTipPopPanel.h"

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/voyage/AssuresContent.h"
#include "ui/voyage/AssuresTipPopUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

AssuresTipPopPanel::~AssuresTipPopPanel() = default;

// Each click handler holds a Ref and looks the panel up again when tapped, so a tap that arrives
// after the panel is gone does nothing.
void AssuresTipPopPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<AssuresTipPopPanel> self(this);
  auto close = [self] {
    if (AssuresTipPopPanel* p = self.Get()) p->Close();
  };
  Utils::OnClick(StayBtn.Get(), close);
  Utils::OnClick(CloseBtn.Get(), close);
  Utils::OnClick(confirmBtn.Get(), [self] {
    if (AssuresTipPopPanel* p = self.Get()) p->OnConfirm();
  });
}

// Both arguments are optional: without a display no row is shown, and without an action OnConfirm
// just closes.
void AssuresTipPopPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  _solicitingDisplay = args.size() > 0 ? sys::ArgAt<std::shared_ptr<SolicitingDisplay>>(args, 0) : nullptr;
  confirmAction = args.size() > 1 ? sys::ArgAt<sys::Action<>>(args, 1) : nullptr;
  // Rows start hidden so that a level absent from VacantRoomInfos does not keep the row of an
  // earlier showing.
  for (engine::RectTransform* row : {threeStar.Get(), twoStar.Get(), oneStar.Get()})
    if (row) row->gameObject()->SetActive(false);
  if (_solicitingDisplay) {
    for (const VacantRoomInfo& room : _solicitingDisplay->VacantRoomInfos) {
      engine::RectTransform* row = nullptr;
      engine::Text *cur = nullptr, *max = nullptr;
      switch (room.Level) {
        case GuestRoomLevel::Level3: row = threeStar.Get(), cur = threeAtCount.Get(), max = threeMaxCount.Get(); break;
        case GuestRoomLevel::Level2: row = twoStar.Get(), cur = twoAtCount.Get(), max = twoMaxCount.Get(); break;
        case GuestRoomLevel::Level1: row = oneStar.Get(), cur = oneAtCount.Get(), max = oneMaxCount.Get(); break;
        default: continue;
      }
      if (cur) cur->SetText(AssuresContent::CountText(room.CurNum, room.Capacity));
      if (max) {
        max->SetText("/" + std::to_string(room.Capacity));
        // The new text can change the label's width, so its parent is laid out at once; a capacity
        // of 4 reads "/4".
        if (auto* parent = dynamic_cast<engine::RectTransform*>(max->transform()->parent()))
          engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
      }
      if (row) row->gameObject()->SetActive(true);
    }
  }
  ShowAnim(true, nullptr, true);
}

void AssuresTipPopPanel::OnConfirm() {
  // The local copy keeps the callable alive while it runs, even if the action changes
  // confirmAction. It runs before Close, so the tip is still up during the call.
  if (sys::Action<> action = confirmAction) action();
  Close();
}

void AssuresTipPopPanel::Close() {
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
    return;
  }
  // Without a UI system or executor nobody else would remove the object, so the panel hides and
  // destroys itself.
  Hide(true);
  engine::Component::Destroy(gameObject());
}

ENGINE_COMPONENT_FIELDS(AssuresTipPopPanel, "AssuresTipPopPanel", [](engine::FieldList<AssuresTipPopPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("confirmBtn", &AssuresTipPopPanel::confirmBtn);
  f.Link("StayBtn", &AssuresTipPopPanel::StayBtn);
  f.Link("CloseBtn", &AssuresTipPopPanel::CloseBtn);
  f.Link("threeStar", &AssuresTipPopPanel::threeStar);
  f.Link("twoStar", &AssuresTipPopPanel::twoStar);
  f.Link("oneStar", &AssuresTipPopPanel::oneStar);
  f.Link("threeAtCount", &AssuresTipPopPanel::threeAtCount);
  f.Link("twoAtCount", &AssuresTipPopPanel::twoAtCount);
  f.Link("oneAtCount", &AssuresTipPopPanel::oneAtCount);
  f.Link("threeMaxCount", &AssuresTipPopPanel::threeMaxCount);
  f.Link("twoMaxCount", &AssuresTipPopPanel::twoMaxCount);
  f.Link("oneMaxCount", &AssuresTipPopPanel::oneMaxCount);
});

AssuresTipPopUIExecutor::AssuresTipPopUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
AssuresTipPopUIExecutor::~AssuresTipPopUIExecutor() = default;
const sys::TypeInfo& AssuresTipPopUIExecutor::PanelType() const { return sys::TypeOf<AssuresTipPopPanel>(); }

// Returning true in every case keeps the back key from acting on what lies under the tip.
bool AssuresTipPopUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope()) && mUISystem) mUISystem->HidePanel(this, true, true);
  return true;
}

}  // namespace Marovia
