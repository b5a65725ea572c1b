#pragma once
// Nothing is heard here: every audio source reports what it does to this recorder, which tests
// (and the runner's report) read: which clip started, on which object, at which volume, when.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class AudioAction {
  Play,         // a source started its clip (after the delay of PlayDelayed)
  PlayOneShot,  // a one-shot voice started
  Pause,
  UnPause,
  Stop,         // stopped by code
  End,          // a clip (or one-shot) reached its end without looping
};

struct AudioRecord {
  AudioAction action = AudioAction::Play;
  std::string source;  // the object's name
  std::string clip;    // the clip's name ("" when none)
  float volume = 1.0f;  // the source's volume (x the one-shot's scale)
  float listenerVolume = 1.0f;
  bool mute = false;
  bool loop = false;
  float pitch = 1.0f;
  float time = 0.0f;   // unscaled seconds since the engine started
  int32_t frame = 0;   // the engine's frame count
};

class AudioRecorder {
 public:
  static AudioRecorder& I();

  void Add(AudioRecord record) { records_.push_back(std::move(record)); }
  const std::vector<AudioRecord>& Records() const { return records_; }
  // Starts only (Play and PlayOneShot), in order.
  std::vector<AudioRecord> Started() const;
  // Names of the clips started, in order.
  std::vector<std::string> StartedClips() const;
  // How many times the clip started.
  int32_t StartCount(const std::string& clip) const;
  void Clear() { records_.clear(); }

 private:
  std::vector<AudioRecord> records_;
};

}  // namespace engine
