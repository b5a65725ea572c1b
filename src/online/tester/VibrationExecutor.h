#pragma once
// The vibration tuning panel's executor: on the centre layer, from the synchronous pop-up
// templates. It owns the tuning record (read once through the storage service, the defaults when
// nothing is stored). The game scope does not register it, so nothing opens the panel; it is built
// and tested as a tester tool.
#include <memory>

#include "framework/ui/UIExecutor.h"
#include "online/tester/VibrationData.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

class VibrationExecutor : public Vosk::UIExecutor {
  SYS_TYPE(VibrationExecutor, "Marovia.VibrationExecutor", Vosk::UIExecutor)
 public:
  VibrationExecutor();
  ~VibrationExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;

  ::Marovia::VibrationData& VibrationData();
  void SaveData();

 private:
  Vosk::StorageSystem* Storage();
  std::shared_ptr<::Marovia::VibrationData> data_;
  Vosk::StorageSystem* storage_ = nullptr;
};

}  // namespace Marovia
