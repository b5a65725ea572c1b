#pragma once
// The in-process table of simulated Java classes by full name. It is created with the platform's
// own classes and the simulated maker libraries installed; tests replace or remove classes to
// script a device without a library. Reset with the rest of the static state: handles made before
// a reset keep the classes of the registry they came from, so tests make them after the fixture's
// reset (in SetUp or the test body, not as member initialisers).
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/JavaClassImpl.h"

namespace platform {

class JavaRegistry {
 public:
  static JavaRegistry& I();

  // Adds or replaces a class under its name.
  void Register(std::shared_ptr<JavaClassImpl> javaClass);
  // Removes a class; later lookups raise ClassNotFoundException. True when it was there.
  bool Unregister(const std::string& className);
  // The class, or null.
  std::shared_ptr<JavaClassImpl> Find(const std::string& className) const;
  // The class; an unknown name raises ClassNotFoundException.
  std::shared_ptr<JavaClassImpl> Require(const std::string& className) const;
  // The class as its simulated type (tests reach a library's script and records this way).
  template <class T>
  T& Get(const std::string& className) const {
    auto found = std::dynamic_pointer_cast<T>(Require(className));
    if (!found) throw std::logic_error("class " + className + " is not of the requested simulated type");
    return *found;
  }
  std::vector<std::string> ClassNames() const;

  JavaRegistry();

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<JavaClassImpl>> classes_;
};

}  // namespace platform
