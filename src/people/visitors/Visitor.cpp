#include "people/visitors/Visitor.h"

#include "common/records/ConfigRows.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Transform.h"

namespace Marovia {

Visitor::Visitor() = default;
Visitor::~Visitor() = default;

float Visitor::AdditionalBenefits() const { return Config ? Config->AdditionalBenefits : 0.0f; }

void Visitor::ShowManualCon(VisitorManualType manualType, bool hadCashier, int32_t payCoin) {
  ShownManual = manualType;
  PayBoxShown = manualType == VisitorManualType::Pay && !hadCashier;
  ShownPayCoin = PayBoxShown ? payCoin : 0;
}

engine::Vector2 Visitor::CoinScreenPointPos() const {
  const engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void Visitor::SetFloor(int32_t floor) {
  if (Data) Data->Floor = floor;
}

void Visitor::SaveInfo() {
  if (_saveModel && Info) _saveModel->SaveVisitorInfo(Info);
}

void Visitor::ResetStatus(bool readyOutShip) {
  ReadyOutShip = readyOutShip;
  ShownManual = VisitorManualType::None;
  PayBoxShown = false;
  CompleteAllTask();
}

}  // namespace Marovia
