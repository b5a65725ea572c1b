#pragma once
// Handle on a Java class by its full name: static calls and static fields. The class is looked up
// when the handle is made; an unknown name raises ClassNotFoundException there, as the interop
// does, and off Android (Device::SetAndroid(false)) every lookup raises.
#include <memory>
#include <string>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/JavaClassImpl.h"

namespace platform {

class AndroidJavaClass {
 public:
  explicit AndroidJavaClass(const std::string& className);

  template <class T = void, class... A>
  T CallStatic(const std::string& method, A&&... args) const {
    std::any r = CallStaticBoxed(method, ToJavaArgs(std::forward<A>(args)...));
    return FromJava<T>(r, method);
  }
  template <class T>
  T GetStatic(const std::string& field) const {
    return FromJava<T>(GetStaticBoxed(field), field);
  }
  template <class T>
  void SetStatic(const std::string& field, T&& value) const {
    impl_->SetField(field, ToJava(std::forward<T>(value)));
  }

  std::any CallStaticBoxed(const std::string& method, const sys::Args& args) const {
    return impl_->Invoke(method, args);
  }
  std::any GetStaticBoxed(const std::string& field) const { return impl_->GetField(field); }

  const std::string& ClassName() const { return impl_->ClassName(); }
  const std::shared_ptr<JavaClassImpl>& Impl() const { return impl_; }
  void Dispose() {}

 private:
  std::shared_ptr<JavaClassImpl> impl_;
};

}  // namespace platform
