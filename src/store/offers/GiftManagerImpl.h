#pragma once
// The offer manager's ways to its collaborators, shared by its sources: everything is resolved
// from the kept scope at the moment of use, so nothing dangles once the scope is gone.
#include <exception>
#include <string>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"
#include "store/offers/GiftManager.h"

namespace Marovia {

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
