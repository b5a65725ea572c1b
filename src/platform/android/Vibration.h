#pragma once
// The device vibration service. It does nothing until initialised, and nothing on a device
// without a vibrator; every vibration it makes is recorded for tests.
#include <cstdint>
#include <vector>

namespace platform {

struct VibrationRecord {
  enum class Kind { OneShot, Pattern, Pop, Peek, Nope, Cancel };
  Kind kind;
  int64_t milliseconds = 0;      // OneShot
  std::vector<int64_t> pattern;  // Pattern: wait, vibrate, wait, ... in ms
  int32_t repeat = -1;           // Pattern: index to repeat from, -1 for none
};

class Vibration {
 public:
  static void Init();
  static bool IsInitialized();
  static bool HasVibrator();
  static void SetHasVibrator(bool has);

  static void Vibrate(int64_t milliseconds);
  static void VibratePattern(const std::vector<int64_t>& pattern, int32_t repeat = -1);
  static void VibratePop();
  static void VibratePeek();
  static void VibrateNope();
  static void Cancel();

  static std::vector<VibrationRecord> Records();
};

}  // namespace platform
