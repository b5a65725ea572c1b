#pragma once
// The executors of a guest room's resident panel and of the list of every guest room, both on
// the center layer. The back key closes either while no tutorial runs and is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

// Shown with [the room's BuildingSaveData].
class ResidentUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ResidentUIExecutor, "Marovia.ResidentUIExecutor", Vosk::UIExecutor)
 public:
  ~ResidentUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

// Shown with no arguments; its template comes synchronously from the resident-list folder.
class ResidentListUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ResidentListUIExecutor, "Marovia.ResidentListUIExecutor", Vosk::UIExecutor)
 public:
  ResidentListUIExecutor();
  ~ResidentListUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
