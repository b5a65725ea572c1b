#include "ui/hud/common/ClickedRound.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/scope/MaroviaLifetimeScope.h"

namespace Marovia {

ClickedRound::~ClickedRound() = default;

std::type_index ClickedRound::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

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

void ClickedRound::ReadFields(const engine::ComponentFields& fields) {
  fields.Reference("skeleton", skeleton);
  animation = fields.GetString("animation", animation);
}

ENGINE_TEMPLATE_COMPONENT(ClickedRound, "ClickedRound");

}  // namespace Marovia
