#pragma once
// Error raised by the Java interop: an unknown class, method or field, a call with arguments the
// method does not take, or an exception the Java side threw. The message starts with the Java
// exception's class name ("java.lang.ClassNotFoundException: ...").
#include <stdexcept>
#include <string>

namespace platform {

class AndroidJavaException : public std::runtime_error {
 public:
  explicit AndroidJavaException(const std::string& message) : std::runtime_error(message) {}
  AndroidJavaException(const std::string& javaClass, const std::string& detail)
      : std::runtime_error(detail.empty() ? javaClass : javaClass + ": " + detail) {}

  // The Java exception class: the message up to the first ": ".
  std::string JavaClass() const {
    std::string m = what();
    auto at = m.find(": ");
    return at == std::string::npos ? m : m.substr(0, at);
  }
};

// "com.a.B$C" as the interop writes it in messages: "Lcom/a/B$C;".
std::string JavaTypeDescriptor(const std::string& className);

}  // namespace platform
