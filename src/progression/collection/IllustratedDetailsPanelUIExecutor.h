#pragma once
// The book entry details' executor: centre layer, template from the panel set. Show with
// [std::shared_ptr<CollectionDetail>, IllustratedType]. The back key closes it unless a tutorial
// runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class IllustratedDetailsPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(IllustratedDetailsPanelUIExecutor, "Marovia.IllustratedDetailsPanelUIExecutor", Vosk::UIExecutor)
 public:
  IllustratedDetailsPanelUIExecutor();
  ~IllustratedDetailsPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
