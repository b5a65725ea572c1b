#pragma once
// The foredeck (building 200000), where the limited-time activities gather their props. So far it
// only answers the activity focus, calling back at once: the camera walk comes with the facility.
#include <functional>

#include "facilities/core/Building.h"

namespace Marovia {

class Foredeck : public Building {
  SYS_TYPE(Foredeck, "Marovia.Foredeck", Building)
 public:
  ~Foredeck() override;
  static constexpr int32_t Id = 200000;
  // Shows deck 1 and focuses the camera on the activity point, then calls back (may be null).
  virtual void FocusActivity(std::function<void()> onComplete);
};

}  // namespace Marovia
