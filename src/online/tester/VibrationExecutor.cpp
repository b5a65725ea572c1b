/*
 * Holds the one tuning record that the panel edits and writes it back to storage. The first
 * VibrationData call loads or creates the record and later calls return the same object, so edits
 * made through the reference are what SaveData stores.
 */
#include "online/tester/VibrationExecutor.h"

#include "common/utils/Utils.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"
#include "framework/ui/UISystem.h"
#include "online/tester/VibrationPanel.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

VibrationExecutor::VibrationExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
VibrationExecutor::~VibrationExecutor() = default;
const sys::TypeInfo& VibrationExecutor::PanelType() const { return sys::TypeOf<VibrationPanel>(); }

bool VibrationExecutor::Escape() {
  if (mUISystem) mUISystem->HidePanel(this, true, true);
  return true;
}

Vosk::StorageSystem* VibrationExecutor::Storage() {
  // Looked up on first need and tried again on later calls while no scope or service is found.
  if (!storage_ && ThisScope()) storage_ = ThisScope()->Get<Vosk::StorageSystem>(true);
  return storage_;
}

VibrationData& VibrationExecutor::VibrationData() {
  if (!data_) {
    if (Vosk::StorageSystem* storage = Storage())
      data_ = Utils::ReadDataByVer<std::shared_ptr<::Marovia::VibrationData>>(*storage, ::Marovia::VibrationData::SaveKey);
    // Once the defaults are in place, storage is not read again by this executor.
    if (!data_) data_ = std::make_shared<::Marovia::VibrationData>();
  }
  return *data_;
}

void VibrationExecutor::SaveData() {
  if (Vosk::StorageSystem* storage = Storage())
    Utils::SaveDataByVer(*storage, ::Marovia::VibrationData::SaveKey, VibrationData());
}

}  // namespace Marovia
