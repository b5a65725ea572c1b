#pragma once
// The toast's executor, on the overlay layer; callers show it with the localised text.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MaroviaSaveModel;

class ToastUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ToastUIExecutor, "Marovia.ToastUIExecutor", Vosk::UIExecutor)
 public:
  ToastUIExecutor();
  ~ToastUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
  // Tells the player once that saving fails and once that it works again (the save model's event).
  void OnInit() override;
  void Disposeable(bool disposing) override;

 private:
  MaroviaSaveModel* save_ = nullptr;
};

}  // namespace Marovia
