#pragma once
// What the player sees while a merge board loads: a merge animation, a bar that rolls from 1 to
// 99 per cent in half a second whatever the loads do, its percentage, and loading dots that read
// none, one, two, one step each 0.3 s. Hiding it fills the bar, and destroys it.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
template <class T>
class FieldList;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class BuildingMergeLoadingPanel : public Vosk::UIPanel {
  SYS_TYPE(BuildingMergeLoadingPanel, "Marovia.BuildingMergeLoadingPanel", Vosk::UIPanel)
 public:
  static constexpr float progressMinW = 70.0f;
  static constexpr float progressMaxW = 647.0f;
  static constexpr float DotStep = 0.3f;  // seconds per dot step
  ~BuildingMergeLoadingPanel() override;

  void Invoke(int32_t msgID, const sys::Args& args) override;
  void Show(const sys::Args& args) override;
  void UpdatePanel() override;
  void OnUpdate() override;
  void OnHide() override;
  // Bar width 577 × value + 70 and the text "{0:N2}%" of value × 100.
  void SetProcess(float value);

  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::Text> progressText;
  // The dots are the children of this node, in child order.
  engine::Ref<engine::Transform> points;
  engine::Ref<engine::skeleton::SkeletonGraphic> mergeSk;

  static void DeclareFields(engine::FieldList<BuildingMergeLoadingPanel>& f);

 private:
  void StopRoll();

  float _progressRealWitdh = 0.0f;
  int32_t _loadingIndex = 0;
  float _loadingTimer = 0.0f;
  bool _isReady = false;
  engine::TweenerPtr _tweener;
};

}  // namespace Marovia
