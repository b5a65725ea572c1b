/*
 * Builds the Java system classes the game reads out of C++ handlers and puts them in the registry.
 * Uptime, locales and the login object are worked out inside the handlers, so later changes show.
 * The activity and its resources are made once at install; callers reach them through the player
 * class's currentActivity field, then getResources and getConfiguration.
 */
#include "platform/android/AndroidSystem.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/Device.h"
#include "platform/android/JavaRegistry.h"
#include "runtime/core/Clock.h"

namespace platform {

std::shared_ptr<JavaObjectImpl> MakeJavaLocale(const std::string& language, const std::string& country) {
  auto locale = JavaObjectImpl::Make("java.util.Locale");
  locale->Def("getLanguage", [language](const sys::Args&) { return std::any(language); });
  locale->Def("getCountry", [country](const sys::Args&) { return std::any(country); });
  // Language "en" with country "US" reads "en_US"; without a country it is just "en".
  std::string text = country.empty() ? language : language + "_" + country;
  locale->Def("toString", [text](const sys::Args&) { return std::any(text); });
  return locale;
}

namespace {

std::shared_ptr<JavaObjectImpl> MakeConfiguration() {
  // Built at each read, so that a changed locale list shows at once.
  auto locales = Device::Locales();
  auto config = JavaObjectImpl::Make("android.content.res.Configuration");
  std::vector<std::any> items;
  for (auto& l : locales) items.push_back(MakeJavaLocale(l.language, l.country));
  // A device always reports some locale; an emptied list reads as the root locale.
  config->SetField("locale", items.empty() ? std::any(MakeJavaLocale("", "")) : items.front());
  // The items are moved only after the locale field has copied its first entry, so that field and
  // the list share the same locale object when there is one.
  auto list = JavaObjectImpl::MakeList(std::move(items), "android.os.LocaleList");
  config->Def("getLocales", [list](const sys::Args&) {
    // The level is tested when getLocales is called, not when the configuration is built. Android
    // has this method from API level 24 on; below that, callers read the locale field.
    if (Device::SdkInt() < 24) {
      throw AndroidJavaException("java.lang.NoSuchMethodError",
                                 "no non-static method with name='getLocales' in class "
                                 "Landroid/content/res/Configuration; (API level below 24)");
    }
    return std::any(list);
  });
  return config;
}

}  // namespace

void InstallAndroidSystemClasses(JavaRegistry& registry, const std::string& loginClassName) {
  auto clock = std::make_shared<JavaClassImpl>("android.os.SystemClock");
  // Dividing by 10000 turns ticks into milliseconds: 25000000 ticks give 2500. The result is boxed
  // as int64_t because the Java method returns a long.
  clock->Def("elapsedRealtime", [](const sys::Args&) { return std::any(int64_t(sys::Clock::UptimeTicks() / 10000)); });
  registry.Register(clock);

  auto version = std::make_shared<JavaClassImpl>("android.os.Build$VERSION");
  version->DefField("SDK_INT", [] { return std::any(Device::SdkInt()); });
  registry.Register(version);

  auto localeClass = std::make_shared<JavaClassImpl>("java.util.Locale");
  localeClass->SetConstructor([](const sys::Args& args) {
    std::string language = sys::ArgAt<std::string>(args, 0);
    // The country is optional; a call with the language alone gives a locale with an empty
    // country.
    std::string country = args.size() > 1 ? sys::ArgAt<std::string>(args, 1) : std::string();
    return MakeJavaLocale(language, country);
  });
  localeClass->Def("getDefault", [](const sys::Args&) {
    auto first = Device::Locales().front();
    return std::any(MakeJavaLocale(first.language, first.country));
  });
  registry.Register(localeClass);

  auto activity = JavaObjectImpl::Make(kActivityClassName);
  auto resources = JavaObjectImpl::Make("android.content.res.Resources");
  resources->Def("getConfiguration", [](const sys::Args&) { return std::any(MakeConfiguration()); });
  // The handler's captured shared_ptr keeps the resources object alive after this function
  // returns, and each call hands out that same object.
  activity->Def("getResources", [resources](const sys::Args&) { return std::any(resources); });
  activity->Def("getPackageName", [](const sys::Args&) { return std::any(std::string("com.marovia.game")); });
  activity->Def("getLogin", [loginClassName](const sys::Args&) {
    // This asks the global registry at call time, so the login class may be registered after this
    // install. Without the class or its INSTANCE field the answer is an empty any, which stands
    // for Java null.
    auto loginClass = JavaRegistry::I().Find(loginClassName);
    return (loginClass && loginClass->HasField("INSTANCE")) ? loginClass->GetField("INSTANCE") : std::any();
  });

  auto player = std::make_shared<JavaClassImpl>(kPlayerClassName);
  player->SetField("currentActivity", std::any(activity));
  registry.Register(player);
}

}  // namespace platform
