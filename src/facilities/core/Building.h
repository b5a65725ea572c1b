#pragma once
// One facility on a deck: the scene component that binds a building's save record. This first
// cut only holds the record; the set-up of the facility comes with the building base.
#include <functional>
#include <memory>
#include <typeindex>

#include "framework/scope/MonoBase.h"

namespace Marovia {

struct BuildingSaveData;

class Building : public Vosk::MonoBase {
  SYS_TYPE(Building, "Marovia.Building", Vosk::MonoBase)
 public:
  Building();
  ~Building() override;
  std::type_index LifeScopeType() const override;

  // Binds the save record; later calls (a save with sync) only replace it.
  void SetSaveData(std::shared_ptr<BuildingSaveData> saveData, std::function<void()> initJPSCb);

  std::shared_ptr<BuildingSaveData> Data;
};

}  // namespace Marovia
