/*
 * Seats the pianist and starts the music on one message, and hands it back to the building on the
 * other. Seating makes it a child of the stool, so its place follows from the stool's transform.
 */
#include "people/staff/states/PerformerPianoState.h"

#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "people/staff/Performer.h"

namespace Marovia {

PerformerPianoState::PerformerPianoState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(PerformerFsmState::PerformerPlayPiano);
}

PerformerPianoState::~PerformerPianoState() = default;

void PerformerPianoState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  auto* pianist = dynamic_cast<Performer*>(Employee);
  if (!pianist || !Building) return;
  if (cmd == static_cast<int32_t>(PerformerFsmMsg::StarPlayPiano)) {
    auto task = datas.empty() ? nullptr : sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
    BITrigger* piano = task ? Building->FindTrigger(task->CustomId) : nullptr;
    // The stool is the first trigger related to the piano. A missing task, piano or stool leaves
    // this null, and the message is then ignored.
    BITrigger* stool = piano && !piano->Relates.empty() ? piano->Relates.front().Get() : nullptr;
    if (!stool) return;
    pianist->transform()->SetParent(stool->transform(), false);
    // Zero is measured from the parent, so with the stool set just before, this puts the pianist
    // exactly on it.
    pianist->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    pianist->PlayAnimation(PerformerAnimState::Back_PlayPiano, true, true);
  } else if (cmd == static_cast<int32_t>(PerformerFsmMsg::EndPlayPiano)) {
    Building->ResetEmployee(pianist);
  }
}

}  // namespace Marovia
