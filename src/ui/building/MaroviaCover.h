#pragma once
// The cover shown over the ship in building mode.
#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class MaroviaCover : public engine::MonoBehaviour {
 public:
  ~MaroviaCover() override;

  void Init();
  // Shows or hides the cover's object.
  void Show(bool show);
  bool IsInit() const { return init_; }


 private:
  bool init_ = false;
};

}  // namespace Marovia
