#pragma once
// The tween engine's front door: sequences, getter/setter tweens, the global time scale, and
// control of live tweens by id or by the object they animate. Shortcuts for engine objects are in
// TransformShortcuts.h and UiShortcuts.h.
//
//   auto seq = Tweens::Sequence();
//   seq->Append(TweenScale(content, Vector3::one, 0.3f)->SetEase(Ease::OutBack));
//   seq->Join(TweenFade(background, 0.7f, 0.3f));
//   seq->SetAutoKill(false)->OnComplete([ref] { if (ref) ref->isTweenEnd = true; });
//   Tweens::To([&] { return shown; }, [&](int32_t v) { shown = v; }, 100, 0.4f)->SetUpdate(true);
//   Tweens::Pause("ANIMKEY");
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace detail {
// Creates a tween and hands it to the engine, which plays it from the next tween update on.
template <class T, class... A>
std::shared_ptr<T> Launch(A&&... args) {
  auto t = std::make_shared<T>(std::forward<A>(args)...);
  TweenManager::I().Add(t);
  return t;
}

template <class V>
inline constexpr bool kTweenable = std::is_same_v<V, float> || std::is_same_v<V, double> ||
                                   std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> ||
                                   std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
                                   std::is_same_v<V, Vector4> || std::is_same_v<V, Color>;
}  // namespace detail

class Tweens {
 public:
  // Prefix the game puts before the tween engine's own log lines when it forwards them.
  static constexpr const char* kShortName = "Tween";

  // Multiplies the time of every tween, scaled and independent alike (1 by default).
  static float timeScale();
  static void SetTimeScale(float scale);

  static std::shared_ptr<::engine::Sequence> Sequence();

  // A tween of any value kind read by `getter` and written by `setter`; the kind is the getter's
  // result type (float, double, int32_t, int64_t, Vector2, Vector3, Vector4 or Color). Whole
  // numbers are rounded half to even on every step.
  template <class G, class S, class E>
  static TweenerPtr To(G getter, S setter, E endValue, float duration) {
    using V = std::decay_t<std::invoke_result_t<G&>>;
    static_assert(detail::kTweenable<V>, "Tweens::To: unsupported value type");
    return detail::Launch<ValueTweener<V>>(typename ValueTweener<V>::Getter(std::move(getter)),
                                           typename ValueTweener<V>::Setter(std::move(setter)),
                                           static_cast<V>(endValue), duration);
  }

  // --- control by id or object; each answers how many top-level tweens it reached ---
  static int32_t Kill(const TweenId& idOrTarget, bool complete = false);
  static int32_t KillAll(bool complete = false);
  static int32_t Pause(const TweenId& idOrTarget);
  static int32_t PauseAll();
  static int32_t Play(const TweenId& idOrTarget);
  static int32_t PlayAll();
  static int32_t PlayForward(const TweenId& idOrTarget);
  static int32_t PlayBackwards(const TweenId& idOrTarget);
  static int32_t TogglePause(const TweenId& idOrTarget);
  static int32_t Complete(const TweenId& idOrTarget);
  static int32_t CompleteAll();
  static int32_t Restart(const TweenId& idOrTarget, bool includeDelay = true);
  static int32_t Rewind(const TweenId& idOrTarget, bool includeDelay = true);
  // Sets the own time scale of every tween with that id or target.
  static int32_t SetTimeScale(const TweenId& idOrTarget, float scale);

  static bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfIsPlaying = false);
  static int32_t TotalActiveTweens();
  static int32_t TotalPlayingTweens();
  static std::vector<TweenPtr> PlayingTweens();
  static std::vector<TweenPtr> TweensById(const TweenId& id, bool playingOnly = false);
  static std::vector<TweenPtr> TweensByTarget(const Object* target, bool playingOnly = false);

  // Sees every log line of the tween engine first (errors in callbacks included); answering false
  // keeps the engine from writing it to the engine log. Null removes the hook.
  static void SetOnWillLog(std::function<bool(LogType, const std::string&)> hook);

  // Drops every tween at once, without callbacks.
  static void Clear();
};

}  // namespace engine
