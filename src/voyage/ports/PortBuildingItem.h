#pragma once
// A port building instance: its index and its place inside the port (`location`, local).
// Template type "PortBuildingItem": "ItemIndex", "location".
#include <cstdint>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class PortBuildingItem : public engine::MonoBehaviour {
 public:
  ~PortBuildingItem() override;
  std::unique_ptr<engine::Component> Clone() const override;

  int32_t ItemIndex = 0;
  engine::Vector3 location;

  void ReadFields(const engine::ComponentFields& f);
};

}  // namespace Marovia
