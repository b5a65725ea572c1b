/*
 * Runs the panel's animation as a chain of steps, each started by the end of the one before.
 * ProgressAnim fills the bar and calls OnProgressFull. Below the evolution level that pops the new
 * star, lowers the counter and ends in ShowContinueText; at the evolution level it goes on through
 * YellowIconFly and BodyChange before reaching the same end. The sequences are stored in members
 * so that KillSequences can stop them, and their callbacks hold a Ref to the panel and check it
 * before use. A step with missing widgets still has to call its successor, or the panel could not
 * be closed.
 */
#include "ui/ports/ShipBodyLevelUpPanel.h"
#include "ui/ports/ShipBodyLevelUpPanelParts.h"

#include <algorithm>

#include "common/audio/AudioManager.h"
#include "common/tween/ShakeExtensions.h"
#include "common/tween/ShakeTool.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIColorFactor.h"
#include "common/widgets/UIShinyDataMono.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "game/skin/MaroviaSkin.h"
#include "ui/hud/common/HudText.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/tween/Sequence.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Marovia {

namespace {

// A tween of a colour effect's factor that does nothing once the effect is gone.
engine::TweenerPtr TweenFactor(UIColorFactor* effect, float from, float to, float duration) {
  engine::Ref<UIColorFactor> ref(effect);
  // The start value is written when the tween is built, not when its turn in a sequence comes.
  if (effect) effect->SetEffectFactor(from);
  return engine::Tweens::To(
      [ref] {
        UIColorFactor* e = ref.Get();
        return e ? e->effectFactor : 0.0f;
      },
      [ref](float v) {
        if (UIColorFactor* e = ref.Get()) e->SetEffectFactor(v);
      },
      to, duration);
}

}  // namespace

// Fills lvPosXDic and puts the stars on the bar. It needs curLv and the stage bounds, so
// ChooseStage runs first. The templates themselves stay hidden and only their copies are switched
// on.
void ShipBodyLevelUpPanel::PlaceStars() {
  engine::RectTransform* con = starCon.Get();
  const float w = con ? con->rect().width : 0.0f;
  const int32_t n = differLv;
  for (auto* tpl : {blueStarObj.Get(), yellowStarObj.Get()}) SetActive(tpl, false);
  for (int32_t i = 1; i < n; ++i) {
    // With a width of 600 and 3 steps the stars stand at 200 and 400; the ends 0 and 600 are
    // stored after the loop and get no star.
    const float x = w / static_cast<float>(n) * static_cast<float>(i);
    lvPosXDic.Set(i, x);
    // Positions are recorded even without a container, as 0, so that LvPosX still finds the step.
    if (!con) continue;
    // The yellow star of the step just reached is left out, since ProgressAnim adds it. At level 6
    // the limit is 2, so step 1 is yellow and step 2 stays blue for now.
    for (engine::RectTransform* tpl : {blueStarObj.Get(), i < curLv - oriLv ? yellowStarObj.Get() : nullptr}) {
      if (!tpl) continue;
      engine::GameObject* go = engine::Instantiate(tpl->gameObject(), con);
      go->SetActive(true);
      auto* rt = static_cast<engine::RectTransform*>(go->transform());
      rt->SetLocalScale({1.0f, 1.0f, 1.0f});
      rt->SetAnchoredPosition({x, 0.0f});
    }
  }
  lvPosXDic.Set(0, 0.0f);
  lvPosXDic.Set(n, w);
}

// Prepares what will pop at scale 0 and then fills the bar: the marker at the evolution level,
// otherwise a new yellow star at the target step. The ring is moved to the same spot, where
// OnProgressFull grows it.
void ShipBodyLevelUpPanel::ProgressAnim(int32_t step) {
  _animated = true;
  const float target = LvPosX(step);
  engine::Image* ring = yellowCircle.Get();
  SetActive(ring, true);
  SetScale(ring, 0.0f);
  if (IsEvolve()) {
    if (engine::RectTransform* marker = yellowIcon.Get()) {
      SetActive(marker, true);
      SetScale(marker, 0.0f);
      if (blueIcon) marker->SetPosition(blueIcon->position());
      if (ring) ring->transform()->SetPosition(marker->position());
    }
  } else if (engine::RectTransform* tpl = yellowStarObj.Get(); tpl && starCon) {
    engine::GameObject* go = engine::Instantiate(tpl->gameObject(), starCon.Get());
    go->SetActive(true);
    auto* star = static_cast<engine::RectTransform*>(go->transform());
    // Stays invisible at scale 0 until OnProgressFull scales it up.
    star->SetLocalScale({0.0f, 0.0f, 0.0f});
    star->SetAnchoredPosition({target, 0.0f});
    _newStar = engine::Ref<engine::RectTransform>(star);
    if (ring) ring->transform()->SetPosition(star->position());
  }
  AudioManager::PlayOnce("se_shipbody_lv_progress");
  engine::Ref<ShipBodyLevelUpPanel> self(this);
  engine::RectTransform* bar = progressBar.Get();
  // Without a bar there is no tween whose end could continue the chain, so the next step is called
  // directly.
  if (!bar) {
    OnProgressFull();
    return;
  }
  _barTween = engine::TweenSizeDelta(bar, {target, bar->sizeDelta().y}, progressBarAnimDua)->OnComplete([self] {
    if (ShipBodyLevelUpPanel* p = self.Get()) p->OnProgressFull();
  });
}

// Starts two sequences side by side: the pop of the star or marker, and the ring. Below the
// evolution level the pop leads to the continue text; at it, the end of the ring's sequence
// launches the marker.
void ShipBodyLevelUpPanel::OnProgressFull() {
  UserManager::ShipLvUpStarVibration();
  engine::Ref<ShipBodyLevelUpPanel> self(this);
  engine::Image* ring = yellowCircle.Get();
  const bool evolve = IsEvolve();
  engine::Transform* popper = evolve ? (yellowIcon ? yellowIcon->transform() : nullptr)
                                     : (_newStar ? _newStar->transform() : nullptr);
  if (!evolve) LvTextAnim();
  if (ring) PlayStarBurst(ring->transform()->position());
  else if (popper) PlayStarBurst(popper->position());
  auto pop = engine::Tweens::Sequence();
  if (popper) {
    pop->Append(engine::TweenScale(popper, 1.2f, Dua(0.3f)));
    pop->Append(engine::TweenScale(popper, 1.0f, Dua(0.1f)));
  }
  // Appended even when there is no star to pop, because this callback is what lets the panel
  // close.
  if (!evolve) {
    pop->AppendCallback([self] {
      ShipBodyLevelUpPanel* p = self.Get();
      if (!p) return;
      if (engine::RectTransform* star = p->_newStar.Get())
        if (auto* shine = star->gameObject()->GetComponentInChildren<UIShinyDataMono>(true)) {
          shine->gameObject()->SetActive(true);
          shine->Play(true);
        }
      p->ShowContinueText();
    });
  }
  yellowStarSeq = pop;
  auto circle = engine::Tweens::Sequence();
  if (ring) {
    circle->Append(engine::TweenScale(ring->transform(), 1.4f, Dua(1.0f)));
    // The fade fills the last 0.4 of the ring's 1.0 growth, so both end together.
    circle->Insert(Dua(0.6f), engine::TweenFade(ring, 0.0f, Dua(0.4f)));
  } else {
    // Stands in for the ring's run time, so the marker leaves at the same moment with or without a
    // ring.
    circle->AppendInterval(Dua(1.0f));
  }
  if (evolve) {
    circle->OnComplete([self] {
      if (ShipBodyLevelUpPanel* p = self.Get()) p->YellowIconFly();
    });
  }
  yellowCircleSeq = circle;
}

void ShipBodyLevelUpPanel::LvTextAnim() {
  engine::Text* text = lvText.Get();
  // Measured before the text changes, so the light is sized to the old wording.
  const float pw = text ? text->preferredWidth() : 0.0f;
  engine::Ref<ShipBodyLevelUpPanel> self(this);
  auto s = engine::Tweens::Sequence();
  if (engine::RectTransform* light = textEffectLight.Get()) {
    SetActive(light, true);
    light->SetSizeDelta({0.0f, 0.0f});
    // The light opens to the text's width plus 60, then spreads further while its height falls to
    // 0. A text 300 wide gives 360 by 90, then 500 by 0.
    s->Append(engine::TweenSizeDelta(light, {pw + 60.0f, 90.0f}, Dua(0.16f)));
    s->Append(engine::TweenSizeDelta(light, {pw + 200.0f, 0.0f}, Dua(0.32f)));
  }
  if (text) {
    s->Insert(Dua(0.08f), engine::TweenScale(text->transform(), 1.2f, Dua(0.15f)));
    // The number changes at 0.13, while the text is still growing (0.08 to 0.23), which hides the
    // switch in the movement. Insert times count from the start of the sequence, so this runs
    // alongside the light.
    s->InsertCallback(Dua(0.13f), [self] {
      ShipBodyLevelUpPanel* p = self.Get();
      if (!p) return;
      if (engine::Text* t = p->lvText.Get())
        t->SetText(HudText::Format(TextKey, sys::MakeArgs(p->evolveLv - p->curLv)));
    });
    s->Insert(Dua(0.23f), engine::TweenScale(text->transform(), 1.0f, Dua(0.15f)));
  }
  lvTextSeq = s;
}

void ShipBodyLevelUpPanel::PlayStarBurst(engine::Vector3 position) {
  engine::skeleton::SkeletonGraphic* sk = starSk.Get();
  if (!sk) return;
  SetActive(sk, true);
  sk->transform()->SetPosition(position);
  engine::skeleton::AnimationState* state = sk->AnimationState();
  std::shared_ptr<engine::skeleton::TrackEntry> entry;
  if (state) {
    // The evolution path plays the burst twice, at the full bar and at the end of the flight, so
    // the earlier run is cleared from the track first.
    state->ClearTrack(0);
    entry = state->SetAnimation(0, StarAnimName, false);
  }
  if (!entry) {
    // Nothing to play: the burst is over at once.
    SetActive(sk, false);
    return;
  }
  engine::Ref<engine::skeleton::SkeletonGraphic> ref(sk);
  // Holds a Ref to the skeleton because the animation may end after the object is gone.
  entry->Complete.Add([ref](engine::skeleton::TrackEntry*) {
    if (auto* s = ref.Get()) s->gameObject()->SetActive(false);
  });
}

void ShipBodyLevelUpPanel::YellowIconFly() {
  engine::RectTransform* marker = yellowIcon.Get();
  engine::RectTransform* body = bodyRT.Get();
  SetActive(blueIcon.Get(), false);
  // The new sequence goes into the member before the early return below, so KillSequences can
  // reach it on both paths.
  if (yellowIconSeq) yellowIconSeq->Kill();
  engine::Ref<ShipBodyLevelUpPanel> self(this);
  auto s = engine::Tweens::Sequence();
  yellowIconSeq = s;
  if (!marker || !body) {
    // With nothing to fly or nowhere to fly to, the chain goes straight on to the hull change.
    s->AppendCallback([self] {
      if (ShipBodyLevelUpPanel* p = self.Get()) p->BodyChange();
    });
    return;
  }
  const engine::Vector3 from = blueIcon ? blueIcon->position() : marker->position();
  const engine::Vector3 to = body->position();
  const engine::Vector3 ninth = TweenTools::I().Point(from, to);
  // The curve's middle point has the hull's x and lies 30 below the y of the point between, which
  // bends the path instead of drawing a straight line.
  const std::vector<engine::Vector3> path = TweenTools::I().BezierCurveWithThree(
      {from.x, from.y}, {to.x, ninth.y - 30.0f}, {to.x, to.y}, 5);
  s->Append(engine::TweenPath(marker, path, Dua(1.0f), engine::PathType::CatmullRom, engine::PathMode::TopDown2D)
                ->SetEase(engine::Ease::OutSine));
  s->AppendCallback([] { UserManager::ShipLvUpArrowVibration(); });
  s->Append(engine::TweenScale(marker, 1.4f, Dua(0.2f)));
  s->Append(engine::TweenScale(marker, 0.4f, Dua(0.35f)));
  s->AppendCallback([self] {
    ShipBodyLevelUpPanel* p = self.Get();
    if (!p) return;
    if (engine::RectTransform* m = p->yellowIcon.Get()) {
      m->gameObject()->SetActive(false);
      p->PlayStarBurst(m->position());
    }
  });
  // The flight and the two scalings last 1.55, so this fires at 1.45, just before the marker
  // vanishes, and the hull's reaction overlaps the impact.
  s->InsertCallback(Dua(1.0f + 0.2f + 0.35f - 0.1f), [self] {
    ShipBodyLevelUpPanel* p = self.Get();
    if (!p) return;
    engine::Image* ring = p->yellowCircle.Get();
    engine::RectTransform* hull = p->bodyRT.Get();
    if (p->yellowCircleSeq) p->yellowCircleSeq->Kill();
    auto c = engine::Tweens::Sequence();
    if (ring && hull) {
      SetActive(ring, true);
      ring->transform()->SetPosition(hull->position());
      SetScale(ring, 0.3f);
      // The first ring run faded the alpha to 0; without this reset the second ring would be
      // invisible.
      SetAlpha(ring, 1.0f);
      c->Append(engine::TweenScale(ring->transform(), 3.0f, Dua(0.4f)));
      // The hull swells to 1.1 by 0.1 and is back at 1.0 by 0.3, while the ring grows until 0.4
      // and fades over its last 0.1.
      c->Insert(0.0f, engine::TweenScale(hull, 1.1f, Dua(0.1f))->SetEase(engine::Ease::OutQuad));
      c->Insert(Dua(0.1f), engine::TweenScale(hull, 1.0f, Dua(0.2f))->SetEase(engine::Ease::InQuad));
      c->Insert(Dua(0.3f), engine::TweenFade(ring, 0.0f, Dua(0.1f)));
    }
    if (engine::CanvasGroup* bottom = p->bottomCanvasGroup.Get())
      c->Insert(0.0f, engine::TweenFade(bottom, 0.0f, Dua(0.3f)));
    // Appended after the longest part: with ring and hull present BodyChange starts at 0.4 + 0.5 =
    // 0.9. With none of the widgets it still starts after 0.5.
    c->AppendInterval(Dua(0.5f));
    c->AppendCallback([self] {
      if (ShipBodyLevelUpPanel* q = self.Get()) q->BodyChange();
    });
    p->yellowCircleSeq = c;
  });
}

// Lowers and shrinks the old hull, swaps in the new picture and ends by allowing the close. If the
// hull is missing, the sequence begins at the swap.
void ShipBodyLevelUpPanel::BodyChange() {
  engine::RectTransform* hull = bodyRT.Get();
  engine::Image* after = bodyAfterEffectImg.Get();
  UIColorFactor* afterEffect = after ? after->gameObject()->GetComponent<UIColorFactor>() : nullptr;
  if (afterEffect) afterEffect->SetEffectFactor(0.5f);
  engine::Ref<ShipBodyLevelUpPanel> self(this);
  if (bodyChangeSeq) bodyChangeSeq->Kill();
  auto s = engine::Tweens::Sequence();
  if (hull) {
    const float panelH = RectTransform() ? RectTransform()->rect().height : 0.0f;
    // Half the panel's height downwards: a panel 1920 high moves the hull to -960.
    s->Append(engine::TweenAnchorPosY(hull, -panelH / 2.0f, Dua(0.8f)));
    s->AppendCallback([] { UserManager::TapVibration(10); });
    s->Append(engine::TweenScale(hull, 0.7f, Dua(1.3f)));
    if (bodyEffect) s->Join(TweenFactor(bodyEffect.Get(), 0.0f, 0.45f, Dua(1.3f)));
    // Timed to the end of the descent. The shake is no part of the sequence, and its 1.5 outlasts
    // the 1.3 of the shrinking.
    s->InsertCallback(Dua(0.8f), [self] {
      ShipBodyLevelUpPanel* p = self.Get();
      if (!p || !p->bodyRT || !ShakeTool::Mono()) return;
      ShakeExtensions::ShakePositionXY(p->bodyRT.Get(), 13.0f, 80.0f, Dua(1.5f));
    });
  }
  s->AppendCallback([self] {
    ShipBodyLevelUpPanel* p = self.Get();
    if (!p) return;
    AudioManager::PlayOnce("activity_jigsawPuzzle_complete_all");
    // The old picture goes and the new container appears at scale 0 in the same callback, so the
    // two are not seen together. The container must be active before the scale tweens below grow
    // it.
    SetActive(p->bodyImg.Get(), false);
    if (engine::RectTransform* con = p->bodyAfterConRT.Get()) {
      SetActive(con, true);
      SetScale(con, 0.0f);
    }
    UserManager::ShipLvUpZoomInVibration();
  });
  if (engine::RectTransform* con = bodyAfterConRT.Get()) {
    s->Append(engine::TweenScale(con, 1.1f, Dua(0.2f)));
    s->Append(engine::TweenScale(con, 1.0f, Dua(0.1f)));
    if (afterEffect) {
      s->Join(TweenFactor(afterEffect, 0.5f, 0.0f, Dua(0.6f))->OnComplete([self] {
        ShipBodyLevelUpPanel* p = self.Get();
        if (!p) return;
        // Both pictures got the same sprite in Show, so exchanging the tinted one for the shiny
        // one does not change the hull's look.
        SetActive(p->bodyAfterEffectImg.Get(), false);
        if (engine::Image* shiny = p->bodyAfterShinyImg.Get()) {
          SetActive(shiny, true);
          if (auto* shine = shiny->gameObject()->GetComponent<UIShinyDataMono>()) {
            shine->SetLoop(false);
            shine->SetDuration(Dua(1.6f));
            // The settings are written to the effect player as well as the component, so that the
            // shine runs once for 1.6 in both.
            shine->effectPlayer.loop = false;
            shine->effectPlayer.duration = Dua(1.6f);
            shine->Play(true);
          }
        }
      }));
    }
  }
  s->OnComplete([self] {
    if (ShipBodyLevelUpPanel* p = self.Get()) p->ShowContinueText();
  });
  bodyChangeSeq = s;
}

// The common end of the chain, also called straight from Show when the level has no step. Closing
// is allowed once the fade is over, not when it begins.
void ShipBodyLevelUpPanel::ShowContinueText() {
  if (continueTextSeq) continueTextSeq->Kill();
  engine::Ref<ShipBodyLevelUpPanel> self(this);
  auto s = engine::Tweens::Sequence();
  if (engine::Text* t = continueText.Get()) s->Append(engine::TweenFade(t, 1.0f, Dua(0.25f)));
  else s->AppendInterval(Dua(0.25f));
  s->OnComplete([self] {
    // A fade that finishes after OnHide must not allow closing again.
    if (ShipBodyLevelUpPanel* p = self.Get(); p && !p->_hidden) p->canClose = true;
  });
  continueTextSeq = s;
}

}  // namespace Marovia
