#pragma once
// The tester panel's executor: on the centre layer, from the synchronous pop-up templates. It
// also owns the tester settings record, kept as compact JSON in the preferences under
// "ModifierInfoDataPath" and answered to the activity module (module message 10) whether or not
// the tester tools are on. The back key hides and destroys the panel.
#include <memory>

#include "common/records/SavedRecords.h"
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ModifierExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ModifierExecutor, "Marovia.ModifierExecutor", Vosk::UIExecutor)
 public:
  ModifierExecutor();
  ~ModifierExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;

  // Loaded once: the stored record, or the defaults when nothing readable is stored.
  const std::shared_ptr<::Marovia::ModifierInfo>& ModifierInfo();
  void SaveModifierInfo();

 private:
  std::shared_ptr<::Marovia::ModifierInfo> modifierInfo_;
};

}  // namespace Marovia
