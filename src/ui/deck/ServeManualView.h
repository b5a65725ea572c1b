#pragma once
// A serve view over a building; its pool hands none out yet.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class ServeManualView : public engine::MonoBehaviour {
 public:
  ~ServeManualView() override;

};

}  // namespace Marovia
