/*
 * Wires a tester panel's buttons to the saving service and shows the name of the current saved
 * file. The update and submit buttons differ only in where the name comes from: both end in
 * OnCreateOrUpdateSaveFile, which checks the name and the IsRequseting flag and then starts the
 * ModifierUploadSnapshot coroutine. The coroutine keeps the flag and the loading overlay up across
 * the await, then shows the result and refreshes the label. Init has to run first, because it
 * fetches the services and binds the clicks.
 */
#include "online/tester/ModifierSavedGameCtrl.h"

#include <utility>

#include "common/utils/Utils.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/tester/ModifierAllSavedView.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(ModifierSavedGameCtrl, "ModifierSavedGameCtrl", [](engine::FieldList<ModifierSavedGameCtrl>& f) {
  f.Link("showAllSavedBtn", &ModifierSavedGameCtrl::showAllSavedBtn);
  f.Link("updateCurFileBtn", &ModifierSavedGameCtrl::updateCurFileBtn);
  f.Link("summitFileBtn", &ModifierSavedGameCtrl::summitFileBtn);
  f.Link("modifierAllSavedView", &ModifierSavedGameCtrl::modifierAllSavedView);
  f.Link("curSavedFileText", &ModifierSavedGameCtrl::curSavedFileText);
  f.Link("fileRenameInput", &ModifierSavedGameCtrl::fileRenameInput);
});

ModifierSavedGameCtrl::~ModifierSavedGameCtrl() = default;
std::type_index ModifierSavedGameCtrl::LifeScopeType() const { return Vosk::GameScopeType(); }

void ModifierSavedGameCtrl::Init() {
  _saving = Vosk::Service<InternalGameSavingManager>(ThisScope(), true);
  _toast = Vosk::Service<ToastUIExecutor>(ThisScope(), true);
  _loading = Vosk::Service<NetworkLoadingPanelExecutor>(ThisScope(), true);
  engine::Ref<ModifierSavedGameCtrl> self(this);
  Utils::OnClick(showAllSavedBtn.Get(), [self] {
    if (auto* c = self.Get()) c->OnShowAllSavedBtnClick();
  });
  Utils::OnClick(updateCurFileBtn.Get(), [self] {
    if (auto* c = self.Get()) c->OnUpdateCurFileBtnClick();
  });
  Utils::OnClick(summitFileBtn.Get(), [self] {
    if (auto* c = self.Get()) c->OnSummitFileBtnClick();
  });
  // Prefilled without a change event, so submitting the untouched field uses the same name as the
  // update button.
  if (engine::InputField* input = fileRenameInput.Get(); input && _saving) input->SetTextWithoutNotify(_saving->CurSavedFileName());
  RefreshCurSavedFileName();
}

void ModifierSavedGameCtrl::RefreshCurSavedFileName() {
  if (engine::Text* label = curSavedFileText.Get())
    label->SetText(std::string(CurNamePrefix) + (_saving ? _saving->CurSavedFileName() : std::string()));
}

void ModifierSavedGameCtrl::OnShowAllSavedBtnClick() {
  if (ModifierAllSavedView* view = modifierAllSavedView.Get()) view->Show(ThisScope());
}

void ModifierSavedGameCtrl::OnUpdateCurFileBtnClick() {
  // With no saving service the name is empty, so the press ends in the empty-name toast.
  OnCreateOrUpdateSaveFile(_saving ? _saving->CurSavedFileName() : std::string());
}

void ModifierSavedGameCtrl::OnSummitFileBtnClick() {
  OnCreateOrUpdateSaveFile(fileRenameInput ? fileRenameInput->text() : std::string());
}

// The arguments are a Ref and a string by value because the coroutine can outlive the call that
// started it, whose name is only a reference.
engine::Task<void> ModifierUploadSnapshot(engine::Ref<ModifierSavedGameCtrl> self, std::string name) {
  ModifierSavedGameCtrl* c = self.Get();
  if (!c || !c->_saving) co_return;
  c->IsRequseting = true;
  if (c->_loading) c->_loading->Show({});
  const InternalGameSavingResult result = co_await c->_saving->CreateOrUpdateSaveFile(name);
  // The component may have gone during the await, so the pointer is resolved again before any
  // member is touched.
  c = self.Get();
  if (!c) co_return;
  c->IsRequseting = false;
  if (c->_loading) c->_loading->Hide();
  if (c->_toast) c->_toast->Show(sys::MakeArgs(result.ShowMsg()));
  c->RefreshCurSavedFileName();
}

void ModifierSavedGameCtrl::OnCreateOrUpdateSaveFile(const std::string& name) {
  if (name.empty()) {
    if (_toast) _toast->Show(sys::MakeArgs(std::string(EmptyNameToast)));
    return;
  }
  // Tested after the name, so an empty name still gets its toast while an upload is running.
  if (IsRequseting) return;
  (void)tasks().Run(ModifierUploadSnapshot(engine::Ref<ModifierSavedGameCtrl>(this), name));
}

}  // namespace Marovia
