#pragma once
// The splash at the ship's side and stern: it plays while the ship sails and is hidden at the
// wharf; a sunset variant serves one scenery event.
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"
#include "game/sea/WaveState.h"

namespace engine {
class ComponentFields;
namespace skeleton {
class SkeletonAnimation;
}
}  // namespace engine

namespace Marovia {

class MaroviaSaveModel;

class SurroundingsCtrl : public Vosk::MonoBase {
  SYS_TYPE(SurroundingsCtrl, "Marovia.SurroundingsCtrl", Vosk::MonoBase)
 public:
  static constexpr const char* shuihua = "shuihua";
  static constexpr const char* shuihua_xiyang = "shuihua_xiyang";

  ~SurroundingsCtrl() override;
  std::type_index LifeScopeType() const override;

  // Plays the splash when the voyage record says the ship is at sea.
  void Init();
  void PlayWaveAnim(WaveState state);
  void SetWaveSk(bool isXiyang);
  void ChangeSpeed(float speed);

  engine::Ref<engine::skeleton::SkeletonAnimation> waveSideSk, waveBackSk;


 private:
  MaroviaSaveModel* _saveModel = nullptr;
};

}  // namespace Marovia
