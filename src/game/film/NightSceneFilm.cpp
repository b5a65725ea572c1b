/*
 * Plays the opening night scene and hands over to the game. Init freezes camera input, places
 * everything and starts several animations side by side, but only the end of the camera pull-back
 * leads on: it calls ShowLight, whose sequence finishes in EnterGame. The wave, gulls and dolphins
 * are not waited for. Callbacks and coroutines hold a Ref to the film and test it before use,
 * because the object may be gone when they resume.
 */
#include "game/film/NightSceneFilm.h"

#include <algorithm>

#include "common/audio/AudioManager.h"
#include "common/i18n/I18n.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/Send.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/scene/SceneCreator.h"
#include "game/scene/SceneCreatorMsg.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/IAnalytics.h"

namespace Marovia {

namespace {

// A flat list of x, y, z per point.
std::vector<engine::Vector3> ReadTriples(const engine::ComponentFields& f, const std::string& name) {
  const std::vector<float> flat = f.GetFloatList(name);
  std::vector<engine::Vector3> out;
  // An incomplete last triple is dropped: 7 numbers give 2 points. Writing i + 2 on the left
  // avoids the unsigned wrap that size() - 2 has for a list of 0 or 1 entries.
  for (size_t i = 0; i + 2 < flat.size(); i += 3) out.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
  return out;
}

void SetAlpha(engine::Graphic* g, float alpha) {
  if (!g) return;
  engine::Color c = g->color();
  c.a = alpha;
  g->SetColor(c);
}

}  // namespace

NightSceneFilm::~NightSceneFilm() = default;

std::type_index NightSceneFilm::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(NightSceneFilm, "NightSceneFilm", [](engine::FieldList<NightSceneFilm>& f) {
  f.Link("marovia", &NightSceneFilm::marovia);
  f.Link("haiLang", &NightSceneFilm::haiLang);
  f.Link("blackBg", &NightSceneFilm::blackBg);
  f.Link("hint_Txt", &NightSceneFilm::hint_Txt);
  f.Link("seagull", &NightSceneFilm::seagull);
  f.Link("dolphin", &NightSceneFilm::dolphin);
  // The three gull lists run parallel to seagull: entry k of each belongs to gull k.
  f.Parsed("oriPosHaiOu", &NightSceneFilm::oriPosHaiOu, ReadTriples);
  f.Parsed("middlePosHaiOu", &NightSceneFilm::middlePosHaiOu, ReadTriples);
  f.Parsed("tarPosHaiOu", &NightSceneFilm::tarPosHaiOu, ReadTriples);
  f.Value("oriPos", &NightSceneFilm::oriPos);
  f.Value("tarPos", &NightSceneFilm::tarPos);
  f.Value("moveSpeed", &NightSceneFilm::moveSpeed);
  f.Value("normalColor", &NightSceneFilm::normalColor);
  f.Value("nightColor", &NightSceneFilm::nightColor);
});

void NightSceneFilm::Init() {
  Vosk::ILifeScope* scope = ThisScope();
  _sceneViewCtrl = scope ? scope->Get<SceneViewCtrl>(false) : nullptr;
  const std::string lockId = gameObject()->name();
  // Comes before the camera is placed, so drags do not interfere with the film. EnterGame releases
  // the pause under the object's name too, so the object must keep its name until then.
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(true, lockId, false);

  if (marovia) marovia->transform()->SetLocalPosition(engine::Vector3(-1.0f, -4.5f, 0.0f));
  if (haiLang) haiLang->transform()->SetLocalPosition(oriPos);
  engine::Camera* camera = engine::Camera::main();
  if (camera) camera->backgroundColor = nightColor;
  if (_sceneViewCtrl) {
    const float z = camera ? camera->transform()->position().z : 0.0f;
    _sceneViewCtrl->SetMainCamera(engine::Vector3(0.0f, 0.0f, z), StartSize);
  }
  SetAlpha(blackBg.Get(), 0.0f);
  if (hint_Txt) {
    hint_Txt->SetText("");
    SetAlpha(hint_Txt.Get(), 0.0f);
  }
  for (size_t k = 0; k < seagull.size() && k < oriPosHaiOu.size(); ++k)
    if (seagull[k]) seagull[k]->transform()->SetLocalPosition(oriPosHaiOu[k]);

  // The pull-back ignores the time scale.
  engine::Ref<NightSceneFilm> self(this);
  // Shared by the getter, the setter and the update callback, because the tween outlives this
  // call.
  auto size = std::make_shared<float>(camera ? camera->orthographicSize : StartSize);
  engine::Tweens::To([size] { return *size; }, [size](float v) { *size = v; }, PulledBackSize, PullBackSeconds)
      ->SetEase(engine::Ease::OutQuad)
      ->SetUpdate(true)
      ->SetLink(gameObject())
      ->OnUpdate([self, size] {
        if (self && self->_sceneViewCtrl) self->_sceneViewCtrl->SetMainCameraSize(*size);
      })
      ->OnComplete([self] {
        if (!self) return;
        if (self->_sceneViewCtrl) self->_sceneViewCtrl->SetMainCameraSize(PulledBackSize);
        self->ShowLight();
      });

  StartCoroutine(MoveHaiLang(self));
  MoveHaiOu();
  StartCoroutine(ShowDolphin(self));
  AudioManager::PlayBGM("Se_bgm");
  AudioManager::PlayOnce("se_Sail");
}

// Works through a Ref kept in the coroutine frame rather than through this. moveSpeed is the share
// of the way covered per second: at 0.25 the wave is halfway after 2 s and there after 4 s, if
// WaveSeconds lasts that long.
engine::Routine NightSceneFilm::MoveHaiLang(engine::Ref<NightSceneFilm> self) {
  float t = 0.0f;
  while (self && t <= WaveSeconds) {
    if (self->haiLang) {
      const float share = std::clamp(self->moveSpeed * t, 0.0f, 1.0f);
      self->haiLang->transform()->SetLocalPosition(self->oriPos + (self->tarPos - self->oriPos) * share);
    }
    co_await engine::NextFrame{};
    // Added after the wait, so the first pass shows the start position and t then grows by the new
    // frame's time.
    t += engine::Time::deltaTime();
  }
}

void NightSceneFilm::MoveHaiOu() {
  for (size_t k = 0; k < seagull.size(); ++k) {
    if (!seagull[k] || k >= oriPosHaiOu.size() || k >= middlePosHaiOu.size() || k >= tarPosHaiOu.size()) continue;
    const engine::Vector3 a = oriPosHaiOu[k];
    const engine::Vector3 m = middlePosHaiOu[k];
    const engine::Vector3 b = tarPosHaiOu[k];
    std::vector<engine::Vector3> points;
    for (int i = 0; i <= 5; ++i) {
      const float t = static_cast<float>(i) * 0.2f;
      const float u = 1.0f - t;
      // Quadratic Bezier curve sampled at t = 0, 0.2 and so on up to 1. The middle point pulls the
      // path but need not lie on it: with x values 0, 10, 0 the sample at t = 0.4 is 2 * 0.6 * 0.4
      // * 10 = 4.8.
      points.emplace_back(u * u * a.x + 2.0f * u * t * m.x + t * t * b.x, u * u * a.y + 2.0f * u * t * m.y + t * t * b.y,
                          0.0f);
    }
    engine::TweenPath(seagull[k]->transform(), points, SeagullSeconds)
        ->SetEase(engine::Ease::Linear)
        ->SetLink(seagull[k].Get());
  }
}

void NightSceneFilm::ShowDolphinAt(size_t index) {
  if (index < dolphin.size() && dolphin[index]) dolphin[index]->SetActive(true);
}

// Shows 0 at once, 2 and 4 after 0.1 s, 1 and 3 after 0.4 s, 5 and 6 after 0.6 s. An index the
// list does not have is skipped by ShowDolphinAt.
engine::Routine NightSceneFilm::ShowDolphin(engine::Ref<NightSceneFilm> self) {
  if (!self) co_return;
  self->ShowDolphinAt(0);
  co_await engine::WaitForSeconds{0.1f};
  if (!self) co_return;
  self->ShowDolphinAt(2);
  self->ShowDolphinAt(4);
  co_await engine::WaitForSeconds{0.3f};
  if (!self) co_return;
  self->ShowDolphinAt(1);
  self->ShowDolphinAt(3);
  co_await engine::WaitForSeconds{0.2f};
  if (!self) co_return;
  self->ShowDolphinAt(5);
  self->ShowDolphinAt(6);
}

// With both graphics linked the steps take 0.5 + 1 + 0.5 + 1 + 1 = 4 s; a missing one leaves out
// its fades and shortens the total.
void NightSceneFilm::ShowLight() {
  engine::Ref<NightSceneFilm> self(this);
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(0.5f);
  if (blackBg) seq->Append(engine::TweenFade(blackBg.Get(), 1.0f, 1.0f)->SetEase(engine::Ease::Linear));
  // The switch of colour and camera size waits until the black cover is opaque, which hides the
  // jump. Without a translation the hint shows the key itself.
  seq->AppendCallback([self] {
    if (!self) return;
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = self->normalColor;
    if (self->_sceneViewCtrl) self->_sceneViewCtrl->SetMainCameraSize(DaySize);
    if (self->hint_Txt) self->hint_Txt->SetText(StagioSDK::I18n::Instance().GetTextOrNull(GuideKey).value_or(GuideKey));
  });
  if (hint_Txt) seq->Append(engine::TweenFade(hint_Txt.Get(), 1.0f, 0.5f)->SetEase(engine::Ease::Linear));
  seq->AppendCallback([self] {
    if (!self) return;
    if (self->blackBg) engine::TweenKill(self->blackBg.Get());
    if (self->hint_Txt) engine::TweenKill(self->hint_Txt.Get());
  });
  seq->AppendInterval(1.0f);
  if (hint_Txt) seq->Append(engine::TweenFade(hint_Txt.Get(), 0.0f, 1.0f)->SetEase(engine::Ease::Linear));
  seq->AppendCallback([self] {
    if (self) self->EnterGame();
  });
  seq->SetLink(gameObject());
}

void NightSceneFilm::EnterGame() {
  // Makes a second call do nothing. The flag is set before any other work, so saving, reporting
  // and releasing are not repeated.
  if (ended_) return;
  ended_ = true;
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  // Missing save data skips only the saving; the handover still goes on.
  if (save && save->TutorialData) {
    save->TutorialData->Plot = true;
    save->SaveTutorialData();
  }
  if (auto* track = scope ? IAnalytics::In(scope, false) : nullptr) track->Guide(MaroviaCommon::TutMode::Plot);
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(false, gameObject()->name(), false);
  Send(scope ? scope->Get<SceneCreator>(false) : nullptr, SceneCreatorMsg::CreateMainPanel);
  gameObject()->SetActive(false);
  engine::Destroy(gameObject());
  // Uses only the local scope pointer, so no member is touched after Destroy.
  if (auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr) assets->ReleasePlot();
}

}  // namespace Marovia
