#include "game/scenery/CarMove.h"

#include "engine/routine/Waits.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "game/state/MaroviaManager.h"

namespace Marovia {

CarMove::~CarMove() = default;

void CarMove::OnEnable() { StartCoroutine(Begin()); }

// An anchor's position in the car's parent, at the car's depth. A function, not a lambda in the
// routine: a routine's frame must not hold a local type once sources compile in batches.
engine::Vector3 CarMove::AnchorPoint(engine::Transform* parent, engine::Transform* anchor) {
  engine::Vector3 p = parent ? parent->InverseTransformPoint(anchor->position()) : anchor->position();
  p.z = CarDepth;
  return p;
}

engine::Routine CarMove::Begin() {
  co_await engine::WaitForSeconds{0.5f};
  if (!car || !startPoint || !endPoint) co_return;
  engine::Transform* parent = car->parent();
  startPos = AnchorPoint(parent, startPoint.Get());
  endPos = AnchorPoint(parent, endPoint.Get());
  car->SetLocalPosition(startPos);
  Drive();
}

void CarMove::Drive() {
  if (tweener) tweener->Kill();
  if (!car) return;
  engine::Ref<CarMove> self(this);
  tweener = engine::TweenLocalMove(car.Get(), endPos, DriveTime)
                ->SetId(MaroviaManager::AnimKey)
                ->SetTimeScale(MaroviaManager::I().GameSpeed)
                ->OnComplete([self] {
                  if (!self || !self->car) return;
                  self->car->SetLocalPosition(self->startPos);
                  self->Drive();
                });
}

ENGINE_COMPONENT_FIELDS(CarMove, "CarMove", [](engine::FieldList<CarMove>& f) {
  f.Link("startPoint", &CarMove::startPoint);
  f.Link("endPoint", &CarMove::endPoint);
  f.Link("car", &CarMove::car);
});

}  // namespace Marovia
