#pragma once
// Handle on a Java object, shared: copies refer to the same object. A default-constructed handle
// is null (a Java call that returned null gives one); calling through it raises
// NullPointerException.
//
// Arguments are converted as the interop does: text (std::string, const char*) to a Java string,
// AndroidJavaObject to the object it refers to, a proxy (AndroidJavaProxy, by shared_ptr, pointer
// or reference) to itself, nullptr to null, numbers and bool unchanged (int32_t is a Java int,
// int64_t a long), byte arrays as std::vector<uint8_t>, long arrays as std::vector<int64_t>.
// Results are read as the requested type: AndroidJavaObject, std::string (null reads as ""),
// or any boxed type through sys::Unbox; a result of another type raises NoSuchMethodError, as a
// call with the wrong return signature does.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaObjectImpl.h"
#include "runtime/core/Args.h"

namespace platform {

class AndroidJavaObject;

// Raises AndroidJavaException when the program does not run on Android (Device::IsAndroid):
// classes are looked up and objects made only on the device.
void RequireAndroid(const char* what);

namespace detail {

template <class T>
struct IsProxyPtr : std::false_type {};
template <class T>
struct IsProxyPtr<std::shared_ptr<T>> : std::is_base_of<AndroidJavaProxy, T> {};

std::any ProxyArg(AndroidJavaProxy* proxy);
std::any ObjectArg(const AndroidJavaObject& object);
AndroidJavaObject ObjectResult(const std::any& value, const std::string& context);
[[noreturn]] void WrongResult(const std::string& context, const std::any& value, const char* expected);

}  // namespace detail

// The interop's conversions (top of this header), for callers that build arguments or read
// answers themselves.
template <class A>
std::any ToJava(A&& value) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, AndroidJavaObject>) {
    return detail::ObjectArg(value);
  } else if constexpr (detail::IsProxyPtr<D>::value) {
    return detail::ProxyArg(value.get());
  } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<AndroidJavaProxy, std::remove_pointer_t<D>>) {
    return detail::ProxyArg(value);
  } else if constexpr (std::is_base_of_v<AndroidJavaProxy, D>) {
    return detail::ProxyArg(const_cast<D*>(&value));
  } else if constexpr (std::is_same_v<D, std::string_view>) {
    return std::any(std::string(value));
  } else {
    return sys::Box(std::forward<A>(value));
  }
}

template <class... A>
sys::Args ToJavaArgs(A&&... values) {
  sys::Args args;
  args.reserve(sizeof...(A));
  (args.push_back(ToJava(std::forward<A>(values))), ...);
  return args;
}

// Defined after AndroidJavaObject, whose complete type it returns.
template <class T>
T FromJava(const std::any& value, const std::string& context);

class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;
  explicit AndroidJavaObject(std::shared_ptr<JavaObjectImpl> impl) : impl_(std::move(impl)) {}
  // `new className(ctorArgs...)`; an unknown class raises ClassNotFoundException.
  template <class... A>
  explicit AndroidJavaObject(const std::string& className, A&&... ctorArgs)
      : impl_(Construct(className, ToJavaArgs(std::forward<A>(ctorArgs)...))) {}
  explicit AndroidJavaObject(const char* className) : AndroidJavaObject(std::string(className)) {}

  template <class T = void, class... A>
  T Call(const std::string& method, A&&... args) const {
    std::any r = CallBoxed(method, ToJavaArgs(std::forward<A>(args)...));
    return FromJava<T>(r, method);
  }
  // A static method of the object's class.
  template <class T = void, class... A>
  T CallStatic(const std::string& method, A&&... args) const {
    std::any r = CallStaticBoxed(method, ToJavaArgs(std::forward<A>(args)...));
    return FromJava<T>(r, method);
  }
  template <class T>
  T Get(const std::string& field) const {
    return FromJava<T>(GetBoxed(field), field);
  }
  template <class T>
  void Set(const std::string& field, T&& value) const {
    SetBoxed(field, ToJava(std::forward<T>(value)));
  }
  template <class T>
  T GetStatic(const std::string& field) const {
    return FromJava<T>(GetStaticBoxed(field), field);
  }

  std::any CallBoxed(const std::string& method, const sys::Args& args) const;
  std::any CallStaticBoxed(const std::string& method, const sys::Args& args) const;
  std::any GetBoxed(const std::string& field) const;
  std::any GetStaticBoxed(const std::string& field) const;
  void SetBoxed(const std::string& field, std::any value) const;

  bool IsNull() const { return impl_ == nullptr; }
  explicit operator bool() const { return impl_ != nullptr; }
  // The Java class name; "" for null.
  std::string ClassName() const;
  const std::shared_ptr<JavaObjectImpl>& Impl() const { return impl_; }
  // Releases the local reference (the handle becomes null).
  void Dispose() { impl_.reset(); }

  friend bool operator==(const AndroidJavaObject& a, const AndroidJavaObject& b) { return a.impl_ == b.impl_; }

 private:
  static std::shared_ptr<JavaObjectImpl> Construct(const std::string& className, const sys::Args& args);
  const JavaObjectImpl& Checked(const std::string& member) const;

  std::shared_ptr<JavaObjectImpl> impl_;
};

template <class T>
T FromJava(const std::any& value, const std::string& context) {
  if constexpr (std::is_void_v<T>) {
    (void)value;
    (void)context;
  } else if constexpr (std::is_same_v<T, AndroidJavaObject>) {
    return detail::ObjectResult(value, context);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.has_value()) return std::string();
    if (const std::string* s = std::any_cast<std::string>(&value)) return *s;
    detail::WrongResult(context, value, "java.lang.String");
  } else {
    try {
      return sys::Unbox<T>(value);
    } catch (const sys::BadArgCast&) {
      detail::WrongResult(context, value, sys::DemangledName(typeid(T)).c_str());
    }
  }
}

}  // namespace platform
