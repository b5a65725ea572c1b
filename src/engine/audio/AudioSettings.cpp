/*
 * Keeps the audio configuration and the listener's volume and pause in one shared state, which the
 * static methods of both classes read and write.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/audio/AudioListener.h"
#include "runtime/core/StaticState.h"

namespace engine {

namespace {

struct AudioGlobals {
  AudioConfiguration config;
  std::vector<AudioConfiguration> resets;
  float listenerVolume = 1.0f;
  bool listenerPaused = false;
};

AudioGlobals& Globals() { return sys::Singleton<AudioGlobals>::I(); }

}  // namespace

AudioConfiguration AudioSettings::GetConfiguration() { return Globals().config; }

// The new configuration replaces the old one whole and is logged even when it equals the current
// one.
bool AudioSettings::Reset(const AudioConfiguration& config) {
  Globals().config = config;
  Globals().resets.push_back(config);
  return true;
}

std::vector<AudioConfiguration> AudioSettings::Resets() { return Globals().resets; }

float AudioListener::volume() { return Globals().listenerVolume; }
// Written so that NaN fails the comparison and becomes 0, like negatives.
void AudioListener::SetVolume(float volume) { Globals().listenerVolume = volume > 0.0f ? volume : 0.0f; }
bool AudioListener::pause() { return Globals().listenerPaused; }
void AudioListener::SetPause(bool paused) { Globals().listenerPaused = paused; }

}  // namespace engine
