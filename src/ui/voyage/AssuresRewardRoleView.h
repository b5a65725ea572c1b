#pragma once
// The accumulated-recruit reward strip: the role the recruits are earning, the draws counted
// toward it and a bar of them. A tap opens the reward notes.
#include <cstdint>
#include <functional>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

struct SolicitingDisplay;

class AssuresRewardRoleView : public Vosk::MonoBase {
  SYS_TYPE(AssuresRewardRoleView, "Marovia.AssuresRewardRoleView", Vosk::MonoBase)
 public:
  static constexpr float ProgressMaxW = 214.0f;
  static constexpr float PulseScale = 1.5f;
  static constexpr float PulseHalf = 0.15f;

  // The bar's width at `cur` of `target` draws; a target of 0 draws it full.
  static float BarWidth(int32_t cur, int32_t target);

  ~AssuresRewardRoleView() override;
  std::type_index LifeScopeType() const override;
  void Start() override;
  void OnDestroy() override;

  void Init(const SolicitingDisplay* display);
  void RefreshUI(MaroviaCommon::RoleType roleType, int32_t curValue, int32_t targetValue);
  // Pulses the count and refreshes the strip from its display, then runs `action`.
  void ProgressAnima(std::function<void()> action);

  engine::Ref<engine::Image> roleIcon;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Text> progressMax;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::Button> btn;

 private:
  const SolicitingDisplay* _display = nullptr;
  engine::SequencePtr _seq;
};

}  // namespace Marovia
