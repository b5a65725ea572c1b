/*
 * Makes a class handle; the comma operator runs the Android check before the registry lookup.
 */
#include "platform/android/AndroidJavaClass.h"

#include "platform/android/Device.h"
#include "platform/android/JavaRegistry.h"

namespace platform {

AndroidJavaClass::AndroidJavaClass(const std::string& className)
    : impl_((RequireAndroid("AndroidJavaClass"), JavaRegistry::I().Require(className))) {}

}  // namespace platform
