#pragma once
// A game object that implements a Java interface: passed as an argument to a Java call, it reaches
// the simulated library as itself, and the library calls its methods by name with boxed
// arguments, possibly from a library thread. Subclasses either override Invoke or register
// handlers with On(); an unhandled method raises NoSuchMethodError to the caller (the library).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/core/Args.h"

namespace platform {

class AndroidJavaProxy : public std::enable_shared_from_this<AndroidJavaProxy> {
 public:
  using Handler = std::function<std::any(const sys::Args&)>;

  explicit AndroidJavaProxy(std::string javaInterface);
  virtual ~AndroidJavaProxy();
  AndroidJavaProxy(const AndroidJavaProxy&) = delete;
  AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

  // Full name of the Java interface ("com.adjust.sdk.OnAdidReadListener").
  const std::string& JavaInterface() const { return javaInterface_; }

  // Called by the Java side. The default runs the handler registered for `method`; "toString"
  // without a handler answers the interface name.
  virtual std::any Invoke(const std::string& method, const sys::Args& args);

 protected:
  void On(const std::string& method, Handler handler);
  void OnVoid(const std::string& method, std::function<void(const sys::Args&)> handler);

 private:
  std::string javaInterface_;
  mutable std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
};

// A proxy whose handlers are set from outside (tests, small adapters).
class LambdaJavaProxy : public AndroidJavaProxy {
 public:
  using AndroidJavaProxy::AndroidJavaProxy;
  using AndroidJavaProxy::On;
  using AndroidJavaProxy::OnVoid;
};

}  // namespace platform
