#include "ui/hud/common/ClickedRound.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/GameScopeType.h"

namespace Marovia {

ClickedRound::~ClickedRound() = default;

std::type_index ClickedRound::LifeScopeType() const { return Vosk::GameScopeType(); }

void ClickedRound::PlayAnima(std::function<void()> action) {
  engine::skeleton::SkeletonGraphic* sk = skeleton.Get();
  std::shared_ptr<engine::skeleton::TrackEntry> entry;
  if (sk) {
    sk->Initialize(true);
    if (sk->AnimationState()) entry = sk->AnimationState()->SetAnimation(0, animation, false);
  }
  if (!entry) {
    if (action) action();
    return;
  }
  entry->Complete.Add([action](engine::skeleton::TrackEntry*) {
    if (action) action();
  });
}

// A field list rather than a reader alone: the tap panel's pool copies the ripple at run time.
ENGINE_COMPONENT_FIELDS(ClickedRound, "ClickedRound", [](engine::FieldList<ClickedRound>& f) {
  f.Link("skeleton", &ClickedRound::skeleton);
  f.Value("animation", &ClickedRound::animation);
});

}  // namespace Marovia
