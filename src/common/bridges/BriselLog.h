#pragma once
// The billing log: lines go to the engine log as "【BriselLog】【BriselBilling】" + line, only while
// the maker's debug flag is on. The flag is read once from the core library and kept; a failed
// read writes the line and reads again next time. Without the maker's SDK marker class every line
// is written.
#include <string>

namespace Brisel::Billing::Interface {

class NativeInterface {
 public:
  // The debug flag; nothing when it could not be read.
  static bool GetDebug(bool& readOk);
  static bool HasPexoKt();
};

}  // namespace Brisel::Billing::Interface

namespace Brisel::Billing {

class BriselLog {
 public:
  static constexpr const char* Prefix = "【BriselLog】【BriselBilling】";
  static void Log(const std::string& line);
};

}  // namespace Brisel::Billing
