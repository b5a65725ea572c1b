/*
 * Plays the pianist's poses and keeps the current one in _curPlayerState. Calls without a callback
 * go through PlayStateAnimation, while the overload with a callback writes the state and starts
 * the animation itself. Stopping relies on that difference, as it has to clear the state before it
 * can replay the same pose.
 */
#include "people/staff/Performer.h"

#include "engine/templates/FieldList.h"

namespace Marovia {


const std::string& Performer::AnimName(PerformerAnimState state) {
  // Ordered by the value of PerformerAnimState, which serves as the index: Back_PlayPiano is 1 and
  // picks "back_playpiano".
  static const std::string names[] = {"back_idle", "back_playpiano", "back_walk", "front_idle", "front_walk"};
  static const std::string none;
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < 5 ? names[i] : none;
}

Performer::Performer() = default;
Performer::~Performer() = default;

void Performer::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                     engine::Transform* buildingContainer) {
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, OperationType::None);
  SetupAnimConfig();
}

// Calls Person's setup directly, so the employee save data, the container and the operation type
// play no part in this form.
void Performer::Init(std::shared_ptr<PersonData> data) {
  Person::Init(std::move(data));
  SetupAnimConfig();
}

void Performer::PlayAnimation(PerformerAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void Performer::PlayAnimation(PerformerAnimState state, bool filpX, bool loop, Callback aniCb) {
  FlipX(filpX);
  _curPlayerState = static_cast<int32_t>(state);
  SetAnimation(AnimName(state), loop, std::move(aniCb));
}

void Performer::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  for (int32_t i = 0; i < 5; ++i) {
    if (AnimName(static_cast<PerformerAnimState>(i)) == animName) {
      PlayAnimation(static_cast<PerformerAnimState>(i), filpX, loop);
      return;
    }
  }
  PlayAnimation(PerformerAnimState::Front_idle, filpX, loop);
}

// The pianist has no walking pose here: up and down both show the front idle, and only left or
// right matters, left being mirrored.
void Performer::ChangePlayerAnimation(PersonDir dir) {
  switch (dir) {
    case PersonDir::LeftUp:
    case PersonDir::LeftDown: PlayAnimation(PerformerAnimState::Front_idle, true, true); break;
    case PersonDir::RigthUp:
    case PersonDir::RigthDown: PlayAnimation(PerformerAnimState::Front_idle, false, true); break;
    default: break;
  }
}

void Performer::StopAnimation(PersonDir dir) {
  if (dir != PersonDir::None || _curPlayerState < 0) return;
  // A cancelled walk replays the current pose.
  const auto state = static_cast<PerformerAnimState>(_curPlayerState);
  // Without this, PlayStateAnimation would find the pose unchanged and not set it. At the piano,
  // state 1 is saved, cleared to -1 and then played again, looping and not mirrored.
  _curPlayerState = -1;
  PlayAnimation(state, false, true);
}

ENGINE_COMPONENT_FIELDS(Performer, "Performer", [](engine::FieldList<Performer>& f) { f.Base(&Employee::DeclareFields); });

}  // namespace Marovia
