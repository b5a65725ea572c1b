#pragma once
// The offer manager's ways to its collaborators, shared by its sources: everything is resolved
// from the kept scope at the moment of use, so nothing dangles once the scope is gone.
#include <cmath>
#include <exception>
#include <string>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/time/DateTime.h"
#include "store/offers/GiftManager.h"

namespace Marovia {

// `seconds` after `from`, held at the ends of the date range: a device clock set near the last
// date must not stop the offers (or the HUD that opens them). Every offer date sum goes through it.
inline sys::DateTime LaterBy(sys::DateTime from, double seconds) {
  if (std::isnan(seconds)) return from;
  const double ticks = seconds * static_cast<double>(sys::TimeSpan::TicksPerSecond);
  const double room = static_cast<double>(sys::DateTime::MaxTicks - from.Ticks()) - 1.0;
  if (!(ticks < room)) return sys::DateTime(sys::DateTime::MaxTicks, from.Kind());
  if (ticks <= -static_cast<double>(from.Ticks())) return sys::DateTime(0, from.Kind());
  return from.AddSeconds(seconds);
}


template <class T>
T* GiftManager::Find() const {
  Vosk::ILifeScope* scope = scope_.Get();
  return scope ? scope->Get<T>(true) : nullptr;
}

template <class T>
void GiftManager::Save(const char* key, const std::shared_ptr<T>& record) const {
  Vosk::StorageSystem* storage = Storage();
  if (!storage || !record) return;
  try {
    Utils::SaveDataByVer(*storage, key, record);
  } catch (const std::exception& e) {
    // The record stays in memory and goes with its next save.
    engine::Debug::LogError(std::string("The offer record ") + key + " could not be saved: " + e.what());
  }
}

template <class T>
std::shared_ptr<T> GiftManager::Read(const char* key) const {
  Vosk::StorageSystem* storage = Storage();
  if (!storage || !Utils::HasKey(*storage, key)) return nullptr;
  return Utils::ReadDataByVer<std::shared_ptr<T>>(*storage, key);
}

}  // namespace Marovia
