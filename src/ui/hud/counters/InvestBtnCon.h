#pragma once
// The investment-point counter: the save model's points, redrawn on the invest relay, counting to
// a new total when the change is animated; a tap opens the shop on the investment page. Every
// redraw tells an open investment option panel, whose prices are coloured by the points. It
// listens until destroyed, so a hidden panel's counter is still right when shown again.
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

class InvestBtnCon : public Vosk::MonoBase {
  SYS_TYPE(InvestBtnCon, "Marovia.InvestBtnCon", Vosk::MonoBase)
 public:
  static constexpr float CountDua = 0.4f;
  static constexpr float CountDelay = 0.5f;

  ~InvestBtnCon() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> investText;
  engine::Ref<engine::Button> investBtn;
  engine::Ref<engine::RectTransform> GasIconTween;
  // The value last written.
  int32_t InitInvestNum = 0;

  // Subscribes once however often it is called, and draws the value at once.
  void Init(bool isClick);
  void RefreshUI(MaroviaCommon::PropertyChange change, bool anim);
  void InvestConAnimation();
  engine::RectTransform* GetGasIconTween() const { return GasIconTween.Get(); }
  // The points have no refill time.
  void UpdateRecoverTimeText(const std::string&) {}

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  int32_t Points() const;
  void Write(int32_t value);
  MaroviaSaveModel* _saveModel = nullptr;
  bool isClick_ = false;
  engine::TweenerPtr countTween_;
};

}  // namespace Marovia
