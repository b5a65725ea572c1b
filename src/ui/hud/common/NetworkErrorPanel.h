#pragma once
// The pop-up shown when a request failed: retry runs the caller's action and closes the pop-up;
// cancel and close only close it. Show([retry action]).
#include <functional>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Marovia {

class NetworkErrorPanel : public CommonPopUpPanel {
  SYS_TYPE(NetworkErrorPanel, "Marovia.NetworkErrorPanel", CommonPopUpPanel)
 public:
  ~NetworkErrorPanel() override;

  engine::Ref<engine::Button> retryBtn;
  engine::Ref<engine::Button> cancelBtn;
  engine::Ref<engine::Button> closeBtn;

  void Show(const sys::Args& args) override;
  void ReadFields(const engine::ComponentFields& fields);

  void OnRetry();
  void Close();

 private:
  std::function<void()> _retry;
};

}  // namespace Marovia
