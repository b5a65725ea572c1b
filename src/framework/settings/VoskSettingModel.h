#pragma once
// Holds the framework settings asset, loaded from the built-in resources ("VoskSettings") on its
// first read and kept for the life of the model. A missing or unreadable asset gives the
// defaults of a new record, with a warning in the log.
#include <memory>

#include "framework/scope/AbstractRoles.h"
#include "framework/settings/VoskSettings.h"

namespace Vosk {

class VoskSettingModel : public AbstractModel {
  SYS_TYPE(VoskSettingModel, "Vosk.VoskSettingModel", AbstractModel)
  VoskSettingModel();
  ~VoskSettingModel() override;
 public:
  static constexpr const char* ResourceName = "VoskSettings";

  void OnInit() override {}
  const ::Vosk::VoskSettings& VoskSettings();
  // The same asset, shared with those that keep it.
  std::shared_ptr<const ::Vosk::VoskSettings> SharedSettings();

 private:
  std::shared_ptr<::Vosk::VoskSettings> settings_;
};

}  // namespace Vosk
