#pragma once
// One port icon of the destination map's pages: its name, the short sailing time or the level
// that unlocks it, and the marks of the current port, the destination and a new port.
#include <cstdint>
#include <string>
#include <typeindex>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct PortData;

class ConPortItem : public Vosk::MonoBase {
  SYS_TYPE(ConPortItem, "Marovia.ConPortItem", Vosk::MonoBase)
 public:
  ~ConPortItem() override;
  std::type_index LifeScopeType() const override;

  // The short time of an icon: whole hours from one hour on, else whole minutes (0 under one).
  struct ShortTime {
    bool hours = false;
    int32_t value = 0;
  };
  static ShortTime ShortTimeOf(float seconds);
  static std::string GetTime(float seconds);

  void Init(const PortData* portData);
  void UpdateItem();
  void SetItemImage(PortType portType);

  const PortData* PortRow() const { return PortData_; }

  engine::Ref<engine::Image> PortItemImage, locationIcon;
  engine::Ref<engine::Button> PortItemBtn;
  engine::Ref<engine::RectTransform> time, inLocationText, NewIcon, UnlockIcon, Unlock, selected;
  engine::Ref<engine::Text> TimeText, PortName, UnlockIconText;

 private:
  const PortData* PortData_ = nullptr;
};

}  // namespace Marovia
