/*
 * Reads and checks the arguments of simulated Java calls, raising the matching error for a bad one
 * before the library acts on it. TextArg builds on NullableTextArg and merges null with empty
 * text, so methods that treat the two differently need the latter.
 */
#include "platform/sim/SimLibrary.h"

namespace platform {

std::string TextArg(const sys::Args& args, size_t i) {
  auto text = NullableTextArg(args, i);
  return text ? *text : std::string();
}

std::optional<std::string> NullableTextArg(const sys::Args& args, size_t i) {
  if (i >= args.size()) return sys::ArgAt<std::string>(args, i);  // raises the missing-argument error
  // An any without a value stands for Java null, which is kept apart from a missing argument.
  if (!args[i].has_value()) return std::nullopt;
  return sys::ArgAt<std::string>(args, i);
}

void ExpectArgCount(const sys::Args& args, size_t n) {
  if (args.size() != n) {
    throw std::out_of_range(std::to_string(args.size()) + " arguments given, the method takes " + std::to_string(n));
  }
}

std::shared_ptr<AndroidJavaProxy> ProxyArg(const sys::Args& args, size_t i, const std::string& javaInterface) {
  auto proxy = sys::ArgAt<std::shared_ptr<AndroidJavaProxy>>(args, i);
  // Null passes, as it does in a Java cast, so callers must accept a null listener.
  if (proxy && proxy->JavaInterface() != javaInterface) {
    throw AndroidJavaException("java.lang.ClassCastException",
                               "proxy of " + proxy->JavaInterface() + " cannot be cast to " + javaInterface);
  }
  return proxy;
}

std::shared_ptr<JavaObjectImpl> ContextArg(const sys::Args& args, size_t i, const std::string& method) {
  auto context = sys::ArgAt<std::shared_ptr<JavaObjectImpl>>(args, i);
  if (!context) {
    throw AndroidJavaException("java.lang.NullPointerException", method + ": the context argument is null");
  }
  return context;
}

}  // namespace platform
