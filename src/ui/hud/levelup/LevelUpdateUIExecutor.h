#pragma once
// The ship level-up panel's executor: top layer; shown without arguments, the panel reads the
// current level itself. It puts itself at the front of the automatic pop-up queue when the save
// model reports a level-up that asks for it; the reward pop-up puts it there too.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MaroviaSaveModel;

class LevelUpdateUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(LevelUpdateUIExecutor, "Marovia.LevelUpdateUIExecutor", Vosk::UIExecutor)
 public:
  ~LevelUpdateUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
  void OnInit() override;
  // The back key ends here and does nothing: the rewards are taken with the continue button, and
  // a declined key would drop the panel from the shown ones while it stays on screen.
  bool Escape() override { return true; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  MaroviaSaveModel* save_ = nullptr;
};

}  // namespace Marovia
