#pragma once
// The collection book's executor: centre layer, template from the panel set. Show takes no
// arguments; messages are IllustratedPanelMsg and are dropped while the book is closed. The back
// key closes the book unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class IllustratedPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(IllustratedPanelUIExecutor, "Marovia.IllustratedPanelUIExecutor", Vosk::UIExecutor)
 public:
  IllustratedPanelUIExecutor();
  ~IllustratedPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
