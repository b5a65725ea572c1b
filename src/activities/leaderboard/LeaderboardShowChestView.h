#pragma once
// The finish ceremony of a player who reached the target: the chest of the player's place rises,
// flies to the middle, the title of the place fades in, the chest jumps until a tap (or the sixth
// jump) opens it, then the completion runs and the view hides.
#include <cstdint>
#include <functional>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class ActivityAssetsManager;

class LeaderboardShowChestView : public Vosk::MonoBase {
  SYS_TYPE(LeaderboardShowChestView, "Marovia.LeaderboardShowChestView", Vosk::MonoBase)
 public:
  using Skeleton = engine::skeleton::SkeletonGraphic;
  static constexpr float AlphaAnimDua = 1.5f;
  static constexpr const char* RankTitleBgSpName = "img_active_marovia_race_title_rate_";
  static constexpr int32_t AutoOpenJumps = 6;

  ~LeaderboardShowChestView() override;
  std::type_index LifeScopeType() const override;
  void Start() override;
  void OnDestroy() override;

  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::CanvasGroup> canvasGroup, continueTextGroup;
  engine::Ref<engine::Text> rankTitle;
  engine::Ref<engine::Image> rankTitleBg;
  engine::Ref<engine::RectTransform> skEndPos, rankCon;
  engine::Ref<Skeleton> lightAnima;

  void StartAnim(int32_t rank, Skeleton* chestSk, std::function<void()> onComplete);
  void OnBgBtnClick();
  bool IsClick() const { return isClick; }
  bool IsOpening() const { return _canOpenChest; }

  static void DeclareFields(engine::FieldList<LeaderboardShowChestView>& f);

 private:
  void Reveal();
  void OpenChest();

  ActivityAssetsManager* _assetsManager = nullptr;
  int32_t _rank = 0;
  std::function<void()> _onComplete;
  int32_t _jumpCount = 0;
  bool _canOpenChest = false;
  engine::Ref<Skeleton> _chestSk;
  engine::SequencePtr _chestSeq, _chestSeq2, _chestSeq3, _delaySeq;
  bool isClick = false;
};

}  // namespace Marovia
