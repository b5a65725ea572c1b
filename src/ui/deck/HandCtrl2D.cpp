/*
 * Runs an endless tap animation on a hand object: Play places and turns the root, then loops a
 * tween on the child hand, and Stop ends the loop and hides the root.
 */
#include "ui/deck/HandCtrl2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"

namespace Marovia {

HandCtrl2D::HandCtrl2D() = default;
HandCtrl2D::~HandCtrl2D() = default;

void HandCtrl2D::Play(engine::Vector3 tarPos, float eulerAngles, float offsetX, float offsetY) {
  gameObject()->SetActive(true);
  ShowCon(true);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, eulerAngles});
  transform()->SetPosition(tarPos + engine::Vector3{offsetX, offsetY, 0.0f});
  _playing = true;
  // The old loop repeats forever, so it has to be killed before a new one moves the same hand.
  if (_seq) _seq->Kill();
  _seq = nullptr;
  engine::Transform* hand = handTrans.Get();
  if (!hand) return;
  hand->SetLocalScale(HandAnimScale);
  engine::Vector3 p = hand->localPosition();
  // The start pose equals the end pose of a cycle, so the restart at the loop point shows no jump.
  hand->SetLocalPosition({p.x, DownY, p.z});
  // One cycle lasts 1.1 s: 0.5 up, 0.1 held, 0.4 down, 0.1 held. Each Join scales alongside the
  // move before it.
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenLocalMoveY(hand, UpY, 0.5f));
  seq->Join(engine::TweenScale(hand, engine::Vector3::one, 0.5f));
  seq->AppendInterval(0.1f);
  seq->Append(engine::TweenLocalMoveY(hand, DownY, 0.4f));
  seq->Join(engine::TweenScale(hand, HandAnimScale, 0.4f));
  seq->AppendInterval(0.1f);
  seq->SetLoops(-1, engine::LoopType::Restart);
  _seq = seq;
}

void HandCtrl2D::Stop() {
  _playing = false;
  if (_seq) _seq->Kill();
  _seq = nullptr;
  gameObject()->SetActive(false);
}

void HandCtrl2D::ShowCon(bool show) {
  if (engine::GameObject* c = con.Get()) c->SetActive(show);
}

ENGINE_COMPONENT_FIELDS(HandCtrl2D, "HandCtrl2D", [](engine::FieldList<HandCtrl2D>& f) {
  f.Link("handTrans", &HandCtrl2D::handTrans);
  f.Link("con", &HandCtrl2D::con);
  f.Value("HandAnimScale", &HandCtrl2D::HandAnimScale);
});

}  // namespace Marovia
