/*
 * Reads the telemetry settings once at construction and answers each getIdentifier call with a new
 * object filled from the shared state under its lock. Identifiers handed out earlier keep their
 * values when that state changes.
 */
#include "platform/sim/DeviceIdentifierSim.h"

#include "platform/android/PlatformSettings.h"

namespace platform {

DeviceIdentifierSim::DeviceIdentifierSim() : SimLibrary(ClassName) {
  auto section = PlatformSettings::Section("telemetry");
  state_->type = static_cast<int32_t>(PlatformSettings::Number(section, "type", 0));
  state_->id = PlatformSettings::Text(section, "id", "a1b2c3d4e5f60718");
  // Falls back to the id, which must therefore be read first: setting only id gives both fields
  // the same text.
  state_->raw = PlatformSettings::Text(section, "raw", state_->id);
  auto st = state_;
  Def("getIdentifier", [st](const sys::Args& a) {
    ContextArg(a, 0, "getIdentifier");
    auto identifier = JavaObjectImpl::Make("com.brisel.android.telemetry.Identifier");
    std::lock_guard<std::mutex> lock(st->mutex);
    identifier->SetField("type", std::any(st->type));
    identifier->SetField("id", std::any(st->id));
    identifier->SetField("raw", std::any(st->raw));
    return std::any(identifier);
  });
}

DeviceIdentifierSim& DeviceIdentifierSim::Get() { return JavaRegistry::I().Get<DeviceIdentifierSim>(ClassName); }

}  // namespace platform
