#pragma once
// The rent view of a guest room: a bar while the rent accrues, then a collect button with the
// resident's head (or a coin when nobody lives there). The room owns the rent and its timer.
#include <any>
#include <functional>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Marovia {

class NumMeshRenderer;
class ScaleButton2D;
class SpriteMeshRenderer;

class GuestRoomIncomeView : public Vosk::MonoBase {
 public:
  ~GuestRoomIncomeView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Transform> progressStarCon, collectStarCon;  // one star child per role level
  engine::Ref<engine::SpriteRenderer> progressBar;
  engine::Ref<ScaleButton2D> progressBtn, collectCoinBtn;
  engine::Ref<SpriteMeshRenderer> progressHeadIcon, collectHeadIcon;
  engine::Ref<engine::Transform> TutPoint;
  engine::Ref<NumMeshRenderer> cashText;
  engine::Ref<engine::GameObject> coinIcon, collectHeadCon;

  void Init(std::function<void()> onCollectClick, std::function<void()> onProgressClick);
  // Above 1 draws as 1.
  void SetProgress(float progress);
  void SetCash(const BigNum& cash);
  void Refresh(bool isComplete, MaroviaCommon::RoleType roleType);
  void ShowCollectCon(bool show, bool anim);
  void PlayCollectCoinAnim();

 private:
  engine::TweenPtr switchSeq;
};

}  // namespace Marovia
