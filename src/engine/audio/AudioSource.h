#pragma once
// Plays a clip on its object. Playback follows the frames in unscaled time (x pitch): `time`
// advances each frame after the one playback started in; a looping source wraps at the clip's
// end, any other stops there (isPlaying false, time back to 0). One-shots play beside the main
// clip as voices of their own: they do not change isPlaying, clip or time; Stop and Pause also
// act on them. Deactivating the object stops the source. Every start, pause, stop and end is
// reported to the AudioRecorder.
// Template type "AudioSource": "clip" (an address, loaded at once and held until the source
// goes), "loop", "volume", "pitch", "mute", "playOnAwake" (play the clip when enabled).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class ComponentFields;

class AudioSource : public MonoBehaviour {
 public:
  AudioClip* clip() const { return clip_.Get(); }
  // A different clip stops the playing one.
  void SetClip(AudioClip* clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // 0 to 1 (clamped).
  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }

  // Seconds into the clip; setting it seeks (clamped to the clip).
  float time() const { return time_; }
  void SetTime(float seconds);
  // Playing the main clip (also while waiting out PlayDelayed); false while paused.
  bool isPlaying() const { return playing_ && !paused_; }
  // The volume heard: 0 when muted, else volume x the listener's volume.
  float EffectiveVolume() const;
  // One-shot voices still playing.
  size_t oneShotCount() const { return oneShots_.size(); }

  // Starts the clip: from the start when it is playing already, else from `time` (a seek, or
  // where Pause left it). Without a clip nothing happens.
  void Play();
  // Play after `delay` seconds.
  void PlayDelayed(float delay);
  void Pause();
  void UnPause();
  // Stops the clip and every one-shot; time goes back to 0.
  void Stop();
  // Plays `clip` once at volume x volumeScale, beside whatever plays; a null clip logs an error.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  ~AudioSource() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<AudioSource>& f);

 private:
  // Loads the clip at `address` at once and holds it, in place of any clip held before.
  void HoldClip(const std::string& address);
  struct Voice {
    Ref<AudioClip> clip;
    float volumeScale = 1.0f;
    float time = 0.0f;
    int32_t startFrame = 0;
  };

  void Record(AudioAction action, const AudioClip* clip, float volumeScale) const;
  void StartMain();
  void EndMain();
  void ReleaseHeldClip();

  Ref<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool ignoreListenerPause_ = false;
  float time_ = 0.0f;
  bool playing_ = false;
  bool paused_ = false;
  float delay_ = 0.0f;  // seconds left of PlayDelayed
  int32_t startFrame_ = -1;
  std::vector<Voice> oneShots_;
  std::string heldAddress_;
  AsyncOperationHandle<AudioClip> held_;
};

}  // namespace engine
