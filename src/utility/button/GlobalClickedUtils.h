#pragma once
// One tap throttle for the whole game: a tap is let through only when enough wall-clock time has
// passed since the last tap let through anywhere, so one finger cannot fire two controls at once.
// Asking is a tap attempt: a true answer moves the shared last-tap time, a false one leaves it.
// Main thread only.
#include <cstdint>

namespace Utility {

class GlobalClickedUtils {
 public:
  GlobalClickedUtils() = delete;

  // At least Delay() ms since the last tap let through.
  static bool AllowClicked();
  // At least LongerDelay() ms since the last tap let through (the same last-tap time).
  static bool AllowClickedLonger();

  // Milliseconds of the normal throttle (200 unless changed).
  static int64_t Delay();
  static void SetDelay(int64_t ms);
  // Milliseconds of the longer throttle (350 unless changed).
  static int64_t LongerDelay();
  static void SetLongerDelay(int64_t ms);

  static constexpr int64_t kDefaultDelay = 200;
  static constexpr int64_t kDefaultLongerDelay = 350;

 private:
  static bool Allow(int64_t delay);
};

}  // namespace Utility
