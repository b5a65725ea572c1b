// Every bridge operation against the simulated libraries: the Java method it reaches with its
// arguments, and where its answer comes back.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/bridges/BridgeTest.h"
#include "common/bridges/BriselBilling.h"
#include "common/bridges/BriselLogin.h"
#include "common/bridges/BriselUpdate.h"
#include "common/bridges/DeviceIdentifier.h"
#include "common/bridges/MaroviaSdk.h"
#include "common/bridges/Notifications.h"
#include "common/bridges/Pexo.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/Device.h"
#include "platform/android/JavaRegistry.h"
#include "platform/sim/AdjustSim.h"
#include "platform/sim/BriselBillingSim.h"
#include "platform/sim/BriselLoginSim.h"
#include "platform/sim/BsPolicySim.h"
#include "platform/sim/ExtensionsSim.h"
#include "platform/sim/NotificationsSim.h"
#include "platform/sim/StagioSdkSim.h"
#include "runtime/json/JsonConvert.h"

namespace Brisel {
namespace {

using Pexo::AdResult;
using Pexo::AdType;
using PexoBridge = Brisel::Pexo::Pexo;
using Brisel::Billing::BriselBilling;
using Brisel::Login::BriselLogin;
using Brisel::Login::SavedData;
using NotificationsBridge = Brisel::Notifications::Notifications;

// What an argument must be.
struct Id {};        // a fresh callback identifier
// Matched by an argument that holds no value at all, which is different from an empty string.
struct Null {};      // a null string
// Matched by identity with the activity that is current when the check runs.
struct Activity {};  // the current activity
// Matched by the name of the Java interface the listener implements, not by which object it is.
struct Listener {    // a listener object of the game
  const char* javaInterface;
};
using Bytes = std::vector<uint8_t>;
using Arg = std::variant<std::string, const char*, int32_t, int64_t, bool, float, Bytes, Id, Null, Activity, Listener>;

// Where a call lands: the advert library's object, the login object, the activity, or a class.
constexpr const char* kSdk = "<sdk>";
constexpr const char* kLogin = "<login>";
constexpr const char* kActivity = "<activity>";

// Turns a row's target into the simulated object that logs calls. The three markers stand for
// objects that are looked up anew on each call; other text is taken as a Java class name. The
// result is a plain pointer that owns nothing and may be null, so callers check it before use.
platform::JavaMembers* Target(const std::string& where) {
  if (where == kSdk) return platform::StagioSdkSim::Get().Instance().get();
  if (where == kLogin) return platform::BriselLoginSim::Get().LoginObject().get();
  if (where == kActivity) return platform::Device::CurrentActivity().Impl().get();
  return platform::JavaRegistry::I().Find(where).get();
}

// A missing target counts as zero calls, so a count can be taken before the operation that creates
// the object.
int Count(const std::string& where, const std::string& method) {
  auto* t = Target(where);
  return t ? t->CallCount(method) : 0;
}

// Accepts 36 characters in groups of 8, 4, 4, 4 and 12, with lower-case hexadecimal digits and
// dashes at positions 8, 13, 18 and 23.
bool IsGuid(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The conditional takes the whole "or" expression as its last operand, so the digit and case
    // tests apply just to positions without a dash. The casts are needed because the character
    // functions have undefined behaviour for negative char values.
    if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i])) || std::isupper(static_cast<unsigned char>(s[i])))
      return false;
  }
  return true;
}

// Checks the stored type before the value. The type must match exactly: an int32_t 60 does not
// satisfy an expected int64_t 60, just as Java tells int from long when it looks up a method.
template <class T>
testing::AssertionResult Same(const std::any& got, const T& expected, size_t i) {
  const T* v = std::any_cast<T>(&got);
  if (!v) return testing::AssertionFailure() << "argument " << i << " has type " << got.type().name();
  if (!(*v == expected)) return testing::AssertionFailure() << "argument " << i << " differs";
  return testing::AssertionSuccess();
}

// Compares a logged argument list with a row's expectation, position by position, and returns the
// first mismatch with its index.
testing::AssertionResult Matches(const sys::Args& got, const std::vector<Arg>& expected) {
  // With the sizes equal, the loop can index both lists by the same i.
  if (got.size() != expected.size())
    return testing::AssertionFailure() << got.size() << " arguments, expected " << expected.size();
  for (size_t i = 0; i < got.size(); ++i) {
    const std::any& a = got[i];
    const Arg& e = expected[i];
    testing::AssertionResult r = testing::AssertionSuccess();
    // Text may stand in a row as a std::string or as a literal. Both are compared as std::string,
    // the type a text argument must have in the log.
    if (auto* s = std::get_if<std::string>(&e)) {
      r = Same(a, *s, i);
      // The expected text is added just on failure, when Same has said no more than that the
      // argument differs.
      if (!r) r << " (expected \"" << *s << "\")";
    } else if (auto* c = std::get_if<const char*>(&e)) {
      r = Same(a, std::string(*c), i);
      if (!r) r << " (expected \"" << *c << "\")";
    } else if (auto* n = std::get_if<int32_t>(&e)) {
      r = Same(a, *n, i);
    } else if (auto* l = std::get_if<int64_t>(&e)) {
      r = Same(a, *l, i);
    } else if (auto* b = std::get_if<bool>(&e)) {
      r = Same(a, *b, i);
    } else if (auto* f = std::get_if<float>(&e)) {
      r = Same(a, *f, i);
    } else if (auto* bytes = std::get_if<Bytes>(&e)) {
      r = Same(a, *bytes, i);
    } else if (std::holds_alternative<Id>(e)) {
      // The identifier is new for each request, so its form can be checked but not its value.
      const std::string* s = std::any_cast<std::string>(&a);
      if (!s || !IsGuid(*s)) r = testing::AssertionFailure() << "argument " << i << " is not a callback identifier";
    } else if (std::holds_alternative<Null>(e)) {
      if (a.has_value()) r = testing::AssertionFailure() << "argument " << i << " is not null";
    } else if (std::holds_alternative<Activity>(e)) {
      // The log holds a weak reference. It is locked and compared with the current activity, so
      // another object, or one already released, fails.
      auto* w = std::any_cast<std::weak_ptr<platform::JavaObjectImpl>>(&a);
      if (!w || w->lock() != platform::Device::CurrentActivity().Impl())
        r = testing::AssertionFailure() << "argument " << i << " is not the current activity";
    } else if (auto* listener = std::get_if<Listener>(&e)) {
      auto* w = std::any_cast<std::weak_ptr<platform::AndroidJavaProxy>>(&a);
      // An expired reference gives a null proxy and fails, so the listener must still be alive at
      // the time of the check.
      auto proxy = w ? w->lock() : nullptr;
      if (!proxy || proxy->JavaInterface() != listener->javaInterface)
        r = testing::AssertionFailure() << "argument " << i << " is not a " << listener->javaInterface;
    }
    // Leaves at the first bad argument, so a later match cannot overwrite the failure held in r.
    if (!r) return r;
  }
  return testing::AssertionSuccess();
}

// One Java call of a bridge operation. A row without `call` is a further call of the previous
// row's operation.
struct CallRow {
  // Names the row in failure traces; it plays no part in finding the method.
  const char* operation;
  // Left empty by nullptr, which marks the row as a further call of the operation above. The first
  // row of the table must therefore have a function.
  std::function<void()> call;
  // A plain pointer: the text it points at must live as long as the table.
  const char* where;
  const char* method;
  std::vector<Arg> args;
};

class BridgeCallTableTest : public bridgetest::BridgeTest {
 protected:
  // Prepares the answers that the tables expect, after the base class has set up its world.
  void SetUp() override {
    BridgeTest::SetUp();
    auto& script = platform::StagioSdkSim::Get().Data().script;
    // No loading time, so an advert can be ready when the table asks for one.
    script.adLoadSeconds = 0;
    script.bannerHeight = 90;
    script.hasAdCard = true;
    script.uniqueId = "user-7";
    script.channel = "Store";
    script.onlineParams["ABTest"] = "{}";
    // The second number is the one the safeArea row expects back as y, 80.
    script.safeArea = "0-80-1080-2200";
    // 0.25 is exact in binary, so the row can compare it with plain equality.
    platform::ExtensionsSim::Get().Data().firstEcpm = 0.25f;
    platform::BsPolicySim::Get().Data().userAge = 15;
    // Comes back in the answers test as "campaign:spring".
    platform::AdjustSim::Get().Data().script.campaign = "spring";
  }
};

TEST_F(BridgeCallTableTest, EveryOperationReachesItsJavaMethodWithItsArguments) {
  // Kept in local strings because the rows store their c_str pointers; both strings must outlive
  // the table.
  const std::string billing = platform::BriselBillingSim::ClassName;
  const std::string notifications = platform::NotificationsSim::ClassName;
  const char* adjust = "com.adjust.sdk.Adjust";
  const char* billingListener = platform::BriselBillingSim::ListenerInterface;
  // Rows run from top to bottom in one world, so what a row leaves behind is there for the next:
  // the gems product is added before it is bought. Watch for arguments that change on the way. A
  // banner sends an empty identifier although a callback was given, false becomes the text
  // "False", and id lists are joined as "a,b". ScheduleLocalNotification sends the title second
  // and the delay as int64_t. JSON arguments are compared as text, so key order and spacing count.
  std::vector<CallRow> rows = {
      // Advert, analytics and remote-parameter library.
      {"Pexo.Instance", [] { PexoBridge::Instance(); }, kSdk, "init", {}},
      {"Pexo.Instance", nullptr, kSdk, "setOnAdEventListener", {Listener{"com.brisel.pexo_stagio.StagioSdk$OnAdEventListener"}}},
      {"HasAd", [] { EXPECT_TRUE(PexoBridge::HasAd(AdType::VIDEO)); }, kSdk, "hasAd", {"VIDEO"}},
      {"ShowAd video", [] { PexoBridge::ShowAd(AdType::VIDEO, [](AdResult) {}); }, kSdk, "showAd", {"VIDEO", Id{}}},
      {"ShowAd banner", [] { PexoBridge::ShowAd(AdType::BANNER, [](AdResult) {}); }, kSdk, "showAd", {"BANNER", ""}},
      {"HideBanner", [] { PexoBridge::HideBanner(); }, kSdk, "hideBanner", {}},
      {"ShowNativeAd", [] { PexoBridge::ShowNativeAd(PexoBridge::NativeAdLayoutMrec, engine::RectInt(1, 2, 300, 250)); },
       kSdk, "showNativeAd", {"pexo_native_ad_mrec", 1, 2, 300, 250}},
      {"ShowNativeAdCenterHorizontal",
       [] { PexoBridge::ShowNativeAdCenterHorizontal(PexoBridge::NativeAdLayoutBanner, 320, 50, true, 8); }, kSdk,
       "showNativeAd2", {"pexo_native_ad_banner", 320, 50, true, 8}},
      {"ShowNativeAdCenterHorizontal at the top",
       [] { PexoBridge::ShowNativeAdCenterHorizontal(PexoBridge::NativeAdLayoutMrec, 300, 250, false, 0); }, kSdk,
       "showNativeAd2", {"pexo_native_ad_mrec", 300, 250, false, 0}},
      {"HideNativeAd", [] { PexoBridge::HideNativeAd(); }, kSdk, "hideNativeAd", {}},
      {"DisableAd type", [] { PexoBridge::DisableAd(AdType::INTERSTITIAL); }, kSdk, "disableAd", {"INTERSTITIAL"}},
      {"DisableAd none", [] { PexoBridge::DisableAd(); }, kSdk, "disableAd", {""}},
      {"SkipSplashAdOnce", [] { PexoBridge::SkipSplashAdOnce(); }, kSdk, "skipSplashAdOnce", {}},
      {"GetBannerHeight", [] { EXPECT_EQ(PexoBridge::GetBannerHeight(), 90); }, kSdk, "getBannerHeight", {}},
      {"HasAdCard", [] { EXPECT_TRUE(PexoBridge::HasAdCard()); }, kSdk, "hasAdCard", {}},
      {"ShowAdCard", [] { PexoBridge::ShowAdCard("s1", "a1"); }, kSdk, "showAdCard", {R"({"scene_id":"s1","area_id":"a1"})"}},
      {"ShowAdDebugger", [] { PexoBridge::ShowAdDebugger(); }, kSdk, "showAdDebugger", {}},
      {"TrackEvent", [] { PexoBridge::TrackEvent(Pexo::EventEndPoint::UMENG, "open"); }, kSdk, "trackEvent", {"UMENG", "open", ""}},
      {"SetUserProperty", [] { PexoBridge::SetUserProperty(Pexo::EventEndPoint::ADJUST, "vip", false); }, kSdk,
       "setUserProperty", {"ADJUST", "vip", "False"}},
      {"GetChannel", [] { EXPECT_EQ(PexoBridge::GetChannel(), "Store"); }, kSdk, "getChannel", {}},
      {"GetOnlineParam", [] { EXPECT_EQ(PexoBridge::GetOnlineParam("ABTest"), "{}"); }, kSdk, "getOnlineParam", {"ABTest"}},
      {"CheckNetworkAvailable", [] { EXPECT_TRUE(PexoBridge::CheckNetworkAvailable()); }, kSdk, "checkNetworkAvailable", {}},
      {"GetUniqueId", [] { EXPECT_EQ(PexoBridge::GetUniqueId(), "user-7"); }, kSdk, "getUniqueId", {}},
      {"safeArea", [] { EXPECT_EQ(PexoBridge::safeArea().y, 80.0f); }, kSdk, "getSafeArea", {}},
      {"ShowPrivatePolicy", [] { PexoBridge::ShowPrivatePolicy(); }, kSdk, "showPrivatePolicy", {}},
      {"ShowTerms", [] { PexoBridge::ShowTerms(); }, kSdk, "showTerms", {}},
      {"ShowFeedback", [] { PexoBridge::ShowFeedback(); }, kSdk, "showFeedback", {}},
      {"ShowFeedbackTips", [] { PexoBridge::ShowFeedbackTips(); }, kSdk, "showFeedbackTips", {}},
      {"ShowRateDialog", [] { PexoBridge::ShowRateDialog(true, 4); }, kSdk, "showRateDialog", {true, 4}},
      {"Rate", [] { PexoBridge::Rate(); }, kSdk, "rate", {}},
      {"VerifyPurchase",
       [] { PexoBridge::VerifyPurchase(Pexo::Purchase{"sub", "EUR", "1", Pexo::PurchaseType::SUBS, 1000000, "o", "t", 5}); },
       kSdk, "verifyPurchase",
       {R"({"skuId":"sub","type":"SUBS","price":"1","priceMicros":1000000,"currencyCode":"EUR","orderId":"o",)"
        R"("purchaseToken":"t","purchaseTime":5})"}},
      {"LogCustom", [] { PexoBridge::LogCustom("checkpoint 3"); }, kSdk, "logCustom", {"checkpoint 3"}},
      {"ReportException", [] { PexoBridge::ReportException("boom"); }, kSdk, "reportException", {"boom"}},
      {"ShowRealNameAuthDialog", [] { PexoBridge::ShowRealNameAuthDialog([](auto) {}); }, kSdk, "showRealNameAuthDialog", {Id{}}},
      {"IsGameTime", [] { EXPECT_TRUE(PexoBridge::IsGameTime()); }, kSdk, "isGameTime", {}},
      {"CheckGameTime", [] { EXPECT_TRUE(PexoBridge::CheckGameTime([] {})); }, kSdk, "checkGameTime", {Id{}}},
      {"ShowSchoolAgeDialog", [] { PexoBridge::ShowSchoolAgeDialog(12, [] {}); }, kSdk, "showSchoolAgeDialog", {12, Id{}}},
      {"Exit", [] { PexoBridge::Exit([] {}); }, kSdk, "exit", {Id{}}},
      {"GetUserAge", [] { EXPECT_EQ(PexoBridge::GetUserAge(), 15); }, "com.brisel.policy.BsPolicySDK", "getUserAge", {Activity{}}},
      {"GetFirstEcpm", [] { EXPECT_EQ(PexoBridge::GetFirstEcpm(), 0.25f); }, "com.brisel.pexo.extension.Extensions",
       "getFirstECPM", {Activity{}}},
      {"GetCampaign", [] { PexoBridge::GetCampaign([](const std::string&) {}); }, adjust, "getAttribution",
       {Listener{"com.adjust.sdk.OnAttributionReadListener"}}},
      {"GetAdjustId", [] { PexoBridge::GetAdjustId([](const std::string&) {}); }, adjust, "getAdid",
       {Listener{"com.adjust.sdk.OnAdidReadListener"}}},
      // Billing library.
      {"AddProductConfig", [] { BriselBilling::AddProductConfig(Billing::ProductConfig::Build("inapp-consumable", "gems", 99, "Gems")); },
       billing.c_str(), "addProductConfig", {"inapp-consumable", "gems", 99, "Gems", "Gems"}},
      {"Billing Init", [] { BriselBilling::Init(); }, billing.c_str(), "setAutoConsume", {false}},
      {"Billing Init", nullptr, billing.c_str(), "setAutoAcknowledge", {false}},
      {"Billing Init", nullptr, billing.c_str(), "setAutoEvent", {false}},
      {"Billing Init", nullptr, billing.c_str(), "addListener", {Listener{billingListener}}},
      {"Billing Init", nullptr, billing.c_str(), "init", {Activity{}}},
      {"Purchase", [] { BriselBilling::Purchase("gems"); }, billing.c_str(), "purchase", {Activity{}, "gems"}},
      {"QueryProduct", [] { BriselBilling::QueryProduct(); }, billing.c_str(), "queryProduct", {}},
      {"QueryOrder", [] { BriselBilling::QueryOrder("inapp-non-consumable"); }, billing.c_str(), "queryOrderAsync",
       {"inapp-non-consumable"}},
      {"Consume", [] { BriselBilling::Consume("tok-1"); }, billing.c_str(), "consume", {"tok-1"}},
      {"Acknowledge", [] { BriselBilling::Acknowledge("tok-2"); }, billing.c_str(), "acknowledge", {"tok-2"}},
      // Account library.
      {"BriselLogin.Instance", [] { BriselLogin::Instance(); }, kActivity, "getLogin", {}},
      {"ShowLogin", [] { BriselLogin::Instance()->ShowLogin([](bool) {}); }, kLogin, "showLogin", {Id{}}},
      {"ShowSetting", [] { BriselLogin::Instance()->ShowSetting(); }, kLogin, "showSetting", {}},
      {"IsLogin", [] { EXPECT_FALSE(BriselLogin::Instance()->IsLogin()); }, kLogin, "isLogin", {}},
      {"Logout", [] { BriselLogin::Instance()->Logout(); }, kLogin, "logout", {}},
      {"GetUserToken", [] { BriselLogin::Instance()->GetUserToken(); }, kLogin, "getUserToken", {}},
      {"GetUserProperties", [] { BriselLogin::Instance()->GetUserProperties(); }, kLogin, "getUserProperties", {}},
      {"SetUserProperties",
       [] {
         // Built as an object here but expected as compact text, {"level":3}, because the bridge
         // passes the properties on as a string.
         sys::Json props = sys::Json::object();
         props["level"] = 3;
         BriselLogin::Instance()->SetUserProperties(props, [](bool) {});
       },
       kLogin, "setUserProperties", {R"({"level":3})", Id{}}},
      {"GetSavedData", [] { BriselLogin::Instance()->GetSavedData([](auto) {}); }, kLogin, "getSavedData", {Id{}}},
      {"MaroviaSdk.GetSavedData", [] { Marovia::Sdk::MaroviaSdk::Instance()->GetSavedData([](auto) {}); }, kLogin,
       "getSavedData", {Id{}}},
      {"SaveData", [] { BriselLogin::Instance()->SaveData("GameData", {'{', '}'}, 30, [](const std::string&) {}); }, kLogin,
       "saveData", {"GameData", Bytes{'{', '}'}, 30, Id{}, Null{}, Null{}, true}},
      {"DeleteSavedData", [] { BriselLogin::Instance()->DeleteSavedData({"a", "b"}, {"c"}, [](bool) {}); }, kLogin,
       "deleteSavedData", {"a,b", "c", Id{}}},
      // Notification library.
      {"ScheduleLocalNotification",
       [] { NotificationsBridge::Instance()->ScheduleLocalNotification("Body", 60, std::string("Tag"), std::string("Title"), true, false); },
       notifications.c_str(), "scheduleNotification", {"Body", "Title", int64_t{60}, true, "Tag", false}},
      {"SetIsPaidUser", [] { NotificationsBridge::Instance()->SetIsPaidUser(); }, notifications.c_str(), "setIsPaidUser", {}},
      {"Cancel", [] { NotificationsBridge::Instance()->Cancel("Tag"); }, notifications.c_str(), "cancel", {"Tag"}},
      {"CancelAll", [] { NotificationsBridge::Instance()->CancelAll(); }, notifications.c_str(), "cancelAll", {}},
      {"IsNotificationEnabled", [] { NotificationsBridge::Instance()->IsNotificationEnabled(); },
       notifications.c_str(), "areNotificationsEnabled", {}},
      {"OpenNotificationSettings", [] { NotificationsBridge::Instance()->OpenNotificationSettings(); }, notifications.c_str(),
       "openAppNotificationSettings", {Activity{}}},
      // Update prompt and device identifier.
      {"CheckAndShow", [] { Sdk::BriselUpdate::Runtime::BriselUpdate::CheckAndShow(); }, "com.brisel.service.update.BriselUpdate",
       "init", {Activity{}, "Store"}},
      {"CheckAndShow", nullptr, "com.brisel.service.update.BriselUpdate", "checkAndShow", {Activity{}}},
      {"RequestIdentifier", [] { StagioSDK::Identifier::DeviceIdentifier::RequestIdentifier(); },
       "com.brisel.android.telemetry.DeviceIdentifier", "getIdentifier", {Activity{}}},
  };

  // Walks the table one operation at a time. A group is a row with a function plus the rows below
  // it that have none: Billing Init starts a group of five, so end is first + 5 and its five Java
  // methods are checked after a single call.
  for (size_t first = 0; first < rows.size();) {
    size_t end = first + 1;
    while (end < rows.size() && !rows[end].call) ++end;
    // The counts are taken for the whole group before the call, since one call produces all of its
    // rows. Rows in a group need different methods: two with the same one would each expect a rise
    // of 1 while the real rise is 2.
    std::vector<int> before;
    for (size_t i = first; i < end; ++i) before.push_back(Count(rows[i].where, rows[i].method));
    // Checks on return values sit inside these functions, so they run here, before the trace below
    // is set.
    rows[first].call();
    for (size_t i = first; i < end; ++i) {
      const CallRow& row = rows[i];
      SCOPED_TRACE(std::string(row.operation) + " -> " + row.method);
      // Looked up again after the call, because the operation itself may have created the object.
      auto* target = Target(row.where);
      // Stops the test here, as the lines below use the pointer.
      ASSERT_NE(target, nullptr);
      // Exactly one more call than before: a method that is called twice fails as well as one that
      // is never reached. The index i - first maps the row to its saved count.
      EXPECT_EQ(target->CallCount(row.method), before[i - first] + 1);
      auto calls = target->CallsOf(row.method);
      ASSERT_FALSE(calls.empty());
      // The newest call is the one this operation made, since earlier rows may have used the same
      // method, as the two showNativeAd2 rows do.
      EXPECT_TRUE(Matches(calls.back(), row.args));
    }
    first = end;
  }

  // Quitting makes no Java call: the engine ends the application.
  EXPECT_FALSE(engine::Engine::IsQuitting());
  // The flag is checked on both sides of this call, so the change must come from it. It comes
  // last, after the whole table has run.
  PexoBridge::QuitApp();
  EXPECT_TRUE(engine::Engine::IsQuitting());
}

// What came back, in order ("<operation>:<answer>").
class Heard {
 public:
  // Locked because answers may come in while library threads are running.
  void Add(const std::string& s) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(s);
  }
  // Returns a copy made under the lock, so callers can go through it while new answers arrive.
  std::vector<std::string> Items() {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> items_;
};

// Turns each advert event into one line of text, so that order and advert type can be compared
// together.
class RecordingAdListener : public Pexo::AdListener {
 public:
  // Keeps a reference, so the record must live as long as the listener can be called.
  explicit RecordingAdListener(Heard& heard) : heard_(heard) {}
  void OnAdShow(const std::shared_ptr<Pexo::Ad>& ad) override { heard_.Add("OnAdShow:" + ad->type); }
  void OnAdClicked(const std::shared_ptr<Pexo::Ad>& ad) override { heard_.Add("OnAdClicked:" + ad->type); }
  void OnAdClosed(const std::shared_ptr<Pexo::Ad>& ad) override { heard_.Add("OnAdClosed:" + ad->type); }
  void OnAdRewarded(const std::shared_ptr<Pexo::Ad>& ad) override { heard_.Add("OnAdRewarded:" + ad->type); }
  void OnAdRevenue(const std::shared_ptr<Pexo::Ad>& ad) override { heard_.Add("OnAdRevenue:" + ad->type); }

 private:
  Heard& heard_;
};

// Writes each billing answer as text with its result first, and adds just the detail that the
// table checks.
class RecordingBilling : public Billing::OnBillingListener {
 public:
  explicit RecordingBilling(Heard& heard) : heard_(heard) {}
  void OnConnection(const Billing::BillingResult& r) override { heard_.Add("OnConnection:" + r.ToString()); }
  void OnQueryProduct(const Billing::BillingResult& r, const std::vector<Billing::ProductInfo>& list) override {
    // Records how many products came back and not which ones: with one product configured the line
    // is "OnQueryProduct:true,1".
    heard_.Add("OnQueryProduct:" + r.ToString() + "," + std::to_string(list.size()));
  }
  void OnPurchases(const Billing::BillingResult& r, const std::vector<Billing::PurchaseInfo>& list) override {
    // Names the first purchase only. An empty list leaves nothing after the comma, and that check
    // also keeps list[0] from being read when there is no entry.
    heard_.Add("OnPurchases:" + r.ToString() + "," + (list.empty() ? "" : list[0].ProductConfig->Code));
  }
  // The token is left out of the record, as is the list of orders in OnQueryOrder below.
  void OnConsume(const Billing::BillingResult& r, const std::string&) override { heard_.Add("OnConsume:" + r.ToString()); }
  void OnQueryOrder(const Billing::BillingResult& r, const std::string& type,
                    const std::vector<Billing::PurchaseInfo>&) override {
    heard_.Add("OnQueryOrder:" + r.ToString() + "," + type);
  }
  void OnQueryOrderHistory(const Billing::BillingResult& r, const std::vector<Billing::PurchaseHistoryInfo>&) override {
    heard_.Add("OnQueryOrderHistory:" + r.ToString());
  }

 private:
  Heard& heard_;
};

// One request and the exact lines it must add to the record, in order.
struct AnswerRow {
  const char* operation;
  // Receives the shared record. Rows answered through a listener that was added earlier leave it
  // unused.
  std::function<void(Heard&)> request;
  std::vector<std::string> expected;
};

TEST_F(BridgeCallTableTest, AnswersReachTheListenerTheOperationNames) {
  // A reference to the live script, so a row can change the library's behaviour just before its
  // request.
  auto& stagio = platform::StagioSdkSim::Get().Data().script;
  // Order matters here. The Billing Init row adds the product and the listener that the three
  // billing rows after it depend on, and SaveData runs before the rows that list and delete
  // records.
  std::vector<AnswerRow> rows = {
      {"launch flow", [](Heard& h) { PexoBridge::SetOnLaunchCompleteAction([&h] { h.Add("launch:done"); }); }, {"launch:done"}},
      {"ShowAd video",
       [](Heard& h) { PexoBridge::ShowAd(AdType::VIDEO, [&h](AdResult r) { h.Add("video:" + sys::EnumToString(r)); }); },
       {"video:REWARD"}},
      {"ShowAd interstitial",
       [](Heard& h) { PexoBridge::ShowAd(AdType::INTERSTITIAL, [&h](AdResult r) { h.Add("interstitial:" + sys::EnumToString(r)); }); },
       {"interstitial:COMPLETE"}},
      {"advert events",
       [](Heard& h) {
         // The listener is set before the advert is shown, so that it hears the first event,
         // OnAdShow.
         PexoBridge::SetAdListener(std::make_shared<RecordingAdListener>(h));
         // Shown without a callback: the four events must arrive through the listener alone.
         PexoBridge::ShowAd(AdType::VIDEO);
       },
       {"OnAdShow:VIDEO", "OnAdRevenue:VIDEO", "OnAdRewarded:VIDEO", "OnAdClosed:VIDEO"}},
      {"advert events to the facade",
       [](Heard& h) {
         Marovia::Sdk::MaroviaSdk::Instance()->SetAdListener(std::make_shared<RecordingAdListener>(h));
         // Hands the event straight to the facade as a wrapped name and payload, with no advert
         // shown, so this row checks the unpacking and the choice of listener method.
         Marovia::Sdk::MaroviaSdk::Instance()->OnAdEvent(CallbackPayload::WrapValue("OnAdClicked", R"({"type":"BANNER"})"));
       },
       {"OnAdClicked:BANNER"}},
      {"ShowRealNameAuthDialog",
       [](Heard& h) { PexoBridge::ShowRealNameAuthDialog([&h](auto r) { h.Add(r ? "realName:record" : "realName:null"); }); },
       {"realName:record"}},
      {"CheckGameTime",
       [&stagio](Heard& h) {
         // Outside game time the exit callback is the expected answer. The flag is not set back,
         // so rows added below this one would run with it.
         stagio.gameTime = false;
         PexoBridge::CheckGameTime([&h] { h.Add("checkGameTime:exit"); });
       },
       {"checkGameTime:exit"}},
      {"ShowSchoolAgeDialog", [](Heard& h) { PexoBridge::ShowSchoolAgeDialog(9, [&h] { h.Add("schoolAge:dismissed"); }); },
       {"schoolAge:dismissed"}},
      {"Exit", [](Heard& h) { PexoBridge::Exit([&h] { h.Add("exit:done"); }); }, {"exit:done"}},
      {"GetCampaign", [](Heard& h) { PexoBridge::GetCampaign([&h](const std::string& c) { h.Add("campaign:" + c); }); },
       {"campaign:spring"}},
      {"GetAdjustId", [](Heard& h) { PexoBridge::GetAdjustId([&h](const std::string& a) { h.Add("adid:" + a); }); },
       {"adid:5d41402abc4b2a76b9719d911017c592"}},
      {"Billing Init",
       [](Heard& h) {
         // The product must be known before the queries below: it is the one counted in "true,1"
         // and the code named in the purchase line.
         BriselBilling::AddProductConfig(Billing::ProductConfig::Build("inapp-non-consumable", "no_ads", 499, "No ads"));
         // Added before Init, so that the connection answer is heard.
         BriselBilling::AddBillingListener(std::make_shared<RecordingBilling>(h));
         BriselBilling::Init();
       },
       {"OnConnection:true"}},
      {"QueryProduct", [](Heard&) { BriselBilling::QueryProduct(); }, {"OnQueryProduct:true,1"}},
      {"Purchase", [](Heard&) { BriselBilling::Purchase("no_ads"); }, {"OnPurchases:true,no_ads"}},
      {"QueryOrder", [](Heard&) { BriselBilling::QueryOrder("inapp-non-consumable"); },
       {"OnQueryOrder:true,inapp-non-consumable"}},
      {"ShowLogin",
       [](Heard& h) {
         // Scripted before the dialog is opened, as the expected line is a successful login.
         platform::BriselLoginSim::Get().Data().script.loginSucceeds = true;
         BriselLogin::Instance()->ShowLogin([&h](bool ok) { h.Add(ok ? "login:true" : "login:false"); });
       },
       {"login:true"}},
      {"SetUserProperties",
       [](Heard& h) {
         BriselLogin::Instance()->SetUserProperties(sys::Json::object(), [&h](bool ok) { h.Add(ok ? "props:true" : "props:false"); });
       },
       {"props:true"}},
      {"SaveData",
       [](Heard& h) {
         BriselLogin::Instance()->SaveData("GameData", {'x'}, 1, [&h](const std::string& id) {
           // The new record's id cannot be known in advance, so the row records just its kind. An
           // empty id and the text "INVALID" both count as failure.
           h.Add(id.empty() || id == "INVALID" ? "save:failed" : "save:id");
         });
       },
       {"save:id"}},
      {"GetSavedData",
       [](Heard& h) {
         BriselLogin::Instance()->GetSavedData([&h](std::shared_ptr<std::vector<SavedData>> list) {
           // A null list and an empty one are told apart: null gives "list:null", while no records
           // gives "list:0".
           h.Add("list:" + (list ? std::to_string(list->size()) : std::string("null")));
         });
       },
       {"list:1"}},
      {"MaroviaSdk.GetSavedData",
       [](Heard& h) {
         // Same request through the facade. Its own prefix keeps its answer distinct from that of
         // the row above.
         Marovia::Sdk::MaroviaSdk::Instance()->GetSavedData([&h](std::shared_ptr<std::vector<SavedData>> list) {
           h.Add("sdkList:" + (list ? std::to_string(list->size()) : std::string("null")));
         });
       },
       {"sdkList:1"}},
      {"DeleteSavedData",
       [](Heard& h) {
         // A copy of the record list, so the id can still be read whatever the deletion does to
         // the original. The at(0) call throws when there is no record, so this row must follow
         // SaveData.
         auto records = platform::BriselLoginSim::Get().Data().records;
         BriselLogin::Instance()->DeleteSavedData({records.at(0).id}, {}, [&h](bool ok) { h.Add(ok ? "delete:true" : "delete:false"); });
       },
       {"delete:true"}},
      {"RequestAuthorization",
       [](Heard& h) {
         // Android asks for notification permission at run time from level 33 on. At 32 there is
         // no such prompt, so the request is answered with true and no user action.
         platform::Device::SetSdkInt(32);
         NotificationsBridge::Instance()->RequestAuthorization([&h](bool ok) { h.Add(ok ? "permission:true" : "permission:false"); });
       },
       {"permission:true"}},
  };
  // One record for the whole run: listeners added by a row keep hearing later rows.
  Heard heard;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.operation);
    // The record is shared by all rows, so each row remembers where its own lines begin.
    const size_t start = heard.Items().size();
    row.request(heard);
    // Waits for at most 90 frames and stops as soon as enough lines have arrived. The record only
    // grows, so the unsigned subtraction cannot wrap. A missing answer ends the wait and then
    // shows up as a difference below.
    for (int frame = 0; frame < 90 && heard.Items().size() - start < row.expected.size(); ++frame) {
      Frames(1);
      // Joined after each frame, so that work done on a library thread is finished before the
      // count is read again.
      platform::SimRuntime::I().JoinThreads();
    }
    // Extra frames give a surplus or repeated answer time to arrive. Without them the loop would
    // stop at the expected count and miss it.
    Frames(3);  // nothing more arrives
    platform::SimRuntime::I().JoinThreads();
    auto items = heard.Items();
    // Compares just the part added by this row, in order and in full. With start at 3 and two
    // expected lines, items 3 and 4 must be those lines and there must be no item 5. The cast is
    // there because iterator offsets are signed.
    EXPECT_EQ(std::vector<std::string>(items.begin() + static_cast<std::ptrdiff_t>(start), items.end()), row.expected);
    // Both advert listeners are dropped after each row, so a recorder set by one row does not add
    // lines when a later row shows an advert. The billing listener is left in place, because the
    // rows after Billing Init rely on it.
    PexoBridge::SetAdListener(nullptr);
    Marovia::Sdk::MaroviaSdk::Instance()->SetAdListener(nullptr);
  }
}

}  // namespace
}  // namespace Brisel
