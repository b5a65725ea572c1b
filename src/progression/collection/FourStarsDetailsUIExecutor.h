#pragma once
// The shred role details pop-up's executor: centre layer, template from the panel set. Show with
// [std::shared_ptr<RoleCollectionDetail>], from the book, the lottery's role list and the merge
// level rewards. The back key closes it unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class FourStarsDetailsUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(FourStarsDetailsUIExecutor, "Marovia.FourStarsDetailsUIExecutor", Vosk::UIExecutor)
 public:
  FourStarsDetailsUIExecutor();
  ~FourStarsDetailsUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
