#pragma once
// The simulated side of one Java class, registered under its full name in the JavaRegistry: it
// answers static calls and static field reads, and creates instances. Simulated libraries derive
// from it and define their methods in their constructor.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/android/JavaMembers.h"
#include "platform/android/JavaObjectImpl.h"

namespace platform {

class JavaClassImpl : public JavaMembers {
 public:
  using Constructor = std::function<std::shared_ptr<JavaObjectImpl>(const sys::Args&)>;

  explicit JavaClassImpl(std::string className) : JavaMembers(std::move(className), true) {}

  const std::string& ClassName() const { return OwnerName(); }

  // `new` with constructor arguments. A class without a constructor raises
  // NoSuchMethodError "<init>".
  std::shared_ptr<JavaObjectImpl> New(const sys::Args& args);
  void SetConstructor(Constructor ctor) { ctor_ = std::move(ctor); }
  bool HasConstructor() const { return static_cast<bool>(ctor_); }
  int InstancesCreated() const { return created_; }

 private:
  Constructor ctor_;
  int created_ = 0;
};

}  // namespace platform
