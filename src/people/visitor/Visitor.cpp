/*
 * Records which bubble a visitor shows and saves or resets its state.
 */
#include "people/visitor/Visitor.h"

#include "common/records/ConfigRows.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Transform.h"

namespace Marovia {

Visitor::Visitor() = default;
Visitor::~Visitor() = default;

float Visitor::AdditionalBenefits() const { return Config ? Config->AdditionalBenefits : 0.0f; }

// The pay box and its amount appear only for Pay without a cashier. Pay with 30 coins and no
// cashier gives true and 30; with a cashier it gives false and 0.
void Visitor::ShowManualCon(VisitorManualType manualType, bool hadCashier, int32_t payCoin) {
  ShownManual = manualType;
  const bool pay = manualType == VisitorManualType::Pay;
  PayBoxShown = pay && !hadCashier;
  ShownPayCoin = PayBoxShown ? payCoin : 0;
}

engine::Vector2 Visitor::CoinScreenPointPos() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Visitor::SaveInfo() {
  if (SaveModel && Info) SaveModel->SaveVisitorInfo(Info);
}

void Visitor::ResetStatus(bool readyOutShip) {
  ReadyOutShip = readyOutShip;
  ShownManual = VisitorManualType::None;
  PayBoxShown = false;
  CompleteAllTask();
}

}  // namespace Marovia
