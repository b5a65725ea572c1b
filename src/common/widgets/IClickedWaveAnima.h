#pragma once
// What the tap ripple panel needs of the ripple template's animation component: play once, then
// call `onComplete`.
#include <functional>

namespace Marovia {

class IClickedWaveAnima {
 public:
  virtual ~IClickedWaveAnima() = default;
  virtual void PlayAnima(std::function<void()> onComplete) = 0;
};

}  // namespace Marovia
