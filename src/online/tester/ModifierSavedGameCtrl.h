#pragma once
// The tester panel's snapshot controls: the current snapshot name, upload under it or under a
// new name typed in the field, and the button that opens the snapshot list. An empty name gives
// a toast and sends nothing; an upload runs under the network waiting overlay and ends in a toast
// with its result.
//
// Template fields: "showAllSavedBtn", "updateCurFileBtn", "summitFileBtn", "modifierAllSavedView",
// "curSavedFileText", "fileRenameInput".
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Marovia {

class InternalGameSavingManager;
class ModifierAllSavedView;
class NetworkLoadingPanelExecutor;
class ToastUIExecutor;

class ModifierSavedGameCtrl : public Vosk::MonoBase {
  SYS_TYPE(ModifierSavedGameCtrl, "Marovia.ModifierSavedGameCtrl", Vosk::MonoBase)
 public:
  static constexpr const char* CurNamePrefix = "当前存档名字: ";
  static constexpr const char* EmptyNameToast = "存档名不能为空!";
  ~ModifierSavedGameCtrl() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> showAllSavedBtn;
  engine::Ref<engine::Button> updateCurFileBtn;
  engine::Ref<engine::Button> summitFileBtn;
  engine::Ref<ModifierAllSavedView> modifierAllSavedView;
  engine::Ref<engine::Text> curSavedFileText;
  engine::Ref<engine::InputField> fileRenameInput;

  void Init();
  void RefreshCurSavedFileName();
  void OnShowAllSavedBtnClick();
  void OnUpdateCurFileBtnClick();
  void OnSummitFileBtnClick();
  void OnCreateOrUpdateSaveFile(const std::string& name);

  // Whether an upload is waiting for its answer.
  bool IsRequseting = false;

 private:
  friend engine::Task<void> ModifierUploadSnapshot(engine::Ref<ModifierSavedGameCtrl> self, std::string name);
  InternalGameSavingManager* _saving = nullptr;
  ToastUIExecutor* _toast = nullptr;
  NetworkLoadingPanelExecutor* _loading = nullptr;
};

}  // namespace Marovia
