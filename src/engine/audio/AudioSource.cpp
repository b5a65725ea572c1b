/*
 * Simulates playback by counting time instead of producing sound. Play, PlayDelayed and
 * PlayOneShot only set state; Update then advances the main clip and the one-shot voices each
 * frame and notices delays running out and clips ending. Changes in playback go through Record,
 * which snapshots the source and the listener for the AudioRecorder. A clip loaded by address is
 * held through a handle until it is replaced or the component is destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/assets/Addressables.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

void AudioSource::SetClip(AudioClip* clip) {
  if (clip == clip_.Get()) return;
  if (playing_) {
    // Recorded while clip_ still names the old clip.
    Record(AudioAction::Stop, clip_.Get(), 1.0f);
    playing_ = false;
    paused_ = false;
    delay_ = 0.0f;
  }
  time_ = 0.0f;
  // Setting the held clip itself again keeps the hold; any other clip, null included, gives it up.
  if (held_.IsValid() && clip != held_.Result().Get()) ReleaseHeldClip();
  clip_ = Ref<AudioClip>(clip);
}

void AudioSource::SetVolume(float volume) {
  if (!(volume > 0.0f)) volume = 0.0f;  // NaN too
  volume_ = volume > 1.0f ? 1.0f : volume;
}

void AudioSource::SetTime(float seconds) {
  AudioClip* c = clip_.Get();
  // Without a clip the length is 0, so every seek lands on 0.
  float length = c ? c->length() : 0.0f;
  if (!(seconds > 0.0f)) seconds = 0.0f;
  time_ = seconds > length ? length : seconds;
}

float AudioSource::EffectiveVolume() const { return mute_ ? 0.0f : volume_ * AudioListener::volume(); }

void AudioSource::Record(AudioAction action, const AudioClip* clip, float volumeScale) const {
  AudioRecord r;
  r.action = action;
  r.source = gameObject() ? gameObject()->name() : name();
  r.clip = clip ? clip->name() : std::string();
  r.volume = volume_ * volumeScale;
  r.listenerVolume = AudioListener::volume();
  r.mute = mute_;
  r.loop = loop_;
  r.pitch = pitch_;
  r.time = Time::unscaledTime();
  r.frame = Time::frameCount();
  AudioRecorder::I().Add(std::move(r));
}

void AudioSource::Play() {
  if (!clip_) return;
  // A paused source does not count as playing, so it goes on from where it was paused.
  if (isPlaying()) time_ = 0.0f;
  delay_ = 0.0f;
  StartMain();
  Record(AudioAction::Play, clip_.Get(), 1.0f);
}

void AudioSource::PlayDelayed(float delay) {
  if (!(delay > 0.0f)) {
    Play();
    return;
  }
  if (!clip_) return;
  if (isPlaying()) time_ = 0.0f;
  delay_ = delay;
  StartMain();  // recorded when the delay is over
}

// Clearing the one pause flag also lets paused one-shots go on. The frame is noted so that Update
// does not advance the clip in the frame it started.
void AudioSource::StartMain() {
  playing_ = true;
  paused_ = false;
  startFrame_ = Time::frameCount();
}

void AudioSource::EndMain() {
  playing_ = false;
  time_ = 0.0f;
  Record(AudioAction::End, clip_.Get(), 1.0f);
}

void AudioSource::Pause() {
  if (paused_ || (!playing_ && oneShots_.empty())) return;
  paused_ = true;
  Record(AudioAction::Pause, clip_.Get(), 1.0f);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  Record(AudioAction::UnPause, clip_.Get(), 1.0f);
}

void AudioSource::Stop() {
  // Taken before the state is cleared, so stopping an idle source records nothing.
  bool any = playing_ || !oneShots_.empty();
  playing_ = false;
  paused_ = false;
  delay_ = 0.0f;
  time_ = 0.0f;
  oneShots_.clear();
  if (any) Record(AudioAction::Stop, clip_.Get(), 1.0f);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) {
    Debug::LogError("PlayOneShot was called with a null AudioClip.");
    return;
  }
  oneShots_.push_back(Voice{Ref<AudioClip>(clip), volumeScale, 0.0f, Time::frameCount()});
  Record(AudioAction::PlayOneShot, clip, volumeScale);
}

void AudioSource::OnEnable() {
  // OnDisable has stopped the source and reset its time, so enabling it again plays from the
  // start.
  if (playOnAwake_ && clip_ && !playing_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (paused_ || (!playing_ && oneShots_.empty())) return;
  if (AudioListener::pause() && !ignoreListenerPause_) return;
  const float dt = Time::unscaledDeltaTime();
  const int32_t frame = Time::frameCount();
  // A negative pitch counts as 0: time stands still rather than running backwards.
  const float rate = pitch_ > 0.0f ? pitch_ : 0.0f;
  if (playing_ && startFrame_ != frame) {
    AudioClip* c = clip_.Get();
    float step = dt;
    if (delay_ > 0.0f) {
      delay_ -= dt;
      // A step of -1 means still waiting. Otherwise the part of the frame left after the delay is
      // played: with 0.01 s of delay left and a frame of 0.03 s, the clip advances by 0.02 s times
      // the pitch.
      step = delay_ > 0.0f ? -1.0f : -delay_;
      if (step >= 0.0f) {
        delay_ = 0.0f;
        if (c) Record(AudioAction::Play, c, 1.0f);
      }
    }
    if (!c) {
      // The clip was freed under the source: nothing left to hear.
      playing_ = false;
      time_ = 0.0f;
    } else if (step >= 0.0f) {
      float length = c->length();
      time_ += step * rate;
      if (length <= 0.0f || time_ >= length) {
        if (loop_ && length > 0.0f) {
          // The overshoot is kept: 2.3 s into a 1 s clip wraps to 0.3 s. A clip of zero length
          // never gets here and ends even when looping, as there is nothing to divide by.
          time_ = static_cast<float>(std::fmod(static_cast<double>(time_), static_cast<double>(length)));
        } else {
          EndMain();
        }
      }
    }
  }
  for (size_t i = 0; i < oneShots_.size();) {
    Voice& v = oneShots_[i];
    if (v.startFrame == frame) {
      ++i;
      continue;
    }
    AudioClip* c = v.clip.Get();
    v.time += dt * rate;
    if (!c || v.time >= c->length()) {
      if (c) Record(AudioAction::End, c, v.volumeScale);
      // The next voice slides into slot `i`, so the index stays put after an erase.
      oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void AudioSource::OnDestroy() { ReleaseHeldClip(); }

AudioSource::~AudioSource() = default;

void AudioSource::HoldClip(const std::string& address) {
  ReleaseHeldClip();
  auto handle = Addressables::LoadAssetAsync<AudioClip>(address);
  if (Ref<AudioClip> clip = handle.WaitForCompletion()) {
    held_ = handle;
    heldAddress_ = address;
    clip_ = clip;
  } else {
    // held_ and heldAddress_ stay empty after a failed load, so nothing is released twice later.
    Addressables::Release(handle);  // the store has logged why
  }
}

void AudioSource::DeclareFields(FieldList<AudioSource>& f) {
  // The clip is named by its address and held until the component goes; a copy takes its own hold.
  f.Field(
      "clip",
      [](AudioSource& c, const ComponentFields& fields, const std::string& name) {
        std::string address = fields.GetString(name);
        if (!address.empty()) c.HoldClip(address);
      },
      [](const AudioSource& source, AudioSource& copy) {
        if (!source.heldAddress_.empty()) {
          copy.HoldClip(source.heldAddress_);
        } else {
          // No address is held, for instance after SetClip replaced the template's clip, so the
          // copy refers to the same clip without a hold.
          copy.clip_ = source.clip_;
        }
      });
  f.Value("loop", &AudioSource::loop_);
  // Goes through the setter, so a template's volume is clamped too.
  f.Value("volume", &AudioSource::volume, &AudioSource::SetVolume);
  f.Value("pitch", &AudioSource::pitch_);
  f.Value("mute", &AudioSource::mute_);
  f.Value("playOnAwake", &AudioSource::playOnAwake_);
  f.Kept("ignoreListenerPause", &AudioSource::ignoreListenerPause_);
}

ENGINE_COMPONENT_FIELDS(AudioSource, "AudioSource", &AudioSource::DeclareFields);
ENGINE_LINK_ANCHOR(AudioSource);

void AudioSource::ReleaseHeldClip() {
  if (held_.IsValid()) Addressables::Release(held_);
  // Resetting the handle makes a second call harmless.
  held_ = {};
  heldAddress_.clear();
}

}  // namespace engine
