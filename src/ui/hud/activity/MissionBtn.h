#pragma once
// The HUD's missions button: a red dot while a mission waits, and a short badge when one is
// completed. The badge never restarts while it plays.
#include <functional>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class GameObject;
class Transform;
}  // namespace engine

namespace Marovia {

class MaroviaSaveModel;
class IMissions;

class MissionBtn : public Vosk::MonoBase {
  SYS_TYPE(MissionBtn, "Marovia.MissionBtn", Vosk::MonoBase)
 public:
  static constexpr float CompleteAnimDua = 0.3f;
  static constexpr float CompleteStay = 1.5f;

  ~MissionBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> tips;
  engine::Ref<engine::Transform> completeView;

  void Init(std::function<void()> onClick);
  void CheckRedDot(bool isInit);
  void ShowComplete();
  bool IsCompletePlaying() const;

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  // Held by reference: the save model's scope may go before the button.
  engine::Ref<MaroviaSaveModel> _saveModel;
  IMissions* _missionManager = nullptr;
  engine::SequencePtr _completeSeq;
  std::function<void()> _onClick;
};

}  // namespace Marovia
