/*
 * Keeps two lists: ids paired with weakly held modules, and the ids now in the foreground in order
 * of entry. Enter calls the module first and then brings it forward; Exit sends it to the
 * background before leaving it. Both look the module up with Require, which throws, while messages
 * use Find and are dropped when the module is unknown or gone.
 */
#include "framework/module/ModuleSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Vosk {

void ModuleSystem::OnInit() {
  modulePair.clear();
  foregroundList.clear();
}

// An id stays taken even after its module has expired, because the scan compares keys only.
void ModuleSystem::AddModule(int32_t id, const std::shared_ptr<IModule>& module) {
  for (const auto& [key, m] : modulePair)
    if (key == id)
      throw std::invalid_argument("An item with the same key has already been added. Key: " + std::to_string(id));
  modulePair.emplace_back(id, module);
}

std::shared_ptr<IModule> ModuleSystem::Find(int32_t id) const {
  for (const auto& [key, m] : modulePair)
    if (key == id) return m.lock();
  return nullptr;
}

std::shared_ptr<IModule> ModuleSystem::Require(int32_t id) const {
  auto m = Find(id);
  if (!m) throw std::out_of_range("The given key '" + std::to_string(id) + "' was not present in the dictionary.");
  return m;
}

void ModuleSystem::Enter(int32_t target) {
  Require(target)->Enter();
  EnterForeground(target);
}

void ModuleSystem::EnterForeground(int32_t target) {
  if (IsForeground(target)) return;
  auto m = Require(target);
  // Listed before the callback, so IsForeground is already true inside Foreground() and a nested
  // call for the same id returns early.
  foregroundList.push_back(target);
  m->Foreground();
}

void ModuleSystem::Exit(int32_t target) {
  auto m = Require(target);
  EnterBackGround(target);
  m->Exit();
}

void ModuleSystem::EnterBackGround(int32_t target) {
  if (!IsForeground(target)) return;
  foregroundList.erase(std::remove(foregroundList.begin(), foregroundList.end(), target), foregroundList.end());
  if (auto m = Find(target)) m->Background();
}

bool ModuleSystem::IsForeground(int32_t target) const {
  return std::find(foregroundList.begin(), foregroundList.end(), target) != foregroundList.end();
}

void ModuleSystem::Invoke(int32_t moduleType, int32_t msgID, const sys::Args& args) {
  if (auto m = Find(moduleType)) m->Invoke(msgID, args);
}

std::any ModuleSystem::InvokeReturn(int32_t moduleType, int32_t msgID, const sys::Args& args) {
  if (auto m = Find(moduleType)) return m->InvokeReturn(msgID, args);
  return {};
}

void ModuleSystem::Disposeable(bool disposing) {
  if (!disposing) return;
  // The pairs move to a local first, so a module that calls back here while being disposed finds
  // an empty system and cannot disturb the loop.
  auto modules = std::move(modulePair);
  modulePair.clear();
  foregroundList.clear();
  for (auto& [id, weak] : modules)
    if (auto m = weak.lock()) m->Dispose();
}

ModuleSystem::ModuleSystem() = default;
ModuleSystem::~ModuleSystem() = default;

}  // namespace Vosk
