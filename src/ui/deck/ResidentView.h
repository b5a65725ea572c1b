#pragma once
// The resident view over a guest room (add or replace buttons, the resident's head).
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class ResidentView : public engine::MonoBehaviour {
 public:
  ~ResidentView() override;

  void Init(int32_t bId) { BId = bId; }
  void Refresh() { ++refreshCount; }

  int32_t BId = 0;
  int32_t refreshCount = 0;

};

}  // namespace Marovia
