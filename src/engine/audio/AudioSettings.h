#pragma once
// The audio output's configuration. Resetting the output changes nothing audible here: the
// configuration is kept (GetConfiguration returns it afterwards) and every reset is recorded for
// tests.
#include <cstdint>
#include <vector>

namespace engine {

enum class AudioSpeakerMode { Mono = 1, Stereo = 2, Quad = 3, Surround = 4, Mode5point1 = 5, Mode7point1 = 6, Prologic = 7 };

struct AudioConfiguration {
  AudioSpeakerMode speakerMode = AudioSpeakerMode::Stereo;
  int32_t dspBufferSize = 1024;
  int32_t sampleRate = 48000;
  int32_t numRealVoices = 32;
  int32_t numVirtualVoices = 512;
  bool operator==(const AudioConfiguration&) const = default;
};

class AudioSettings {
 public:
  static AudioConfiguration GetConfiguration();
  // Always succeeds.
  static bool Reset(const AudioConfiguration& config);
  // The configurations passed to Reset, oldest first.
  static std::vector<AudioConfiguration> Resets();
  static int32_t outputSampleRate() { return GetConfiguration().sampleRate; }
};

}  // namespace engine
