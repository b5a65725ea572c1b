#pragma once
// The bar over a person while a timed task runs: an icon for the kind of work or, for cash and
// pay, the coin amount; a tap calls the person back. Floating plus-coin texts rise from it.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "facilities/core/BuildingEnums.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Marovia {

class NumMeshRenderer;
class ScaleButton2D;
class SpriteMeshRenderer;

class WorkProgressView : public Vosk::MonoBase {
 public:
  WorkProgressView();
  ~WorkProgressView() override;
  std::type_index LifeScopeType() const override;

  std::shared_ptr<engine::Sprite> cookSp, drinkSp, cleanSp, dealSp, yogaSp, cashSp, singSp, orderSp, consultSp, coinSp,
      chiropractSp;
  engine::Ref<SpriteMeshRenderer> iconRenderer;
  engine::Ref<ScaleButton2D> btn;
  engine::Ref<engine::Transform> progressView;      // the whole bar view
  engine::Ref<engine::GameObject> progressCon;      // the bar container
  engine::Ref<engine::Transform> iconTrans;         // where coin flights start
  engine::Ref<engine::Transform> addCoinPos;        // where plus-coin texts start
  engine::Ref<engine::GameObject> coinIcon;
  engine::Ref<engine::SpriteRenderer> progressBar;
  engine::Ref<NumMeshRenderer> coinText;
  engine::Ref<engine::Transform> TutPoint;

  // `container` is where floating texts go; the view stays where it is.
  void Init(engine::Transform* container, Marovia::OperationType operationType, std::function<void()> onClick);
  Marovia::OperationType OperationType() const { return _operationType; }
  // Chooses the icon; cash and pay show the coin amount instead.
  void SetOperationType(Marovia::OperationType type);
  static bool IsCoinMode(Marovia::OperationType type);

  void ShowWorkProgress(bool anim);
  void HideProgress(bool anim);
  // Also resets the bar to its stub.
  void ShowProgressCon(bool show);
  // Shows the view when hidden; the fill is capped at 1.
  void SetWorkProgress(float progress);
  void SetCoin(int32_t coin);
  void PlayAddCoinAnim(int32_t coin);
  void PlayCollectCoinAnim();
  void OnClick();

  float Progress() const { return _progress; }
  int32_t Coin() const { return _coin; }
  bool Shown() const { return _shown; }

 private:
  engine::Ref<engine::Transform> container;
  Marovia::OperationType _operationType = Marovia::OperationType::None;
  std::function<void()> _onClick;
  engine::Vector3 viewOriScale = engine::Vector3::one;
  bool _initialised = false;
  float _progress = 0.0f;
  int32_t _coin = 0;
  bool _shown = false;
};

}  // namespace Marovia
