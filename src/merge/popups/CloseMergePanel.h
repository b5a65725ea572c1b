#pragma once
// Asked before the last level reward of a board is claimed while special items still lie on it:
// claiming ends the board's round, so the player leaves and claims, or stays.
// Show([the claim to run on leaving]).
#include <functional>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class CloseMergePanel : public CommonPopUpPanel {
  SYS_TYPE(CloseMergePanel, "Marovia.CloseMergePanel", CommonPopUpPanel)
 public:
  ~CloseMergePanel() override;
  void Show(const sys::Args& args) override;
  void OnExitBtnClick();
  void OnCloseBtnClick();

  static void DeclareFields(engine::FieldList<CloseMergePanel>& f);

  engine::Ref<engine::Button> exitBtn, stayBtn, closeBtn;

 private:
  std::function<void()> _exitAction;
};

}  // namespace Marovia
