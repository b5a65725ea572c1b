#pragma once
// A shopper at a shelf: picks goods for the pick-up time (the gift store's own), frees the shelf
// and goes on; the gift store's last step sends it to pay.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorPickUpState : public TouristFSMState {
 public:
  explicit VisitorPickUpState(Visitor* visitor);
  ~VisitorPickUpState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void Picked();
};

}  // namespace Marovia
