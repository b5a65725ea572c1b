#pragma once
// Base of the simulated maker libraries: a Java class whose state lives in a shared record, so
// that objects it handed out and answers still pending on a thread stay valid after the library
// is replaced or reset. Helpers read Java arguments as the libraries receive them (a null string
// reads as "").
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaClassImpl.h"
#include "platform/android/JavaRegistry.h"
#include "platform/sim/SimRuntime.h"

namespace platform {

// A Java string argument: "" for null.
std::string TextArg(const sys::Args& args, size_t i);
// A Java string argument that may be null.
std::optional<std::string> NullableTextArg(const sys::Args& args, size_t i);
// Raises NoSuchMethodError (through the argument error) unless exactly `n` arguments were given.
void ExpectArgCount(const sys::Args& args, size_t n);
// A listener argument; raises ClassCastException unless it is a proxy of `javaInterface`.
std::shared_ptr<AndroidJavaProxy> ProxyArg(const sys::Args& args, size_t i, const std::string& javaInterface);
// A context argument (the activity); raises NullPointerException when null.
std::shared_ptr<JavaObjectImpl> ContextArg(const sys::Args& args, size_t i, const std::string& method);

template <class State>
class SimLibrary : public JavaClassImpl {
 public:
  explicit SimLibrary(std::string className) : JavaClassImpl(std::move(className)), state_(std::make_shared<State>()) {}

  // The script and the records (lock `Mutex()` when a library thread may run).
  State& Data() { return *state_; }
  std::mutex& Mutex() { return state_->mutex; }

 protected:
  std::shared_ptr<State> state_;
};

}  // namespace platform
