/*
 * Plays one looping music track with volume fades, and one-shot effects, through two engine
 * sources held in a shared AudioState. OnInit builds the sources and looks up the gateway and the
 * coroutine host; the static methods then work on that state. Clips reach the sources through a
 * name table filled by LoadClips and AddBGMList. An output reset runs as a coroutine: it records
 * both sources, resets the audio settings, waits, and restores the sources from the record.
 */
#include "common/audio/AudioManager.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "common/audio/AudioCommon.h"
#include "common/module/CommonModuleManager.h"
#include "data/records/ProfileRecords.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

namespace {

// OnInit replaces the sources, while the mute flag and the clip table carry over to the next
// scope.
struct AudioState {
  engine::Ref<engine::AudioSource> bgm;
  engine::Ref<engine::AudioSource> sound;
  engine::Ref<engine::Transform> tranBgm;
  engine::Ref<engine::Transform> tranSound;
  // Created once and kept when the game scope is rebuilt.
  std::unique_ptr<std::unordered_map<std::string, engine::Ref<engine::AudioClip>>> clips;
  bool mute = false;
  std::string curBgm;
  engine::TweenerPtr bgmTweener;
  std::unique_ptr<std::map<const engine::AudioSource*, std::pair<engine::Ref<engine::AudioSource>,
                                                                 AudioManager::AudioSourceState>>>
      sourceStates;
  engine::AudioConfiguration originCfg;
  CommonModuleManager* gateway = nullptr;
  engine::Ref<Vosk::LifetimeMonoUtility> mono;
  // Frees the gateway pointer when the scope that owns it goes.
  const void* owner = nullptr;
};

AudioState& S() { return sys::Singleton<AudioState>::I(); }

// The player's settings; null before the gateway has its records.
const UserSettings* Settings() {
  AudioState& s = S();
  return s.gateway ? s.gateway->UserSettings.get() : nullptr;
}

engine::AudioClip* FindClip(const std::string& name) {
  AudioState& s = S();
  if (!s.clips) return nullptr;
  auto it = s.clips->find(name);
  return it == s.clips->end() ? nullptr : it->second.Get();
}

void Register(const std::vector<engine::AudioClip*>& clips) {
  AudioState& s = S();
  if (!s.clips) s.clips = std::make_unique<std::unordered_map<std::string, engine::Ref<engine::AudioClip>>>();
  for (engine::AudioClip* clip : clips) {
    if (!clip) continue;
    auto it = s.clips->find(clip->name());
    // A clip destroyed since its registration no longer holds its name.
    if (it != s.clips->end() && it->second) continue;
    (*s.clips)[clip->name()] = engine::Ref<engine::AudioClip>(clip);
  }
}

// Both callbacks hold a Ref and test it, so a fade that outlives its source reads 0 and writes
// nothing.
engine::TweenerPtr FadeBgm(float to) {
  engine::Ref<engine::AudioSource> source = S().bgm;
  return engine::Tweens::To([source] { return source ? source->volume() : 0.0f; },
                            [source](float v) {
                              if (source) source->SetVolume(v);
                            },
                            to, AudioManager::BgmFadeSeconds)
      ->SetTarget(source.Get());
}

void StartBgm(engine::Ref<engine::AudioClip> clip) {
  AudioState& s = S();
  // This runs straight from PlayBGM when no music was set, or at the end of a fade-out. Storing
  // the fade-in lets the next change or OnInit kill it.
  s.bgmTweener = FadeBgm(AudioCommon::BGM_MAX_VOLUME);
  if (auto* source = s.bgm.Get()) {
    source->SetClip(clip.Get());
    source->Play();
  }
}

engine::AudioSource* MakeSource(const char* name, engine::Ref<engine::Transform>& tran) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  tran = engine::Ref<engine::Transform>(go->transform());
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  return source;
}

void Save(engine::AudioSource* source) {
  if (!source) return;
  AudioManager::AudioSourceState state;
  state.IsPlaying = source->isPlaying();
  state.Time = source->time();
  state.Volume = source->volume();
  state.Clip = engine::Ref<engine::AudioClip>(source->clip());
  state.Loop = source->loop();
  state.Pitch = source->pitch();
  (*S().sourceStates)[source] = {engine::Ref<engine::AudioSource>(source), state};
  // Stop comes after the reads, so that the record describes the source as it was before the
  // reset.
  source->Stop();
}

// Real time, so that a reset during a paused game still brings the sound back.
engine::Routine ResetRoutine() {
  AudioState& s = S();
  if (!s.sourceStates) s.sourceStates = std::make_unique<decltype(s.sourceStates)::element_type>();
  s.sourceStates->clear();
  Save(s.bgm.Get());
  Save(s.sound.Get());
  engine::AudioSettings::Reset(s.originCfg);
  co_await engine::WaitForSecondsRealtime{AudioManager::ResetWaitSeconds};
  // OnInit may have replaced the sources and the map during the wait, so the state is looked up
  // again; a fresh, empty map restores nothing.
  AudioState& after = S();
  if (!after.sourceStates) co_return;
  auto states = std::move(*after.sourceStates);
  after.sourceStates->clear();
  for (auto& [key, entry] : states) {
    engine::AudioSource* source = entry.first.Get();
    // The entry's Ref is tested instead of the raw key, which may point to a source destroyed
    // during the wait.
    if (!source) continue;
    const AudioManager::AudioSourceState& state = entry.second;
    source->SetClip(state.Clip.Get());
    source->SetVolume(state.Volume);
    source->SetLoop(state.Loop);
    source->SetPitch(state.Pitch);
    if (state.IsPlaying && source->clip()) {
      // The position is set after the clip it applies to. A source that was not playing gets its
      // settings back but stays silent.
      source->SetTime(state.Time);
      source->Play();
    }
  }
}

}  // namespace

void AudioManager::OnInit() {
  AudioState& s = S();
  Vosk::ILifeScope* scope = ThisScope();
  s.gateway = scope ? scope->Get<CommonModuleManager>(true) : nullptr;
  s.mono = engine::Ref<Vosk::LifetimeMonoUtility>(scope ? scope->Get<Vosk::LifetimeMonoUtility>(true) : nullptr);
  // Disposeable compares this mark, so an older manager torn down after a newer OnInit leaves the
  // newer gateway and coroutine host in place.
  s.owner = this;
  s.sourceStates = std::make_unique<decltype(s.sourceStates)::element_type>();
  // A rebuilt scope makes new sources: the old ones would play on unheard of.
  if (s.bgmTweener) std::exchange(s.bgmTweener, nullptr)->Kill();
  if (auto* old = s.tranBgm.Get()) engine::Component::Destroy(old->gameObject());
  if (auto* old = s.tranSound.Get()) engine::Component::Destroy(old->gameObject());
  // With no current name, the next PlayBGM starts at once, and the track played before the rebuild
  // can be requested again.
  s.curBgm.clear();
  s.bgm = engine::Ref<engine::AudioSource>(MakeSource(AUDIO_Bgm, s.tranBgm));
  s.bgm->SetMute(s.mute);
  engine::AudioSource* sound = MakeSource(AUDIO_Sound, s.tranSound);
  sound->SetVolume(SoundVolume);
  s.sound = engine::Ref<engine::AudioSource>(sound);
  if (!s.clips) s.clips = std::make_unique<std::unordered_map<std::string, engine::Ref<engine::AudioClip>>>();
  s.originCfg = engine::AudioSettings::GetConfiguration();
}

void AudioManager::Disposeable(bool) {
  // The gateway and the engine component belong to this scope.
  if (!sys::Singleton<AudioState>::Exists()) return;
  AudioState& s = S();
  if (s.owner != this) return;
  s.gateway = nullptr;
  s.mono.Reset();
  s.owner = nullptr;
}

void AudioManager::LoadClips(const std::vector<engine::AudioClip*>& clips) {
  Register(clips);
  const UserSettings* settings = Settings();
  // Without a settings record the music stays audible. The flag is stored as well as applied, so a
  // source built later by OnInit starts with it.
  bool mute = settings ? !settings->OpenBgm : false;
  AudioState& s = S();
  s.mute = mute;
  if (auto* bgm = s.bgm.Get()) bgm->SetMute(mute);
}

void AudioManager::AddBGMList(const std::vector<engine::AudioClip*>& clips) { Register(clips); }

void AudioManager::RemoveBGMList(const std::vector<std::string>& clipNames) {
  AudioState& s = S();
  if (!s.clips) return;
  for (const std::string& name : clipNames) s.clips->erase(name);
}

bool AudioManager::HadBGM(const std::string& clipName) { return FindClip(clipName) != nullptr; }

void AudioManager::PlayBGM(const std::string& clipName) {
  engine::AudioClip* clip = FindClip(clipName);
  AudioState& s = S();
  // An unknown name leaves the current music running. During a fade-out curBgm already names the
  // incoming track, so repeating that request does not restart the fade.
  if (!clip || clipName == s.curBgm) return;
  // A fade left running would compete for the same volume, and a fade-out would still start its
  // own clip on completion.
  if (s.bgmTweener) std::exchange(s.bgmTweener, nullptr)->Kill();
  engine::AudioSource* bgm = s.bgm.Get();
  if (!bgm) return;
  bgm->SetLoop(true);
  engine::Ref<engine::AudioClip> next(clip);
  if (s.curBgm.empty()) {
    bgm->SetVolume(0.0f);
    StartBgm(next);
  } else {
    // The volume falls from its present level to 0, then StartBgm swaps the clip and raises it to
    // BGM_MAX_VOLUME. Completion may come after the shared state is gone, hence the check.
    s.bgmTweener = FadeBgm(0.0f)->OnComplete([next] {
      if (sys::Singleton<AudioState>::Exists()) StartBgm(next);
    });
  }
  s.curBgm = clipName;
}

void AudioManager::PauseBGM(bool pause) {
  engine::AudioSource* bgm = S().bgm.Get();
  if (!bgm) return;
  if (pause) {
    bgm->Pause();
  } else {
    bgm->UnPause();
  }
}

void AudioManager::Mute(bool value) {
  AudioState& s = S();
  if (value == s.mute) return;
  if (auto* bgm = s.bgm.Get()) bgm->SetMute(value);
  s.mute = value;
}

bool AudioManager::IsMute() { return S().mute; }

void AudioManager::PlayOnce(const std::string& clipName) {
  const UserSettings* settings = Settings();
  if (settings && !settings->OpenSound) return;
  engine::AudioClip* clip = FindClip(clipName);
  engine::AudioSource* sound = S().sound.Get();
  if (clip && sound) sound->PlayOneShot(clip);
}

void AudioManager::PlayOnce(engine::AudioClip* clip) {
  engine::AudioSource* sound = S().sound.Get();
  if (clip && sound) sound->PlayOneShot(clip);
}

void AudioManager::StopSound() {
  if (auto* sound = S().sound.Get()) sound->Stop();
}

void AudioManager::Pause() {
  PauseBGM(true);
  engine::AudioListener::SetVolume(0.0f);
}

void AudioManager::Resume() {
  engine::AudioListener::SetVolume(1.0f);
  PauseBGM(false);
  // The reset comes last, so its record is taken after the music has been unpaused.
  SafeReset();
}

void AudioManager::SafeReset() {
  // Without the coroutine host, as before OnInit or after Disposeable, nothing is reset and the
  // sources are left as they are.
  if (auto* mono = S().mono.Get()) mono->StartCoroutine(ResetRoutine());
}

engine::AudioConfiguration AudioManager::GetNewConfig() { return S().originCfg; }

engine::AudioSource* AudioManager::AS_Bgm() { return S().bgm.Get(); }
engine::AudioSource* AudioManager::AS_Sound() { return S().sound.Get(); }
// The reference follows the shared string, so its text changes with the next accepted PlayBGM;
// copy it to keep a name.
const std::string& AudioManager::CurBgm() { return S().curBgm; }

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

}  // namespace Marovia
