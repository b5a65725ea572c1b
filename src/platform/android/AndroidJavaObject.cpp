/*
 * Holds the non-template half of the object handle: it boxes proxies and objects as arguments,
 * unboxes object results and forwards member access. Instance calls and fields go to the object
 * itself, static ones to the registry class found by the object's class name. Each boxed access
 * first passes Checked, which raises NullPointerException on a null handle.
 */
#include "platform/android/AndroidJavaObject.h"

#include "platform/android/Device.h"
#include "platform/android/JavaRegistry.h"

namespace platform {

namespace detail {

std::any ProxyArg(AndroidJavaProxy* proxy) {
  if (!proxy) return std::any();
  // If a shared_ptr already owns the proxy, the argument shares that ownership and keeps the proxy
  // alive while it is held.
  std::shared_ptr<AndroidJavaProxy> shared = proxy->weak_from_this().lock();
  // A proxy that no shared_ptr owns is passed without ownership: its owner keeps it alive for as
  // long as the library may call it, as with any listener.
  if (!shared) shared = std::shared_ptr<AndroidJavaProxy>(std::shared_ptr<AndroidJavaProxy>(), proxy);
  return std::any(shared);
}

std::any ObjectArg(const AndroidJavaObject& object) {
  if (object.IsNull()) return std::any();
  return std::any(object.Impl());
}

AndroidJavaObject ObjectResult(const std::any& value, const std::string& context) {
  if (!value.has_value()) return AndroidJavaObject();
  // A boxed string or number is not converted to an object; it falls through to WrongResult, which
  // throws.
  if (auto* p = std::any_cast<std::shared_ptr<JavaObjectImpl>>(&value)) return AndroidJavaObject(*p);
  WrongResult(context, value, "java.lang.Object");
}

void WrongResult(const std::string& context, const std::any& value, const char* expected) {
  throw AndroidJavaException("java.lang.NoSuchMethodError",
                             "'" + context + "' gives " + sys::BoxedTypeName(value) + ", not " + expected);
}

}  // namespace detail

void RequireAndroid(const char* what) {
  if (!Device::IsAndroid()) {
    throw AndroidJavaException(std::string(what) + " is only supported on an Android device");
  }
}

// The platform check comes first, so off Android even an unknown class name gives the platform
// error.
std::shared_ptr<JavaObjectImpl> AndroidJavaObject::Construct(const std::string& className, const sys::Args& args) {
  RequireAndroid("AndroidJavaObject");
  return JavaRegistry::I().Require(className)->New(args);
}

const JavaObjectImpl& AndroidJavaObject::Checked(const std::string& member) const {
  if (!impl_) {
    throw AndroidJavaException("java.lang.NullPointerException",
                               "Attempt to use '" + member + "' on a null object reference");
  }
  return *impl_;
}

std::any AndroidJavaObject::CallBoxed(const std::string& method, const sys::Args& args) const {
  Checked(method);
  return impl_->Invoke(method, args);
}

std::any AndroidJavaObject::CallStaticBoxed(const std::string& method, const sys::Args& args) const {
  return JavaRegistry::I().Require(Checked(method).ClassName())->Invoke(method, args);
}

std::any AndroidJavaObject::GetBoxed(const std::string& field) const { return Checked(field).GetField(field); }

std::any AndroidJavaObject::GetStaticBoxed(const std::string& field) const {
  return JavaRegistry::I().Require(Checked(field).ClassName())->GetField(field);
}

void AndroidJavaObject::SetBoxed(const std::string& field, std::any value) const {
  // Called only for its null check: it returns a const reference, so the write below goes through
  // impl_.
  Checked(field);
  impl_->SetField(field, std::move(value));
}

std::string AndroidJavaObject::ClassName() const { return impl_ ? impl_->ClassName() : std::string(); }

}  // namespace platform
