#pragma once
// Methods and fields of one side of a simulated Java class (its statics, or one instance), looked
// up by name. Methods take boxed arguments and return a boxed result (empty for void or null).
// The method table is filled while the object is built and only read afterwards, so library
// threads may call in; fields and scripted failures are guarded.
#include <any>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/core/Args.h"

namespace platform {

class JavaMembers {
 public:
  using Method = std::function<std::any(const sys::Args&)>;

  // `owner` names the class in messages; `isStatic` picks the wording of the errors.
  JavaMembers(std::string owner, bool isStatic);
  virtual ~JavaMembers();
  JavaMembers(const JavaMembers&) = delete;
  JavaMembers& operator=(const JavaMembers&) = delete;

  const std::string& OwnerName() const { return owner_; }

  // Defines (or replaces) a method.
  void Def(const std::string& name, Method method);
  // Defines a method without a result.
  void DefVoid(const std::string& name, std::function<void(const sys::Args&)> method);
  bool HasMethod(const std::string& name) const;

  // Calls a method. Unknown names raise NoSuchMethodError; an argument the method cannot read
  // (wrong type, missing) raises NoSuchMethodError naming the reason, as a signature mismatch does.
  std::any Invoke(const std::string& name, const sys::Args& args);

  void SetField(const std::string& name, std::any value);
  // A field whose value is read from `getter` at each access (device facts that tests change).
  void DefField(const std::string& name, std::function<std::any()> getter);
  bool HasField(const std::string& name) const;
  // Unknown names raise NoSuchFieldError.
  std::any GetField(const std::string& name) const;

  // Scripted failures: the next call (or every call) of `method` throws the given Java exception
  // text, e.g. "java.lang.IllegalStateException: not ready".
  void FailNext(const std::string& method, std::string javaException);
  void FailAlways(const std::string& method, std::string javaException);
  void ClearFailures();

  // Number of calls of `method` so far (failed ones included).
  int CallCount(const std::string& method) const;
  // Arguments of the latest calls of `method`, oldest first (the last 256 are kept). Listeners and
  // Java objects among them are kept as std::weak_ptr<AndroidJavaProxy> / <JavaObjectImpl>.
  std::vector<sys::Args> CallsOf(const std::string& method) const;

 private:
  std::string owner_;
  bool static_;
  std::map<std::string, Method> methods_;
  mutable std::mutex mutex_;
  std::map<std::string, std::any> fields_;
  std::map<std::string, std::function<std::any()>> computed_;
  std::map<std::string, std::deque<std::string>> failNext_;
  std::map<std::string, std::string> failAlways_;
  std::map<std::string, int> calls_;
  std::map<std::string, std::deque<sys::Args>> history_;
};

}  // namespace platform
