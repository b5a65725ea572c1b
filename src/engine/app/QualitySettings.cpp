/*
 * Keeps the quality level names, the current level and two rendering settings in one singleton,
 * locking its mutex in every public call. Both ways of changing the level or the names end in
 * ClampLevel, which keeps the level a valid index into the names.
 */
#include "engine/app/QualitySettings.h"

#include <algorithm>
#include <mutex>

#include "runtime/core/StaticState.h"

namespace engine {

namespace {

struct QualityState {
  std::mutex mutex;
  std::vector<std::string> names{"Low", "Medium", "High"};
  int32_t level = 2;
  int32_t vSyncCount = 0;
  int32_t antiAliasing = 0;
};

QualityState& CurrentQualityState() { return sys::Singleton<QualityState>::I(); }

// The caller must hold the mutex. With three names, level 5 becomes 2 and -1 becomes 0. An empty
// list is handled first because std::clamp with an upper bound of -1 below its lower bound of 0 is
// undefined.
int32_t ClampLevel(const QualityState& s, int32_t level) {
  if (s.names.empty()) return 0;
  return std::clamp(level, 0, static_cast<int32_t>(s.names.size()) - 1);
}

}  // namespace

int32_t QualitySettings::GetQualityLevel() {
  QualityState& s = CurrentQualityState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.level;
}

void QualitySettings::SetQualityLevel(int32_t level, bool) {
  QualityState& s = CurrentQualityState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.level = ClampLevel(s, level);
}

std::vector<std::string> QualitySettings::names() {
  QualityState& s = CurrentQualityState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.names;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
  QualityState& s = CurrentQualityState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.names = std::move(names);
  // Must follow the assignment of the names, since the clamp uses their new count: level 2 with
  // two names left becomes 1.
  s.level = ClampLevel(s, s.level);
}

int32_t QualitySettings::vSyncCount() {
  QualityState& s = CurrentQualityState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.vSyncCount;
}

void QualitySettings::SetVSyncCount(int32_t count) {
  QualityState& s = CurrentQualityState();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Counts outside 0 to 4 are pulled to the nearest bound.
  s.vSyncCount = std::clamp(count, 0, 4);
}

int32_t QualitySettings::antiAliasing() {
  QualityState& s = CurrentQualityState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.antiAliasing;
}

void QualitySettings::SetAntiAliasing(int32_t samples) {
  QualityState& s = CurrentQualityState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.antiAliasing = samples;
}

}  // namespace engine
