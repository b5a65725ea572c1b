#pragma once
// The loading screen shown while module 2 loads the entered activity's assets: the activity's own
// background, bar and animation, a bar that follows the loader up to 90 %, then runs to 100 % in
// 0.2 s once the loads are done (the loader reports 2), after which the loader hears that the
// screen has finished (the activity's panel then opens) and the screen hides. A negative value
// hides it at once. Hiding stops the final tween and stops following the loader, so the next
// entry starts fresh.
#include <cstdint>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweener.h"
#include "framework/bindable/BindableProperty.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class SpriteAtlas;
class Text;
class Transform;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Vosk {
class ResSystem;
}

namespace Marovia {

class ActivityLoadingPanel : public Vosk::UIPanel {
  SYS_TYPE(ActivityLoadingPanel, "Marovia.ActivityLoadingPanel", Vosk::UIPanel)
 public:
  static constexpr int32_t MSG_SetProcess = 0;
  static constexpr float progressMinW = 70.0f;
  static constexpr float progressMaxW = 647.0f;
  static constexpr float DotStep = 0.3f;

  ~ActivityLoadingPanel() override;

  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::Text> progressText;
  // The dots are the children of this node, in child order.
  engine::Ref<engine::Transform> points;
  engine::Ref<engine::Image> bgImg, progressBarImg;
  engine::Ref<engine::SpriteAtlas> spriteAtlas;
  engine::Ref<engine::skeleton::SkeletonGraphic> openGridSk, puzzleMatchSk, mergeSk, leaderboardSk, jigsawPuzzleSk;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnUpdate() override;
  void OnHide() override;
  // Bar width 577 × value + 70, text "{0:N2}%" of value × 100.
  void SetProcess(float value);

  static void DeclareFields(engine::FieldList<ActivityLoadingPanel>& f);

 private:
  float progressRealWitdh = 0.0f;
  int32_t loadingIndex = 0;
  float loadingTimer = 0.0f;
  bool isReady = false;
  MaroviaCommon::ActivityId activityId = MaroviaCommon::ActivityId::None;
};

class ActivityLoadingExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ActivityLoadingExecutor, "Marovia.ActivityLoadingExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* TemplatePath = "MaroviaCore/UIPanelsSync/{0}";
  static constexpr float ProcessPassEnd = 2.0f;

  ActivityLoadingExecutor();
  ~ActivityLoadingExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool IsClosePanel() const override { return false; }
  // [ActivityId]
  void Show(const sys::Args& args = {}) override;
  void LoadingProcess(float value);
  // Called by the panel when it hides.
  void StopFollowing();

 protected:
  void Disposeable(bool disposing) override;

 private:
  void KillTween();

  Vosk::ResSystem* resSystem = nullptr;
  engine::TweenerPtr loadTweener;
  Vosk::BindablePropertyUnRegister<float> processToken_;
};

}  // namespace Marovia
