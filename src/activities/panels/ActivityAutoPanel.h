#pragma once
// The foredeck's speed-up pop-up of a prop activity (grid dig, bottle sort): how many visitors the
// next batch of props still needs, and, for a price in diamonds, a wave of extra visitors sent to
// the activity spot at once. A running wave (the foredeck's StrengthenCount) greys the button and
// refuses a second purchase; too few diamonds opens the diamond shortage pop-up with the full
// price. Holds the game and the camera while shown.
#include <memory>
#include <string>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class Building;

class ActivityAutoPanel : public CommonPopUpPanel {
  SYS_TYPE(ActivityAutoPanel, "Marovia.ActivityAutoPanel", CommonPopUpPanel)
 public:
  static constexpr float maxWidth = 672.0f;
  static constexpr const char* btn_disable_2 = "btn_disable_2";
  static constexpr const char* btn_yellow = "btn_yellow";

  ActivityAutoPanel(MaroviaCommon::ActivityId activity, const char* desKey, const char* maxDesKey,
                    MaroviaCommon::UsePropertyType reason);
  ~ActivityAutoPanel() override;

  engine::Ref<engine::Button> CloseBtn, speedBtn;
  engine::Ref<engine::GameObject> noneTran, startText;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> desText, progressText, maxDesText, speedNum;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void RefreshUI();
  void SpeedClick();
  void HidePanel();
  void OnHide() override;

  static void DeclareFields(engine::FieldList<ActivityAutoPanel>& f);

 private:
  MaroviaCommon::ActivityId _activity;
  const char* _desKey;
  const char* _maxDesKey;
  MaroviaCommon::UsePropertyType _reason;
  Building* building = nullptr;
  int32_t PMPropCollect = 0;
  int32_t buildingID = 0;
};

class GridAutoPanel : public ActivityAutoPanel {
  SYS_TYPE(GridAutoPanel, "Marovia.GridAutoPanel", ActivityAutoPanel)
 public:
  GridAutoPanel();
};

class PuzzleMatchAutoPanel : public ActivityAutoPanel {
  SYS_TYPE(PuzzleMatchAutoPanel, "Marovia.PuzzleMatchAutoPanel", ActivityAutoPanel)
 public:
  PuzzleMatchAutoPanel();
};

}  // namespace Marovia
