#pragma once
// The jigsaw's fragment reward in the game module (centre layer), shown with an event id after a
// voyage's settlement or at the wharf: "+n" fragments of that event; taking them flies one jigsaw
// icon to the HUD's jigsaw card (when it has one). Holds the game and the camera while shown.
#include <cstdint>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIExecutor.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovia {

class JigsawPuzzleRewardPanel : public CommonPopUpPanel {
  SYS_TYPE(JigsawPuzzleRewardPanel, "Marovia.JigsawPuzzleRewardPanel", CommonPopUpPanel)
 public:
  ~JigsawPuzzleRewardPanel() override;

  engine::Ref<engine::Button> TakeBtn;
  engine::Ref<engine::Text> visitorDebrisText;
  // The fragment numbers of the shown event.
  std::vector<int32_t> Infos;

  // [event Id]
  void Show(const sys::Args& args) override;
  void TakeBtnClick();
  void OnHide() override;

  static void DeclareFields(engine::FieldList<JigsawPuzzleRewardPanel>& f);

 private:
  engine::SequencePtr _seq;
  bool _watchAd = false;
  bool _paused = false;
};

class JigsawPuzzleRewardExecutor : public Vosk::UIExecutor {
  SYS_TYPE(JigsawPuzzleRewardExecutor, "Marovia.JigsawPuzzleRewardExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* TemplatePath = "MaroviaActivity/UIPanelsAwait/{0}";
  JigsawPuzzleRewardExecutor();
  ~JigsawPuzzleRewardExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
