#pragma once
// A passenger on board: a person with a saved identity and a role row. Its bubbles wait for the
// player (or for staff); what they show is kept for the views.
#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "facilities/core/VisitorManualType.h"
#include "people/persons/Person.h"

namespace Marovia {

struct VisitorConfig;
struct VisitorInfo;

class Visitor : public Person {
  SYS_TYPE(Visitor, "Marovia.Visitor", Person)
 public:
  Visitor();
  ~Visitor() override;

  std::shared_ptr<VisitorInfo> Info;
  const VisitorConfig* Config = nullptr;  // the role row; may be absent

  // The role row's extra multiplier of a payment; 0 without a row.
  float AdditionalBenefits() const;

  // The bubble of that type; a Pay bubble with a cashier attached shows neither its pay box nor
  // an amount.
  void ShowManualCon(VisitorManualType manualType, bool hadCashier, int32_t payCoin);
  void HidePayBox() { PayBoxShown = false; }
  void ShowLeaveExpression() { LeaveExpressionShown = true; }
  engine::Vector2 CoinScreenPointPos() const;
  void SetFloor(int32_t floor);
  // Saves the identity through the save model of the person's scope.
  void SaveInfo();
  void ResetStatus(bool readyOutShip);

  VisitorManualType ShownManual = VisitorManualType::None;
  bool PayBoxShown = false;
  int32_t ShownPayCoin = 0;
  bool LeaveExpressionShown = false;
  bool ReadyOutShip = false;
};

}  // namespace Marovia
