#pragma once
// The leave pop-up (asked before leaving an activity whose time is over: the props left, then
// stay or leave) and the module's main panel (a leave button; nothing in the module opens it).
#include <functional>
#include <memory>

#include "common/module/ModuleMessageTypes.h"
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class ActivityADManager;
class ActivitySaveModel;
class CommonModuleManager;
struct ActivityDetailSaveData;

class CloseActivityPanel : public CommonPopUpPanel {
  SYS_TYPE(CloseActivityPanel, "Marovia.CloseActivityPanel", CommonPopUpPanel)
 public:
  ~CloseActivityPanel() override;

  engine::Ref<engine::Button> exitBtn, stayBtn, closeBtn;
  engine::Ref<engine::Text> currencyNum, DescrText;
  engine::Ref<engine::Image> TitleIcon;

  void UpdatePanel() override;
  // [ActivityDetailSaveData, Action exit]
  void Show(const sys::Args& args) override;
  void OnExit();

  static void DeclareFields(engine::FieldList<CloseActivityPanel>& f);

 private:
  void HideSelf();

  std::shared_ptr<ActivityDetailSaveData> _activityData;
  std::function<void()> _exit;
};

class ActivityMainPanel : public Vosk::UIPanel {
  SYS_TYPE(ActivityMainPanel, "Marovia.ActivityMainPanel", Vosk::UIPanel)
 public:
  ~ActivityMainPanel() override;

  engine::Ref<engine::Button> exitBtn;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;

  static void DeclareFields(engine::FieldList<ActivityMainPanel>& f);

 private:
  PropertyChangedActionPtr _propertyChanged;
};

}  // namespace Marovia
