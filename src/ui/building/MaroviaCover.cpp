/*
 * Darkens the scene with a translucent black plane and passes on taps that land on it. Init looks
 * up the panels and the manager and leaves the cover hidden; Show then switches it and raises the
 * event for the registered listeners. The receiver of a tap is chosen at the moment of the tap
 * from the manager's IsPortBuilding flag, so Init has to run before taps can reach a panel.
 */
#include "ui/building/MaroviaCover.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/UICommon.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "utility/button/GlobalClickedUtils.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

MaroviaCover::~MaroviaCover() = default;

std::type_index MaroviaCover::LifeScopeType() const { return Vosk::GameScopeType(); }

void MaroviaCover::Init() {
  // Without a scope the three pointers stay null, and a tap on the cover then does nothing.
  if (thisScope_) {
    diyUI_ = thisScope_->Get<DiyUIExecutor>(false);
    portBuildingUI_ = thisScope_->Get<PortBuildingExecutor>(false);
    portBuildingManager_ = thisScope_->Get<PortBuildingManager>(false);
  }
  // The cover's plane lies in front of every deck, where the cover itself stands on the ship,
  // and darkens it translucently.
  engine::Transform* mesh = transform();
  if (auto* r = gameObject()->GetComponentInChildren<engine::Renderer>(true)) {
    // With a renderer found, its own transform is moved below; without one, the cover's root is
    // moved instead.
    mesh = r->transform();
    engine::Material* material = r->material();
    if (!material) material = r->SetMaterial(std::make_unique<engine::Material>());
    material->SetColor(engine::Shader::PropertyToID("_Color"), engine::Color(0.0f, 0.0f, 0.0f, CoverAlpha));
  }
  const engine::Vector3 at = transform()->position();
  mesh->SetPosition(engine::Vector3(at.x, at.y, UICommon::DIYCover_Z));
  init_ = true;
  // Hidden directly and not through Show, so listeners get no call for this first hide.
  gameObject()->SetActive(false);
}

void MaroviaCover::Show(bool isShow) {
  // Switched before the event, so a listener that looks at the cover sees its new state.
  gameObject()->SetActive(isShow);
  onCoverShow_.Invoke(isShow);
}

void MaroviaCover::ListenCoverShow(const sys::EventKey& key, sys::Action<bool> cb) { onCoverShow_.Set(key, std::move(cb)); }

void MaroviaCover::RemoveCoverShow(const sys::EventKey& key) { onCoverShow_.Remove(key); }

void MaroviaCover::OnPointerClick(engine::PointerEventData& eventData) {
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
  engine::GameObject* clicked = eventData.pointerPress.Get();
  // With no pressed object recorded, the object under the pointer decides.
  if (!clicked) clicked = eventData.pointerCurrentRaycast.gameObject.Get();
  // A click that belongs to another object, such as a child of the cover, is dropped.
  if (clicked != gameObject()) return;
  if (portBuildingManager_ && portBuildingManager_->IsPortBuilding) {
    Send(portBuildingUI_, PortBuildingPanelMsg::HideMaskCover);
  } else if (diyUI_) {
    Send(diyUI_, DiyUIMsg::CoverClick);
  }
}

ENGINE_COMPONENT_FIELDS(MaroviaCover, "MaroviaCover", [](engine::FieldList<MaroviaCover>&) {});

}  // namespace Marovia
