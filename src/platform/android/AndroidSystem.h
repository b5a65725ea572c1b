#pragma once
// The Android system classes the game reads: android.os.SystemClock ("elapsedRealtime", device
// uptime in milliseconds following the runtime clock and restarting with the device),
// android.os.Build$VERSION ("SDK_INT"), java.util.Locale, and the engine's player class with its
// current activity (resources, configuration, locale list, the account login object).
#include <memory>
#include <string>

#include "platform/android/JavaObjectImpl.h"

namespace platform {

class JavaRegistry;

// The activity's getLogin() returns the static field "INSTANCE" of the class `loginClassName`,
// looked up at each call (null when that class is not installed).
void InstallAndroidSystemClasses(JavaRegistry& registry, const std::string& loginClassName);

// A java.util.Locale object.
std::shared_ptr<JavaObjectImpl> MakeJavaLocale(const std::string& language, const std::string& country);

}  // namespace platform
