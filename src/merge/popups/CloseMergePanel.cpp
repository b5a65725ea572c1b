/*
 * Asks for confirmation before an action that closes the board. Show stores the action it is
 * given; the close and stay buttons both only hide the pop-up, while the exit button hides it and
 * then runs the stored action.
 */
#include "merge/popups/CloseMergePanel.h"

#include "common/utils/Utils.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "framework/ui/UISystem.h"

namespace Marovia {

CloseMergePanel::~CloseMergePanel() = default;

void CloseMergePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // The action is optional. Without it the member is reset to an empty function, and leaving just
  // hides the pop-up.
  _exitAction = sys::HasArg(args, 0) ? sys::ArgAt<std::function<void()>>(args, 0) : std::function<void()>();
  engine::Ref<CloseMergePanel> self(this);
  for (engine::Button* stay : {closeBtn.Get(), stayBtn.Get()}) {
    Utils::OnClick(stay, [self] {
      if (CloseMergePanel* p = self.Get()) p->OnCloseBtnClick();
    });
  }
  Utils::OnClick(exitBtn.Get(), [self] {
    if (CloseMergePanel* p = self.Get()) p->OnExitBtnClick();
  });
  ShowAnim(true, nullptr, true);
}

void CloseMergePanel::OnCloseBtnClick() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void CloseMergePanel::OnExitBtnClick() {
  // The claim may close the board under this pop-up: hide first, then claim.
  const std::function<void()> action = _exitAction;
  // The local copy stays callable whatever hiding does to this panel's own member.
  OnCloseBtnClick();
  if (action) action();
}

void CloseMergePanel::DeclareFields(engine::FieldList<CloseMergePanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("exitBtn", &CloseMergePanel::exitBtn);
  f.Link("stayBtn", &CloseMergePanel::stayBtn);
  f.Link("closeBtn", &CloseMergePanel::closeBtn);
}

ENGINE_COMPONENT_FIELDS(CloseMergePanel, "CloseMergePanel", &CloseMergePanel::DeclareFields);

}  // namespace Marovia
