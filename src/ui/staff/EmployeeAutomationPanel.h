#pragma once
// The staff automation pop-up: a facility's staff as cards (hired ones in hiring order, then the
// others; never the manager), the automation progress, the stage's condition, description and
// reward, and the button that pays a waiting reward. Closing it (or paying the first reward)
// also closes the staff panel and steps the building panel out, and then starts the facility's
// merge-board tutorial when its board is unlocked.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/records/StaffConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class Building;
class EmployeeItem;

class EmployeeAutomationPanel : public Vosk::UIPanel {
  SYS_TYPE(EmployeeAutomationPanel, "Marovia.EmployeeAutomationPanel", Vosk::UIPanel)
 public:
  static constexpr float progreeMax = 960.0f;
  // From this many cards on they go into the scrolling row.
  static constexpr size_t ScrollFrom = 4;

  ~EmployeeAutomationPanel() override;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;

  void Refresh();
  void ReceiveClick();
  void OnCloseBtnClick();

  const std::vector<EmployeeInfo>& EmployeeInfos() const { return employeeInfos; }
  const std::vector<EmployeeItem*>& Cards() const { return cardItem; }
  const std::string& ReceiveBgSpName() const { return receiveBgSpName_; }

  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<engine::Button> receiveBtn;
  engine::Ref<engine::Image> receiveBtnBg;
  engine::Ref<engine::RectTransform> Tips;
  engine::Ref<engine::RectTransform> noScrollView;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> ScrollView;
  engine::Ref<engine::RectTransform> light;
  engine::Ref<engine::RectTransform> titleImage;
  engine::Ref<engine::Image> visitorInfoMask;
  engine::Ref<engine::Text> conditionText;
  engine::Ref<engine::Text> describeText;
  engine::Ref<engine::Text> progreeText;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<EmployeeItem> employeeItem;
  engine::Ref<engine::RectTransform> progreeImage;
  engine::Ref<engine::RectTransform> progreeUIShiny;
  engine::Ref<engine::RectTransform> receiveUIShiny;
  float showAnimDua = 0.3f;

 private:
  void SlideIn();
  void ReceiveAnim();
  void Close();
  // Hides the staff panel and steps the building panel out, then the merge-board tutorial.
  static void BuildingMergeTutorial(Vosk::ILifeScope* scope, Building* facility);

  Building* building = nullptr;
  const EmployeeConfig* employeeConfig = nullptr;
  bool isReceive = false;
  bool closed_ = false;
  std::vector<EmployeeInfo> employeeInfos;
  std::vector<EmployeeItem*> cardItem;
  std::string receiveBgSpName_;
  engine::SequencePtr showSeq_;
};

}  // namespace Marovia
