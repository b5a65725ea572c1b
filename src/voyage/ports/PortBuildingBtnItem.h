#pragma once
// A build button of a port template: the building level it builds (`Id`), its click (bound by the
// wharf through Init, delivered by its world button `buildBtn`, else by a world button or a Button on
// its own object) and its affordability tip.
// Template type "PortBuildingBtnItem": "Id", "tip" (path of the tip object), "buildBtn".
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Marovia {

class ScaleButton2D;

class PortBuildingBtnItem : public engine::MonoBehaviour {
 public:
  ~PortBuildingBtnItem() override;

  // Replaces the click action.
  void Init(std::function<void()> action);
  void OnClick();
  void ShowTip(bool isShow);
  bool IsTipShown() const { return tipShown_; }

  int32_t Id = 0;
  engine::Ref<engine::GameObject> tip;
  engine::Ref<ScaleButton2D> buildBtn;

 private:
  std::function<void()> action_;
  bool tipShown_ = false;
  bool buttonBound_ = false;
};

}  // namespace Marovia
