#pragma once
// The jigsaw's event introduction in the game module (pop layer): where the next fragments are
// taken, and a button to the destination map or, at a port whose recruiting is done, the
// recruiting panel. Holds the game and the camera while shown.
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIExecutor.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class JigsawPuzzleEventPanel : public CommonPopUpPanel {
  SYS_TYPE(JigsawPuzzleEventPanel, "Marovia.JigsawPuzzleEventPanel", CommonPopUpPanel)
 public:
  static constexpr float dismissDua = 0.3f;
  ~JigsawPuzzleEventPanel() override;

  engine::Ref<engine::Button> TakeBtn;
  engine::Ref<engine::Image> TitleImage;
  engine::Ref<engine::Text> desText, takeText;

  void Show(const sys::Args& args) override;
  void TakeBtnClick();
  void OnHide() override;

  static void DeclareFields(engine::FieldList<JigsawPuzzleEventPanel>& f);

 private:
  engine::SequencePtr _seq;
  bool _watchAd = false;
  int32_t _reward = 0;
  bool _paused = false;
};

class JigsawPuzzleEventExecutor : public Vosk::UIExecutor {
  SYS_TYPE(JigsawPuzzleEventExecutor, "Marovia.JigsawPuzzleEventExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* TemplatePath = "MaroviaActivity/UIPanelsAwait/{0}";
  JigsawPuzzleEventExecutor();
  ~JigsawPuzzleEventExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
