#pragma once
// Background music and one-shot sound effects by clip name. The state is class-wide, so the
// static operations work from anywhere once the game scope has initialised the manager; before
// that (and for unknown clip names) they do nothing.
//
// The player's switches are read live from the gateway's settings record: OpenSound gates
// PlayOnce(name); OpenBgm sets the mute when the clips are loaded (the settings panel calls Mute
// when the player flips it).
#include <any>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/scope/AbstractRoles.h"

namespace Marovia {

class AudioManager : public Vosk::AbstractExecutor {
  SYS_TYPE(AudioManager, "Marovia.AudioManager", Vosk::AbstractExecutor)
  AudioManager();
  ~AudioManager() override;
 public:
  static constexpr const char* AUDIO_Bgm = "AUDIO_Bgm";
  static constexpr const char* AUDIO_Sound = "AUDIO_Sound";
  static constexpr float SoundVolume = 0.35f;
  static constexpr float BgmFadeSeconds = 1.0f;
  static constexpr float ResetWaitSeconds = 0.1f;

  // What a source was doing when the output reset began.
  struct AudioSourceState {
    bool IsPlaying = false;
    float Time = 0.0f;
    float Volume = 1.0f;
    engine::Ref<engine::AudioClip> Clip;
    bool Loop = false;
    float Pitch = 1.0f;
  };

  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }

  // Registers each clip by its name unless the name is taken (the first wins), then applies the
  // music switch of the settings.
  static void LoadClips(const std::vector<engine::AudioClip*>& clips);
  static void AddBGMList(const std::vector<engine::AudioClip*>& clips);
  static void RemoveBGMList(const std::vector<std::string>& clipNames);
  static bool HadBGM(const std::string& clipName);

  // Looping music; a change fades the old one out over 1 s, then the new one in over 1 s.
  static void PlayBGM(const std::string& clipName);
  static void PauseBGM(bool pause);
  static void Mute(bool value);
  static bool IsMute();
  // Once on the effects source, only while the sound switch is on.
  static void PlayOnce(const std::string& clipName);
  // Once on the effects source whatever the switch (a null clip plays nothing).
  static void PlayOnce(engine::AudioClip* clip);
  static void StopSound();

  // Around full-screen adverts: silence everything, then bring it back with an output reset.
  static void Pause();
  static void Resume();
  static void SafeReset();
  static engine::AudioConfiguration GetNewConfig();

  // The sources (null before OnInit) and the current music's name.
  static engine::AudioSource* AS_Bgm();
  static engine::AudioSource* AS_Sound();
  static const std::string& CurBgm();

 protected:
  void Disposeable(bool disposing) override;
};

}  // namespace Marovia
