/*
 * Dispatches calls and field reads by name for a simulated class or object. A call is first
 * recorded, then checked against the scripted failures, and only then run, with C++ argument
 * errors translated into Java exceptions. One mutex guards the fields, failures and records, but
 * it is released before a method or field getter runs, so that code may use the same object again.
 */
#include "platform/android/JavaMembers.h"

#include <typeinfo>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaObjectImpl.h"

namespace platform {

namespace {

// Call records must not keep listeners and objects alive: an object that records a call with
// itself (or with a listener that holds it) would never be freed.
sys::Args WeakCopy(const sys::Args& args) {
  sys::Args copy;
  copy.reserve(args.size());
  for (auto& a : args) {
    // any_cast matches the exact stored type only. A listener or object must therefore be boxed as
    // a shared_ptr to this base type to be weakened; a shared_ptr to a derived type takes the last
    // branch and stays a strong reference.
    if (auto* proxy = std::any_cast<std::shared_ptr<AndroidJavaProxy>>(&a)) {
      copy.push_back(std::weak_ptr<AndroidJavaProxy>(*proxy));
    } else if (auto* object = std::any_cast<std::shared_ptr<JavaObjectImpl>>(&a)) {
      copy.push_back(std::weak_ptr<JavaObjectImpl>(*object));
    } else {
      copy.push_back(a);
    }
  }
  return copy;
}

}  // namespace

std::string JavaTypeDescriptor(const std::string& className) {
  std::string d = "L";
  // "java.util.List" becomes "Ljava/util/List;", the form used in JVM messages.
  for (char c : className) d += (c == '.') ? '/' : c;
  return d + ";";
}

JavaMembers::JavaMembers(std::string owner, bool isStatic) : owner_(std::move(owner)), static_(isStatic) {}

JavaMembers::~JavaMembers() = default;

void JavaMembers::Def(const std::string& name, Method method) { methods_[name] = std::move(method); }

void JavaMembers::DefVoid(const std::string& name, std::function<void(const sys::Args&)> method) {
  // The wrapper returns an empty std::any, so void methods fit the same table as the others.
  methods_[name] = [m = std::move(method)](const sys::Args& args) {
    m(args);
    return std::any();
  };
}

bool JavaMembers::HasMethod(const std::string& name) const { return methods_.count(name) > 0; }

std::any JavaMembers::Invoke(const std::string& name, const sys::Args& args) {
  std::string failure;
  {
    // The lock ends with this block. std::mutex is not recursive, so holding it during the call
    // would deadlock a method that sets a field or invokes another method of this object.
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted before the name is looked up, so calls to unknown methods and calls that fail are
    // included.
    ++calls_[name];
    auto& kept = history_[name];
    kept.push_back(WeakCopy(args));
    // The 257th call drops the oldest record, while the call count keeps growing.
    if (kept.size() > 256) kept.pop_front();
    auto next = failNext_.find(name);
    // Queued failures are used up in order before the permanent one applies. With FailNext "A" and
    // FailAlways "B", the first call throws A and the later ones throw B.
    if (next != failNext_.end() && !next->second.empty()) {
      failure = next->second.front();
      next->second.pop_front();
    } else if (auto always = failAlways_.find(name); always != failAlways_.end()) {
      failure = always->second;
    }
  }
  auto it = methods_.find(name);
  std::string where = std::string(static_ ? "no static method" : "no non-static method") + " with name='" + name +
                      "' in class " + JavaTypeDescriptor(owner_);
  // An unknown method is reported ahead of a scripted failure, although a queued failure has
  // already been consumed by then.
  if (it == methods_.end()) throw AndroidJavaException("java.lang.NoSuchMethodError", where);
  if (!failure.empty()) throw AndroidJavaException(failure);
  try {
    return it->second(args);
  } catch (const sys::BadArgCast& e) {
    throw AndroidJavaException("java.lang.NoSuchMethodError", where + " (" + e.what() + ")");
  } catch (const std::out_of_range& e) {
    // Covers every out_of_range that leaves the method, so one from a container lookup in its own
    // body is also reported as a signature mismatch.
    throw AndroidJavaException("java.lang.NoSuchMethodError", where + " (" + e.what() + ")");
  }
}

void JavaMembers::SetField(const std::string& name, std::any value) {
  std::lock_guard<std::mutex> lock(mutex_);
  fields_[name] = std::move(value);
}

void JavaMembers::DefField(const std::string& name, std::function<std::any()> getter) {
  std::lock_guard<std::mutex> lock(mutex_);
  computed_[name] = std::move(getter);
}

bool JavaMembers::HasField(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fields_.count(name) > 0 || computed_.count(name) > 0;
}

std::any JavaMembers::GetField(const std::string& name) const {
  std::function<std::any()> getter;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The getter is copied out and run without the lock, so it may read other fields of this
    // object. A computed field hides a stored field of the same name.
    if (auto c = computed_.find(name); c != computed_.end()) getter = c->second;
  }
  if (getter) return getter();
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = fields_.find(name);
  if (it == fields_.end()) {
    throw AndroidJavaException("java.lang.NoSuchFieldError", std::string(static_ ? "no static field" : "no field") +
                                                                 " \"" + name + "\" in class " +
                                                                 JavaTypeDescriptor(owner_));
  }
  return it->second;
}

void JavaMembers::FailNext(const std::string& method, std::string javaException) {
  std::lock_guard<std::mutex> lock(mutex_);
  failNext_[method].push_back(std::move(javaException));
}

void JavaMembers::FailAlways(const std::string& method, std::string javaException) {
  std::lock_guard<std::mutex> lock(mutex_);
  failAlways_[method] = std::move(javaException);
}

void JavaMembers::ClearFailures() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Call counts and recorded arguments are kept; only the scripting is reset.
  failNext_.clear();
  failAlways_.clear();
}

int JavaMembers::CallCount(const std::string& method) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = calls_.find(method);
  return it == calls_.end() ? 0 : it->second;
}

}  // namespace platform

namespace platform {

// The result is a copy, so later calls do not change it. A method that was never called gives an
// empty list.
std::vector<sys::Args> JavaMembers::CallsOf(const std::string& method) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = history_.find(method);
  if (it == history_.end()) return {};
  return std::vector<sys::Args>(it->second.begin(), it->second.end());
}

}  // namespace platform
