#include "online/track/TrackManager.h"

#include <stdexcept>

#include "common/bridges/Pexo.h"
#include "engine/core/Debug.h"

namespace Marovia {

void TrackManager::SetUserProperty(const std::string& key, const std::any& value) {
  try {
    Brisel::Pexo::Pexo::SetUserProperty(Brisel::Pexo::EventEndPoint::FIREBASE, key, value);
  } catch (const std::invalid_argument& e) {
    // Analytics never stops the game: a value of the wrong kind is logged and dropped.
    engine::Debug::LogWarning(std::string("[Track] user property ") + key + ": " + e.what());
  }
}

TrackManager::~TrackManager() = default;

}  // namespace Marovia
