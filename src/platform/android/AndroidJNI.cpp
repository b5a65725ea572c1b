/*
 * Parses JNI signatures into one letter per parameter plus a result letter, and checks raw calls
 * against them. ParseSignature walks the text with ReadType, GetMethodID also checks that the
 * object has a method of that name, and CallVoidMethod tests the boxed arguments with Fits before
 * it invokes by name. Malformed signatures raise std::invalid_argument; null objects and
 * mismatched calls raise AndroidJavaException.
 */
#include "platform/android/AndroidJNI.h"

#include <cstdint>
#include <stdexcept>

namespace platform {

namespace {

// Skips one JNI type at `i`; returns its letter ('L' for classes and arrays of anything but bytes,
// 'B' for byte arrays, '[' for other arrays).
char ReadType(const std::string& s, size_t& i) {
  if (i >= s.size()) throw std::invalid_argument("truncated JNI signature: " + s);
  char c = s[i++];
  switch (c) {
    case 'Z':
    case 'B':
    case 'C':
    case 'S':
    case 'I':
    case 'J':
    case 'F':
    case 'D':
    case 'V':
      return c;
    case 'L': {
      // The index ends just past the semicolon, so "Ljava/lang/String;" consumes all 18 characters
      // and the next type starts right after it.
      auto end = s.find(';', i);
      if (end == std::string::npos) throw std::invalid_argument("unterminated class in JNI signature: " + s);
      i = end + 1;
      return 'L';
    }
    case '[': {
      // The recursion consumes the element type, nested arrays included. "[B" gives 'b', which
      // keeps a byte array apart from a single byte, while "[I" and "[[B" both give '['.
      char inner = ReadType(s, i);
      return inner == 'B' ? 'b' : '[';
    }
    default:
      throw std::invalid_argument("bad JNI signature: " + s);
  }
}

// The stored type must match exactly: an int32_t does not fit 'J', as any_cast never widens. An
// empty any stands for Java null and fits only the reference letters 'b', 'L' and '['.
bool Fits(char type, const std::any& v) {
  switch (type) {
    case 'Z':
      return std::any_cast<bool>(&v) != nullptr;
    case 'I':
      return std::any_cast<int32_t>(&v) != nullptr;
    case 'J':
      return std::any_cast<int64_t>(&v) != nullptr;
    case 'F':
      return std::any_cast<float>(&v) != nullptr;
    case 'D':
      return std::any_cast<double>(&v) != nullptr;
    case 'b':
      return !v.has_value() || std::any_cast<std::vector<uint8_t>>(&v) != nullptr;
    case 'L':
    case '[':
      return !v.has_value() || std::any_cast<std::string>(&v) || std::any_cast<std::shared_ptr<JavaObjectImpl>>(&v) ||
             std::any_cast<std::shared_ptr<AndroidJavaProxy>>(&v);
    default:
      return false;
  }
}

}  // namespace

// For example, "(Ljava/lang/String;I)V" gives the parameters 'L' and 'I' and the result 'V'.
JavaMethodID AndroidJNI::ParseSignature(const std::string& name, const std::string& signature) {
  JavaMethodID id{name, signature, {}, 'V'};
  if (signature.empty() || signature[0] != '(') throw std::invalid_argument("bad JNI signature: " + signature);
  size_t i = 1;
  while (i < signature.size() && signature[i] != ')') {
    char t = ReadType(signature, i);
    if (t == 'V') throw std::invalid_argument("void parameter in JNI signature: " + signature);
    id.parameters.push_back(t);
  }
  if (i >= signature.size()) throw std::invalid_argument("unterminated JNI signature: " + signature);
  ++i;
  id.result = ReadType(signature, i);
  // Exactly one result type must end the text: "()VI" stops here with the index at 3 and a size of
  // 4.
  if (i != signature.size()) throw std::invalid_argument("trailing text in JNI signature: " + signature);
  return id;
}

JavaMethodID AndroidJNI::GetMethodID(const AndroidJavaObject& object, const std::string& name,
                                     const std::string& signature) {
  if (object.IsNull()) throw AndroidJavaException("java.lang.NullPointerException", "GetMethodID on a null object");
  JavaMethodID id = ParseSignature(name, signature);
  if (!object.Impl()->HasMethod(name)) {
    throw AndroidJavaException("java.lang.NoSuchMethodError", "no non-static method with name='" + name +
                                                                  "' signature='" + signature + "' in class " +
                                                                  JavaTypeDescriptor(object.ClassName()));
  }
  return id;
}

void AndroidJNI::CallVoidMethod(const AndroidJavaObject& object, const JavaMethodID& method, const sys::Args& args) {
  if (object.IsNull()) throw AndroidJavaException("java.lang.NullPointerException", "CallVoidMethod on a null object");
  bool fits = method && method.result == 'V' && args.size() == method.parameters.size();
  // The sizes were compared above, and a false result skips the loop, so parameters[i] stays in
  // range.
  for (size_t i = 0; fits && i < args.size(); ++i) fits = Fits(method.parameters[i], args[i]);
  if (!fits) {
    throw AndroidJavaException("java.lang.NoSuchMethodError",
                               "arguments do not fit '" + method.name + "' signature='" + method.signature + "'");
  }
  object.Impl()->Invoke(method.name, args);
}

}  // namespace platform
