#pragma once
// One staff card of the automation pop-up: the staff member's appearance at its level (a dark
// silhouette while not hired), its level or "Max", and a tap that opens the staff panel, after
// which the pop-up comes back when the staff panel closes.
#include <string>
#include <typeindex>

#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/routine/TaskHost.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class Building;

class EmployeeItem : public Vosk::MonoBase {
  SYS_TYPE(EmployeeItem, "Marovia.EmployeeItem", Vosk::MonoBase)
 public:
  // The silhouette of a staff member not hired yet.
  static constexpr float UnhiredTint[4] = {0.11372549f, 0.078431375f, 0.011764706f, 1.0f};

  ~EmployeeItem() override;
  std::type_index LifeScopeType() const override;

  // Sets the card up; the appearance arrives once its skeleton data is loaded.
  void Init(const EmployeeInfo& info, Building* building);
  // The cheer at the end of the celebration: the card no longer opens the staff panel.
  void PlayAnimation();
  void OnEmployeeBtnClick();

  const EmployeeInfo& Info() const { return info_; }
  const std::string& BgSpName() const { return bgSpName_; }
  bool Tappable() const;

  engine::Ref<engine::Button> employeeBtn;
  engine::Ref<engine::skeleton::SkeletonGraphic> skeletonDataAsset;
  engine::Ref<engine::RectTransform> addBtn;
  engine::Ref<engine::RectTransform> automation;
  engine::Ref<engine::Text> Lv;
  engine::Ref<engine::Image> ItemAnimaBg;

 private:
  engine::Task<void> SetUp();
  void PlayLoop(const std::string& anim);

  EmployeeInfo info_;
  Building* building_ = nullptr;
  std::string bgSpName_;
  engine::TaskHost tasks_;
};

}  // namespace Marovia
