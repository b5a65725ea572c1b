/*
 * Models the device vibrator as an in-memory log instead of real hardware. The public calls turn
 * their arguments into records, and Record keeps them once Init has run and the device counts as
 * having a vibrator. Flags and log share one singleton state behind one mutex, so Init must come
 * before any call that should be logged.
 */
#include "platform/android/Vibration.h"

#include <mutex>
#include <optional>

#include "platform/android/PlatformSettings.h"
#include "runtime/core/StaticState.h"

namespace platform {

namespace {

struct VibrationState {
  std::mutex mutex;
  bool initialized = false;
  std::optional<bool> hasVibrator;
  std::vector<VibrationRecord> records;
};

VibrationState& CurrentVibrationState() { return sys::Singleton<VibrationState>::I(); }

// Both checks lock the state's mutex themselves. They run before the lock here because std::mutex
// is not recursive and would deadlock.
void Record(VibrationRecord record) {
  if (!Vibration::IsInitialized() || !Vibration::HasVibrator()) return;
  auto& s = CurrentVibrationState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.records.push_back(std::move(record));
}

}  // namespace

void Vibration::Init() {
  auto& s = CurrentVibrationState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.initialized = true;
}

bool Vibration::IsInitialized() {
  auto& s = CurrentVibrationState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.initialized;
}

bool Vibration::HasVibrator() {
  {
    auto& s = CurrentVibrationState();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A value set by SetHasVibrator wins over the settings file. The lock ends with this block, so
    // the settings are read without it.
    if (s.hasVibrator) return *s.hasVibrator;
  }
  return PlatformSettings::Flag(PlatformSettings::Section("device"), "hasVibrator", true);
}

void Vibration::SetHasVibrator(bool has) {
  auto& s = CurrentVibrationState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.hasVibrator = has;
}

void Vibration::Vibrate(int64_t milliseconds) {
  if (milliseconds <= 0) return;
  Record({VibrationRecord::Kind::OneShot, milliseconds, {}, -1});
}

void Vibration::VibratePattern(const std::vector<int64_t>& pattern, int32_t repeat) {
  if (pattern.empty()) return;
  // A repeat index outside the pattern would loop on nothing: play it once instead.
  if (repeat >= static_cast<int32_t>(pattern.size())) repeat = -1;
  Record({VibrationRecord::Kind::Pattern, 0, pattern, repeat});
}

void Vibration::VibratePop() { Record({VibrationRecord::Kind::Pop, 0, {}, -1}); }
void Vibration::VibratePeek() { Record({VibrationRecord::Kind::Peek, 0, {}, -1}); }
void Vibration::VibrateNope() { Record({VibrationRecord::Kind::Nope, 0, {}, -1}); }
// Cancelling adds a record of its own and leaves the earlier ones in the log.
void Vibration::Cancel() { Record({VibrationRecord::Kind::Cancel, 0, {}, -1}); }

std::vector<VibrationRecord> Vibration::Records() {
  auto& s = CurrentVibrationState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.records;
}

}  // namespace platform
