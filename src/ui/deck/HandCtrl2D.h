#pragma once
// The pointing hand in the scene: shown at a world position with a turn and an offset, looping
// its tap until stopped.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class ComponentFields;
class GameObject;
}  // namespace engine

namespace Marovia {

class HandCtrl2D : public engine::MonoBehaviour {
 public:
  HandCtrl2D();
  ~HandCtrl2D() override;

  engine::Ref<engine::GameObject> con;  // the hand's content

  void Play(engine::Vector3 tarPos, float eulerAngles, float offsetX, float offsetY);
  void Stop();
  void ShowCon(bool show);
  bool Playing() const { return _playing; }

  void ReadFields(const engine::ComponentFields& f);

 private:
  bool _playing = false;
};

}  // namespace Marovia
