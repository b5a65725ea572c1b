#pragma once
// One picture-and-name card of a newly available building.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class NewBuildingItem : public engine::MonoBehaviour {
 public:
  ~NewBuildingItem() override;

  engine::Ref<engine::Image> buildingImg;
  engine::Ref<engine::Text> buildingNameText;

  void Init(std::shared_ptr<engine::Sprite> sprite, const std::string& nameKey);
};

}  // namespace Marovia
