#pragma once
// One deck tab of the staff overview: locked, red dot and selection. A tap on a locked deck does
// nothing; deck 1, or a deck whose content pack is present, switches to it; any other deck opens
// the content-pack download panel.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>

#include "data/assets/AssetDeliveryType.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct EmployeeManagementFloorDetail;

class EmployeeManagementFloorToggle : public Vosk::MonoBase {
  SYS_TYPE(EmployeeManagementFloorToggle, "Marovia.EmployeeManagementFloorToggle", Vosk::MonoBase)
 public:
  ~EmployeeManagementFloorToggle() override;
  std::type_index LifeScopeType() const override;

  void Init(std::shared_ptr<EmployeeManagementFloorDetail> detail,
            std::function<void(EmployeeManagementFloorToggle*)> callback);
  void Refresh();
  void OnClick();

  int32_t FloorId = 1;
  bool IsSelected = false;
  engine::Ref<engine::RectTransform> tips;
  engine::Ref<engine::RectTransform> lockIcon;
  engine::Ref<engine::RectTransform> selectBg;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> floorText;

 private:
  bool Locked() const;

  std::shared_ptr<EmployeeManagementFloorDetail> detail_;
  std::function<void(EmployeeManagementFloorToggle*)> callback_;
  AssetDeliveryType pack_ = AssetDeliveryType::None;
};

}  // namespace Marovia
