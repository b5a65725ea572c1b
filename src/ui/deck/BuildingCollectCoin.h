#pragma once
// The coin bubble over a facility with a cashier: the coins the cashier has taken, a bar while a
// payment is settled, a full look at the cashier's cap, and a tap that collects. The facility owns
// the amounts; the bubble only shows them.
#include <any>
#include <cstdint>
#include <string>
#include <functional>
#include <limits>

#include "common/bignum/BigNum.h"
#include "framework/scope/MonoBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Marovia {

class NumMeshRenderer;
class ScaleButton2D;

class BuildingCollectCoin : public Vosk::MonoBase {
 public:
  ~BuildingCollectCoin() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Animator> notFullResigerAnimator;  // also where coin flights start
  engine::Ref<engine::GameObject> notFullCon, fullCon;
  engine::Ref<NumMeshRenderer> notFullCoinText, fullCoinText;
  engine::Ref<engine::SpriteRenderer> progressBar;
  engine::Ref<engine::GameObject> normalBg, stuffedBg, maxImgCon, maxEn, maxCn, fullProgressBar;
  engine::Ref<ScaleButton2D> btn;

  void Init(std::function<void()> onClick);
  void SetCoin(const BigNum& value, bool anim, int32_t curCapacity);
  void SetProgress(float progress);
  void Collect(int32_t curCapacity);
  // A negative cap counts as none.
  void RefreshCoinCapacity(int32_t value);
  void Show(bool show);
  void ResetUI();
  void ColliderEnabled(bool enabled);
  void UpdateText();

  bool IsStuffed() const { return curCapacity >= maxCapacity; }
  bool isShow = false;
  bool isCollecting = false;
  int32_t maxCapacity = std::numeric_limits<int32_t>::max();
  int32_t curCapacity = 0;

 private:
  void RefreshBg();
  void SetTexts(const std::string& text);

  std::function<void()> onCollectClick;
  engine::Vector3 oriScale = engine::Vector3::one;
  std::any coinIcon;
  engine::TweenPtr collectCoinSeq;
};

}  // namespace Marovia
