#pragma once
// Raw interop calls for hot paths: a method id looked up once (with its JNI signature, e.g.
// "(Ljava/lang/String;I)V") and then called on an object without a lookup by name. The id checks
// at lookup that the method exists and at each call that the arguments fit the signature, raising
// NoSuchMethodError otherwise, as a mismatched raw call would fail.
#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"

namespace platform {

struct JavaMethodID {
  std::string name;
  std::string signature;
  std::vector<char> parameters;  // one JNI type letter per parameter ('L' for objects and strings)
  char result = 'V';
  explicit operator bool() const { return !name.empty(); }
};

class AndroidJNI {
 public:
  // A global reference keeps the object for the rest of the run (the handle is shared already).
  static AndroidJavaObject NewGlobalRef(const AndroidJavaObject& object) { return object; }
  static void DeleteGlobalRef(AndroidJavaObject& object) { object.Dispose(); }

  static JavaMethodID GetMethodID(const AndroidJavaObject& object, const std::string& name,
                                  const std::string& signature);
  static void CallVoidMethod(const AndroidJavaObject& object, const JavaMethodID& method, const sys::Args& args);
  // Parameter letters and result letter of a JNI signature; malformed text raises
  // std::invalid_argument.
  static JavaMethodID ParseSignature(const std::string& name, const std::string& signature);
};

}  // namespace platform
