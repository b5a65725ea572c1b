#pragma once
// The feedback pop-up behind the HUD's feedback button: the player group's picture, the native
// feedback page and a FAQ page. Its download button only takes the group picture's texture; the
// picture is saved from the settings' player-group view.
//
// Template fields: those of CommonPopUpPanel and "closeBtn", "joinQQGroupBtn",
// "feedbackProblemsBtn", "faqBtn", "qqGroupViewBtn", "faqCloseBtn", "downloadBtn", "erweima",
// "faqView".
#include <cstdint>
#include <string>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace Marovia {

enum class ChinaFeedBackPanelMsg : int32_t { InvokeHidePanel = 0 };

class ChinaFeedBackPanel : public CommonPopUpPanel {
  SYS_TYPE(ChinaFeedBackPanel, "Marovia.ChinaFeedBackPanel", CommonPopUpPanel)
 public:
  static constexpr int32_t InvokeHidePanel = 0;
  ~ChinaFeedBackPanel() override;

  engine::Ref<engine::Button> closeBtn, joinQQGroupBtn, feedbackProblemsBtn, faqBtn, qqGroupViewBtn, faqCloseBtn,
      downloadBtn;
  engine::Ref<engine::Image> erweima;
  engine::Ref<engine::GameObject> faqView;
  std::string currentTexture;

  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void ReadFields(const engine::ComponentFields& fields);

 private:
  void Close();
};

}  // namespace Marovia
