#pragma once
// Executors of the game speed-up pop-up and the deck pop-ups (the locked-deck hint, a facility's
// details from it, and the celebration of a deck just unlocked). Each counts its shows, which the
// runner and tests read.
#include <cstdint>

#include "framework/ui/UIExecutor.h"

namespace Marovia {

class CountedPopUpExecutor : public Vosk::UIExecutor {
  SYS_TYPE(CountedPopUpExecutor, "Marovia.CountedPopUpExecutor", Vosk::UIExecutor)
 public:
  ~CountedPopUpExecutor() override;
  void Show(const sys::Args& args = {}) override;

  int32_t ShowCount() const { return showCount_; }
  const sys::Args& LastArgs() const { return lastArgs_; }

 private:
  int32_t showCount_ = 0;
  sys::Args lastArgs_;
};

// Centre layer; the back key closes the pop-up unless a tutorial runs, handled either way.
class BuySpeedUpUIExecutor : public CountedPopUpExecutor {
  SYS_TYPE(BuySpeedUpUIExecutor, "Marovia.BuySpeedUpUIExecutor", CountedPopUpExecutor)
 public:
  ~BuySpeedUpUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

// Show([floor id]): 2, 3 or -1. Centre layer, from the synchronous panel templates.
class FloorUnlockHintUIExecutor : public CountedPopUpExecutor {
  SYS_TYPE(FloorUnlockHintUIExecutor, "Marovia.FloorUnlockHintUIExecutor", CountedPopUpExecutor)
 public:
  FloorUnlockHintUIExecutor();
  ~FloorUnlockHintUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

// Show([const FloorUnlockHintItemInfo*]). Centre layer.
class FloorBuildDetailsUIExecutor : public CountedPopUpExecutor {
  SYS_TYPE(FloorBuildDetailsUIExecutor, "Marovia.FloorBuildDetailsUIExecutor", CountedPopUpExecutor)
 public:
  ~FloorBuildDetailsUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

// Show([floor id, completion action or null]). Pop layer. The back key continues as the button
// does (ignored until the cards have landed); passed through, it dropped the panel from the shown
// ones while it stayed on screen, holding the pop-up queue's pause.
class FloorUnlockNewUIExecutor : public CountedPopUpExecutor {
  SYS_TYPE(FloorUnlockNewUIExecutor, "Marovia.FloorUnlockNewUIExecutor", CountedPopUpExecutor)
 public:
  ~FloorUnlockNewUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
