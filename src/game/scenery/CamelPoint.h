#pragma once
// A point of the camel route: the direction the camel takes from it.
#include <cstdint>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

SYS_ENUM(CamelDir, int32_t,
  None = 0,
  Up = 1,
  Down = 2,
  Left = 3,
  Rigth = 4
)

class CamelPoint : public engine::MonoBehaviour {
 public:
  ~CamelPoint() override;

  CamelDir camelDir = CamelDir::None;

};

}  // namespace Marovia
