#pragma once
// The staff-certificate counter: the save model's certificates, redrawn on the certificate relay,
// counting to a new total when the change is animated; a tap opens the shop on the diamond page.
#include <string>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class MaroviaSaveModel;

class EmpBtn : public Vosk::MonoBase {
  SYS_TYPE(EmpBtn, "Marovia.EmpBtn", Vosk::MonoBase)
 public:
  static constexpr float CountDua = 0.4f;
  static constexpr float CountDelay = 0.5f;

  ~EmpBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> empText;
  engine::Ref<engine::Button> empBtn;
  engine::Ref<engine::RectTransform> GasIconTween;
  // The value last written.
  int32_t InitEmpNum = 0;

  // Subscribes once however often it is called, and draws the value at once.
  void Init();
  void RefreshUI(MaroviaCommon::PropertyChange change, bool anim);
  void EmpConAnimation();
  engine::RectTransform* GetGasIconTween() const { return GasIconTween.Get(); }
  // Certificates have no refill time.
  void UpdateRecoverTimeText(const std::string&) {}

  void OnDisable() override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void Write(int32_t value);
  MaroviaSaveModel* _saveModel = nullptr;
  engine::TweenerPtr countTween_;
};

}  // namespace Marovia
