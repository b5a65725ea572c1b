#include "ui/building/BuildingEngineer.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "facilities/core/Building.h"
#include "runtime/core/Args.h"
#include "ui/building/BuildingUiExecutors.h"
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
      BuildingEngineer* e = self.Get();
      Building* b = e ? e->Target.Get() : nullptr;
      if (!b) return;
      if (auto* scope = b->ThisScope()) {
        if (auto* speedUp = scope->Get<BuildSpeedUpUIExecutor>(false)) speedUp->Show(sys::MakeArgs(engine::Ref<Building>(b)));
      }
    });
  }
  if (engine::Transform* anim = animCon.Get()) anim->SetLocalScale(engine::Vector3(flipX ? -1.0f : 1.0f, 1.0f, 1.0f));
}

void BuildingEngineer::RefreshProgress(float progress, const std::string& text) {
  timeText = text;
  if (engine::SpriteRenderer* bar = progressBar.Get()) {
    bar->SetSize(engine::Vector2(ProgressWidth * progress + ProgressMinWidth, bar->size().y));
  }
}

void BuildingEngineer::ReadFields(const engine::ComponentFields& f) {
  f.Reference("animCon", animCon);
  f.Reference("progressBtn", progressBtn);
  f.Reference("progressBar", progressBar);
}

std::unique_ptr<engine::Component> BuildingEngineer::Clone() const { return std::make_unique<BuildingEngineer>(); }

ENGINE_TEMPLATE_COMPONENT(BuildingEngineer, "BuildingEngineer");

}  // namespace Marovia
