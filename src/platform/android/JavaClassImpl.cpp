/*
 * Creates instances by running the stored constructor function, reporting a missing constructor or
 * unreadable arguments as a Java NoSuchMethodError.
 */
#include "platform/android/JavaClassImpl.h"

#include "platform/android/AndroidJavaException.h"

namespace platform {

std::shared_ptr<JavaObjectImpl> JavaClassImpl::New(const sys::Args& args) {
  if (!ctor_) {
    throw AndroidJavaException("java.lang.NoSuchMethodError",
                               "no non-static method with name='<init>' in class " + JavaTypeDescriptor(ClassName()));
  }
  std::shared_ptr<JavaObjectImpl> object;
  try {
    object = ctor_(args);
  } catch (const sys::BadArgCast& e) {
    throw AndroidJavaException(
        "java.lang.NoSuchMethodError",
        "no constructor of class " + JavaTypeDescriptor(ClassName()) + " takes (" + e.what() + ")");
  }
  // Reached only when the constructor returned, so one that throws is not counted.
  ++created_;
  return object;
}

}  // namespace platform
