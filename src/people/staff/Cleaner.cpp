/*
 * Chooses the cleaner's pose from the direction it faces: upward directions use the side poses,
 * downward ones the front poses, and left ones set the flip. Walking, stopping and scrubbing all
 * go through PlayStateAnimation, which compares with _curPlayerState; stopping clears that state
 * so that the next pose starts afresh.
 */
#include "people/staff/Cleaner.h"

#include "engine/templates/FieldList.h"

namespace Marovia {


namespace {
constexpr int32_t kStates = 6;

// The side pose shown for a front pose when a walk stops without a facing.
CleanerAnimState SideOf(CleanerAnimState state) {
  switch (state) {
    case CleanerAnimState::Front_idle: return CleanerAnimState::Side_idle;
    case CleanerAnimState::Front_walk: return CleanerAnimState::Side_walk;
    case CleanerAnimState::Front_floor: return CleanerAnimState::Side_floor;
    // Side poses and None have no counterpart; the caller takes None as "leave the pose alone".
    default: return CleanerAnimState::None;
  }
}
bool Up(PersonDir dir) { return dir == PersonDir::LeftUp || dir == PersonDir::RigthUp; }
bool Down(PersonDir dir) { return dir == PersonDir::LeftDown || dir == PersonDir::RigthDown; }
bool Left(PersonDir dir) { return dir == PersonDir::LeftUp || dir == PersonDir::LeftDown; }
}  // namespace

Cleaner::Cleaner() = default;
Cleaner::~Cleaner() = default;

const std::string& Cleaner::AnimName(CleanerAnimState state) {
  static const std::string names[] = {"front_floor", "front_idle", "front_walk", "side_floor", "side_idle", "side_walk"};
  static const std::string none;
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < kStates ? names[i] : none;
}

void Cleaner::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                   engine::Transform* buildingContainer) {
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, OperationType::Clean);
  SetupAnimConfig();
}

void Cleaner::Init(std::shared_ptr<PersonData> data) {
  // Person's form, inherited through Employee: no saved record, level or views are set up here.
  Employee::Init(std::move(data));
  SetupAnimConfig();
}

void Cleaner::PlayAnimation(CleanerAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void Cleaner::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  for (int32_t i = 0; i < kStates; ++i) {
    if (AnimName(static_cast<CleanerAnimState>(i)) == animName) {
      PlayAnimation(static_cast<CleanerAnimState>(i), filpX, loop);
      return;
    }
  }
  PlayAnimation(CleanerAnimState::Front_idle, filpX, loop);
}

void Cleaner::ChangePlayerAnimation(PersonDir dir) {
  // A turn from LeftDown to RigthDown keeps Front_walk running and only changes the flip.
  // PersonDir::None changes nothing.
  if (Up(dir)) PlayAnimation(CleanerAnimState::Side_walk, Left(dir), true);
  else if (Down(dir)) PlayAnimation(CleanerAnimState::Front_walk, Left(dir), true);
}

void Cleaner::StopAnimation(PersonDir dir) {
  if (!PersonSk) return;
  if (Up(dir)) PlayAnimation(CleanerAnimState::Side_idle, Left(dir), true);
  else if (Down(dir)) PlayAnimation(CleanerAnimState::Front_idle, Left(dir), true);
  else if (dir == PersonDir::None) {
    // Front_walk becomes Side_walk, for example, without a flip.
    if (CleanerAnimState side = SideOf(CurPlayerState()); side != CleanerAnimState::None) PlayAnimation(side, false, true);
  }
  // Without this, a walk or idle equal to the last pose would be skipped by PlayStateAnimation. A
  // second stop with None finds no front pose here and so leaves the animation running.
  _curPlayerState = -1;
}

void Cleaner::SetCleanerFloor(PersonDir dir) {
  if (Up(dir)) PlayAnimation(CleanerAnimState::Side_floor, Left(dir), true);
  else if (Down(dir)) PlayAnimation(CleanerAnimState::Front_floor, Left(dir), true);
  else {
    // No pose: the skeleton reports the missing animation.
    _curPlayerState = static_cast<int32_t>(CleanerAnimState::None);
    // Called directly because PlayStateAnimation would return early: the state already equals -1.
    SetAnimation(AnimName(CleanerAnimState::None), true, nullptr);
  }
}

ENGINE_COMPONENT_FIELDS(Cleaner, "Cleaner", [](engine::FieldList<Cleaner>& f) { f.Base(&Employee::DeclareFields); });

}  // namespace Marovia
