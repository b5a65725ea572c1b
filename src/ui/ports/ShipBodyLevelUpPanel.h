#pragma once
// After a level-up while the ship wears its base skin: how far the hull has come within its stage.
// A bar with one star per level of the stage fills to the level just reached; at the stage's last
// level a marker flies into the hull, which sinks, shakes and gives way to the next hull picture.
// A tap once the continue text is up closes it; closing refreshes the base skin and lets the
// pop-up queue and the level-up tutorials go on. It changes no game state.
#include <cstdint>
#include <string>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "framework/res/LoadHandle.h"
#include "framework/ui/UIPanel.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class SpriteAtlas;
class Text;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class UIColorFactor;

class ShipBodyLevelUpPanel : public Vosk::UIPanel {
  SYS_TYPE(ShipBodyLevelUpPanel, "Marovia.ShipBodyLevelUpPanel", Vosk::UIPanel)
 public:
  static constexpr float ProgressBarMinW = 46.0f;
  static constexpr const char* BodyPreviewLv1Name = "pic_hull_1";
  static constexpr const char* BodyPreviewLv2Name = "pic_hull_2";
  static constexpr const char* BodyPreviewLv3Name = "pic_hull_3";
  static constexpr const char* StarAnimName = "animation_shao";
  static constexpr const char* AtlasName = "ShipBodyPrebiewAtlas";
  static constexpr const char* TextKey = "Upgrade_des_hull";

  ShipBodyLevelUpPanel();
  ~ShipBodyLevelUpPanel() override;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;
  // The full-screen button.
  void OnClose();

  engine::Ref<engine::RectTransform> blueStarObj, yellowStarObj;
  engine::Ref<engine::RectTransform> progressBar, starCon, textEffectLight, yellowIcon, blueIcon, bodyRT,
      bodyAfterConRT;
  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::Text> lvText, continueText;
  engine::Ref<engine::Image> yellowCircle;
  engine::Ref<engine::CanvasGroup> bottomCanvasGroup;
  engine::Ref<engine::Image> bodyImg, bodyAfterEffectImg, bodyAfterShinyImg;
  engine::Ref<UIColorFactor> bodyEffect;
  engine::Ref<engine::skeleton::SkeletonGraphic> starSk;

  // --- facts for tests ---
  bool CanClose() const { return canClose; }
  int32_t OriLv() const { return oriLv; }
  int32_t DifferLv() const { return differLv; }
  int32_t EvolveLv() const { return evolveLv; }
  // The bar position of a step, -1 when the stage has no such step.
  float LvPosX(int32_t step) const;
  // The yellow star made for the step just reached (null at the evolution level).
  engine::RectTransform* NewStar() const { return _newStar.Get(); }
  // Whether the step animation was run (it is not for a level outside the stage).
  bool Animated() const { return _animated; }

 private:
  bool IsEvolve() const { return curLv == evolveLv; }
  std::shared_ptr<engine::Sprite> PreviewSprite(const std::string& name) const;
  void ChooseStage();
  void PlaceStars();
  void ProgressAnim(int32_t step);
  void OnProgressFull();
  void LvTextAnim();
  void PlayStarBurst(engine::Vector3 position);
  void YellowIconFly();
  void BodyChange();
  void ShowContinueText();
  void KillSequences();
  void ReleaseAtlas();

  int32_t curLv = 0;
  int32_t oriLv = 1, differLv = 3, evolveLv = 4;
  sys::Dictionary<int32_t, float> lvPosXDic;
  float progressBarAnimDua = 0.6f;
  bool canClose = false;
  bool _hidden = false;
  bool _animated = false;
  engine::TweenPtr beginSeq, yellowStarSeq, yellowCircleSeq, continueTextSeq, lvTextSeq, yellowIconSeq,
      bodyChangeSeq, _barTween;
  engine::Ref<engine::SpriteAtlas> bodyPreviewAtlas;
  Vosk::LoadHandle _atlasHandle;
  engine::Ref<engine::RectTransform> _newStar;
};

}  // namespace Marovia
