#pragma once
// One facility card of the locked-deck hint: its picture, the deck's name and a tap that opens
// the facility's details.
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
struct FloorUnlockHintItemInfo;

class FloorUnlockHintItem : public Vosk::MonoBase {
  SYS_TYPE(FloorUnlockHintItem, "Marovia.FloorUnlockHintItem", Vosk::MonoBase)
 public:
  ~FloorUnlockHintItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> buildImg;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> floorText;
  const FloorUnlockHintItemInfo* Info = nullptr;

  // "2F", "3F", "-1F".
  static std::string FloorTitle(int32_t floorId);

  void Init(const FloorUnlockHintItemInfo* info, int32_t floorId, AssetsManager* assets,
            std::function<void(const FloorUnlockHintItemInfo*)> onClick);
};

}  // namespace Marovia
