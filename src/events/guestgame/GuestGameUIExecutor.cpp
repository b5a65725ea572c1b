/*
 * Tells the UI system which panel to create and from which path, and passes the back key on to the
 * panel's EscapeClose.
 */
#include "events/guestgame/GuestGameUIExecutor.h"

#include "events/guestgame/GuestGamePanel.h"
#include "tutorial/TutorialManager.h"

namespace Marovia {

GuestGameUIExecutor::GuestGameUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = SyncPath;
}

GuestGameUIExecutor::~GuestGameUIExecutor() = default;

const sys::TypeInfo& GuestGameUIExecutor::PanelType() const { return sys::TypeOf<GuestGamePanel>(); }

bool GuestGameUIExecutor::Escape() {
  // The cast gives null while no panel exists; the key is then consumed without effect.
  if (!TutorialManager::Runs(ThisScope()))
    if (auto* panel = dynamic_cast<GuestGamePanel*>(GetPanel())) panel->EscapeClose();
  return true;
}

}  // namespace Marovia
