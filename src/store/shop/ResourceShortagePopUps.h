#pragma once
// The small single-resource shortage pop-ups: the fuel tank too small for a voyage (its button leads
// to the lower hold's engine room), the water or power a facility's next level needs (its button
// runs the caller's route), and the role shards of the collection book (the activities and the
// daily pack). Each closes by destroying itself.
#include <functional>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "store/shop/NoneWEType.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class OilTankNotEnoughPanel : public CommonPopUpPanel {
  SYS_TYPE(OilTankNotEnoughPanel, "Marovia.OilTankNotEnoughPanel", CommonPopUpPanel)
 public:
  ~OilTankNotEnoughPanel() override;
  engine::Ref<engine::Button> goBtn, closeBtn;
  void ReadFields(const engine::ComponentFields& fields);
  void Show(const sys::Args& args) override;
  void OnGoClick();
  void Close();
};

class NoneWaterAndElectricityPanel : public CommonPopUpPanel {
  SYS_TYPE(NoneWaterAndElectricityPanel, "Marovia.NoneWaterAndElectricityPanel", CommonPopUpPanel)
 public:
  static constexpr const char* PanelName = "NoneWaterAndElectricityPanel";
  ~NoneWaterAndElectricityPanel() override;
  engine::Ref<engine::Button> getBtn, closeBtn;
  engine::Ref<engine::Image> conIcon;
  engine::Ref<engine::Text> detailText;
  NoneWEType type = NoneWEType::Power;
  void ReadFields(const engine::ComponentFields& fields);
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnGetClick();
  void Close();

 private:
  std::function<void()> action_;
  bool paused_ = false;
};

class NotEnoughRoleShredPanel : public Vosk::UIPanel {
  SYS_TYPE(NotEnoughRoleShredPanel, "Marovia.NotEnoughRoleShredPanel", Vosk::UIPanel)
 public:
  static constexpr const char* PanelName = "NotEnoughRoleShredPanel";
  static constexpr float animaTime = 0.45f;
  ~NotEnoughRoleShredPanel() override;
  engine::Ref<engine::Button> closeBtn, maskCloseBtn, activityBtn, dailyBtn;
  engine::Ref<engine::RectTransform> activityTran, dailyTran;
  engine::Ref<engine::Image> dailyImage;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnActivityClick();
  void OnDailyClick();
  void Close();
  // The ship level of the first level row that opens the daily pack; 0 when none does.
  int32_t DailyUnlockLevel() const;

 private:
  std::vector<engine::Ref<engine::RectTransform>> entries_;
  engine::SequencePtr seq_;
  bool paused_ = false;
  bool atlas_ = false;
};

}  // namespace Marovia
