/*
 * Maps full Java class names to their simulated classes under one mutex. The shared instance is
 * built on first use with the platform classes already installed, and lookups hand out shared
 * pointers. A class that is replaced or unregistered therefore lives on for whoever still holds
 * it.
 */
#include "platform/android/JavaRegistry.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/sim/SimLibraries.h"
#include "runtime/core/StaticState.h"

namespace platform {

namespace {

// The registry that I() hands out, filled before it is published; installing must not reach I()
// again.
struct InstalledRegistry {
  std::shared_ptr<JavaRegistry> registry = std::make_shared<JavaRegistry>();
  // The member initialiser above runs before this body, so the registry exists when the classes
  // are installed into it.
  InstalledRegistry() { InstallPlatformClasses(*registry); }
};

}  // namespace

JavaRegistry& JavaRegistry::I() { return *sys::Singleton<InstalledRegistry>::I().registry; }

JavaRegistry::JavaRegistry() = default;

// The class must not be null, because its own name is read as the key.
void JavaRegistry::Register(std::shared_ptr<JavaClassImpl> javaClass) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string name = javaClass->ClassName();
  classes_[name] = std::move(javaClass);
}

bool JavaRegistry::Unregister(const std::string& className) {
  std::lock_guard<std::mutex> lock(mutex_);
  return classes_.erase(className) > 0;
}

std::shared_ptr<JavaClassImpl> JavaRegistry::Find(const std::string& className) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : it->second;
}

// Takes no lock itself: Find locks the mutex, and locking it here as well would deadlock.
std::shared_ptr<JavaClassImpl> JavaRegistry::Require(const std::string& className) const {
  auto found = Find(className);
  if (!found) throw AndroidJavaException("java.lang.ClassNotFoundException", className);
  return found;
}

std::vector<std::string> JavaRegistry::ClassNames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> names;
  // Names come out sorted, since the map is ordered by key.
  for (auto& [name, c] : classes_) names.push_back(name);
  return names;
}

}  // namespace platform
