#pragma once
// Asks the maker's update library to check for a newer version and prompt the user. The library
// is initialised with the current channel on every call.
namespace Brisel::Sdk::BriselUpdate::Runtime {

class BriselUpdateNative {
 public:
  static constexpr const char* ClassName = "com.brisel.service.update.BriselUpdate";
  // init(activity, channel), then checkAndShow(activity); a failure is logged.
  static void ShowUpdateDialog();
};

class BriselUpdate {
 public:
  static void CheckAndShow() { BriselUpdateNative::ShowUpdateDialog(); }
};

}  // namespace Brisel::Sdk::BriselUpdate::Runtime
