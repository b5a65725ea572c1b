#pragma once
// The intro film of a first run: the ship sails through a night sea with a wave, seagulls and
// dolphins while the camera pulls back from size 18 to 12 over 3 s (whatever the time scale), the
// screen goes black, the sky turns to day colour and the first guide line fades in and out, about
// 7 s in all. At its end the tutorial record's Plot flag is saved and the scene creator opens the
// main panel; a film left unfinished (the game quit) plays again on the next start.
//
// Template fields: "marovia", "haiLang" (objects), "blackBg" (Image), "hint_Txt" (Text),
// "seagull" and "dolphin" (object lists), "oriPosHaiOu", "middlePosHaiOu", "tarPosHaiOu" (flat
// lists of x, y, z per seagull), "oriPos", "tarPos", "moveSpeed", "normalColor", "nightColor".
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class SceneViewCtrl;

class NightSceneFilm : public Vosk::MonoBase {
  SYS_TYPE(NightSceneFilm, "Marovia.NightSceneFilm", Vosk::MonoBase)
 public:
  static constexpr float StartSize = 18.0f;
  static constexpr float PulledBackSize = 12.0f;
  static constexpr float DaySize = 9.0f;
  static constexpr float PullBackSeconds = 3.0f;
  static constexpr float WaveSeconds = 7.0f;
  static constexpr float SeagullSeconds = 3.5f;
  static constexpr const char* GuideKey = "Guide_text_0";

  ~NightSceneFilm() override;
  std::type_index LifeScopeType() const override;

  void Init();
  bool Ended() const { return ended_; }

  engine::Ref<engine::GameObject> marovia;
  engine::Ref<engine::GameObject> haiLang;
  engine::Ref<engine::Image> blackBg;
  std::vector<engine::Vector3> oriPosHaiOu;
  std::vector<engine::Vector3> middlePosHaiOu;
  std::vector<engine::Vector3> tarPosHaiOu;
  std::vector<engine::Ref<engine::GameObject>> seagull;
  std::vector<engine::Ref<engine::GameObject>> dolphin;
  engine::Ref<engine::Text> hint_Txt;
  engine::Vector3 oriPos{0.0f, 0.0f, 0.0f};
  engine::Vector3 tarPos{-42.5f, -34.2f, 0.0f};
  float moveSpeed = 0.1f;
  engine::Color normalColor{29.0f / 255.0f, 142.0f / 255.0f, 207.0f / 255.0f, 0.0f};
  engine::Color nightColor{19.0f / 255.0f, 29.0f / 255.0f, 109.0f / 255.0f, 0.0f};

 private:
  static engine::Routine MoveHaiLang(engine::Ref<NightSceneFilm> self);
  static engine::Routine ShowDolphin(engine::Ref<NightSceneFilm> self);
  void MoveHaiOu();
  void ShowDolphinAt(size_t index);
  void ShowLight();
  void EnterGame();

  SceneViewCtrl* _sceneViewCtrl = nullptr;
  bool ended_ = false;
};

}  // namespace Marovia
