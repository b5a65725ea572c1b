#include "ui/deck/HandCtrl2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

HandCtrl2D::HandCtrl2D() = default;
HandCtrl2D::~HandCtrl2D() = default;

void HandCtrl2D::Play(engine::Vector3 tarPos, float eulerAngles, float offsetX, float offsetY) {
  gameObject()->SetActive(true);
  ShowCon(true);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, eulerAngles});
  transform()->SetPosition(tarPos + engine::Vector3{offsetX, offsetY, 0.0f});
  _playing = true;
}

void HandCtrl2D::Stop() {
  _playing = false;
  gameObject()->SetActive(false);
}

void HandCtrl2D::ShowCon(bool show) {
  if (engine::GameObject* c = con.Get()) c->SetActive(show);
}

void HandCtrl2D::ReadFields(const engine::ComponentFields& f) { f.Reference("con", con); }

ENGINE_TEMPLATE_COMPONENT(HandCtrl2D, "HandCtrl2D");

}  // namespace Marovia
