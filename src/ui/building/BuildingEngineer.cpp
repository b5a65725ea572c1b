/*
 * Binds an engineer figure to one building. Init sets the target, the tap handler and the facing;
 * RefreshProgress then receives progress from its caller, as nothing here measures time.
 */
#include "ui/building/BuildingEngineer.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "facilities/core/Building.h"
#include "runtime/core/Args.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/ScaleButton2D.h"

namespace Marovia {

BuildingEngineer::~BuildingEngineer() = default;

void BuildingEngineer::Init(Building* building, Marovia::BuildingState buildingState, bool flipX) {
  Target = building;
  State = buildingState;
  FlipX = flipX;
  if (ScaleButton2D* btn = progressBtn.Get()) {
    engine::Ref<BuildingEngineer> self(this);
    btn->Init([self] {
      // Target is read at the tap, so after another Init the tap serves the newer building.
      BuildingEngineer* e = self.Get();
      Building* b = e ? e->Target.Get() : nullptr;
      if (!b) return;
      if (auto* scope = b->ThisScope()) {
        if (auto* speedUp = scope->Get<BuildSpeedUpUIExecutor>(false)) speedUp->Show(sys::MakeArgs(engine::Ref<Building>(b)));
      }
    });
  }
  // A scale of -1 on x mirrors the figure.
  if (engine::Transform* anim = animCon.Get()) anim->SetLocalScale(engine::Vector3(flipX ? -1.0f : 1.0f, 1.0f, 1.0f));
}

void BuildingEngineer::RefreshProgress(float progress, const std::string& text) {
  timeText = text;
  if (engine::SpriteRenderer* bar = progressBar.Get()) {
    // Progress 0 gives a width of 0.3, 0.5 gives 0.825 and 1 gives 1.35. Progress is not clamped,
    // so the caller must keep it in range.
    bar->SetSize(engine::Vector2(ProgressWidth * progress + ProgressMinWidth, bar->size().y));
  }
}

ENGINE_COMPONENT_FIELDS(BuildingEngineer, "BuildingEngineer", [](engine::FieldList<BuildingEngineer>& f) {
  f.Link("animCon", &BuildingEngineer::animCon);
  f.Link("progressBtn", &BuildingEngineer::progressBtn);
  f.Link("progressBar", &BuildingEngineer::progressBar);
});

}  // namespace Marovia
