/*
 * Plays the singer's three front poses and records the current one in _curPlayerState. The
 * two-argument form and StopAnimation use the overload with a callback, which starts the animation
 * even if the pose is unchanged; the form with a loop flag and the lookup by name go through
 * PlayStateAnimation.
 */
#include "people/staff/Singer.h"

#include "engine/templates/FieldList.h"

namespace Marovia {


Singer::Singer() = default;
Singer::~Singer() = default;

const std::string& Singer::AnimName(SingerAnimState state) {
  // Ordered as SingerAnimState, whose value is the index: Front_wave is 2 and picks "front_wave".
  static const std::string names[] = {"front_sing", "front_swinging", "front_wave"};
  static const std::string none;
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < 3 ? names[i] : none;
}

void Singer::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                  engine::Transform* buildingContainer) {
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, OperationType::None);
  SetupAnimConfig();
}

void Singer::Init(std::shared_ptr<PersonData> data) {
  Employee::Init(std::move(data));
  SetupAnimConfig();
}

// The null callback selects the overload that restarts the pose, so a repeated call begins the
// loop anew.
void Singer::PlayAnimation(SingerAnimState state, bool isfilpx) { PlayAnimation(state, isfilpx, true, nullptr); }

void Singer::PlayAnimation(SingerAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void Singer::PlayAnimation(SingerAnimState state, bool filpX, bool loop, Callback aniCb) {
  FlipX(filpX);
  _curPlayerState = static_cast<int32_t>(state);
  SetAnimation(AnimName(state), loop, std::move(aniCb));
}

void Singer::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  for (int32_t i = 0; i < 3; ++i) {
    if (AnimName(static_cast<SingerAnimState>(i)) == animName) {
      PlayAnimation(static_cast<SingerAnimState>(i), filpX, loop);
      return;
    }
  }
  PlayAnimation(SingerAnimState::Front_sing, filpX, loop);
}

void Singer::StopAnimation(PersonDir dir) {
  // Each song rests as itself.
  if (dir == PersonDir::None && CurPlayerState() != SingerAnimState::None) PlayAnimation(CurPlayerState(), false, true, nullptr);
}

ENGINE_COMPONENT_FIELDS(Singer, "Singer", [](engine::FieldList<Singer>& f) { f.Base(&Employee::DeclareFields); });

}  // namespace Marovia
