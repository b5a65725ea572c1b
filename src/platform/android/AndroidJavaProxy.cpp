/*
 * Keeps a proxy's handlers by method name under a mutex and dispatches Java calls to them.
 */
#include "platform/android/AndroidJavaProxy.h"

#include "platform/android/AndroidJavaException.h"

namespace platform {

AndroidJavaProxy::AndroidJavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}

AndroidJavaProxy::~AndroidJavaProxy() = default;

std::any AndroidJavaProxy::Invoke(const std::string& method, const sys::Args& args) {
  // The handler is copied under the lock and run after its release, so it may itself call On or
  // Invoke on this proxy without deadlocking on the non-recursive mutex.
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = handlers_.find(method);
    if (it != handlers_.end()) handler = it->second;
  }
  if (handler) return handler(args);
  if (method == "toString") return std::any(javaInterface_);
  throw AndroidJavaException("java.lang.NoSuchMethodError",
                             "no method with name='" + method + "' in proxy of " + JavaTypeDescriptor(javaInterface_));
}

void AndroidJavaProxy::On(const std::string& method, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Registering a name again replaces its earlier handler.
  handlers_[method] = std::move(handler);
}

void AndroidJavaProxy::OnVoid(const std::string& method, std::function<void(const sys::Args&)> handler) {
  // The wrapper returns an empty any, since a void method has no result.
  On(method, [h = std::move(handler)](const sys::Args& args) {
    h(args);
    return std::any();
  });
}

}  // namespace platform
