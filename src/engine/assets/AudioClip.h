#pragma once
// A sound as the game sees it: a name, its length, sample rate and channel count. No samples
// are kept. A clip file reads:
//   {"length": 1.25, "frequency": 44100, "channels": 2}
// (length in seconds; frequency and channels default to 44100 and 1).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "runtime/json/JsonError.h"

namespace engine {

class AudioClip : public Object {
 public:
  AudioClip() = default;
  static std::unique_ptr<AudioClip> Create(std::string name, float length, int32_t frequency = 44100,
                                           int32_t channels = 1);
  // Null with `error` set when the file does not fit the shape above.
  static std::unique_ptr<AudioClip> FromJson(const sys::Json& json, std::string name, std::string& error);

  float length() const { return length_; }
  int32_t frequency() const { return frequency_; }
  int32_t channels() const { return channels_; }
  // Samples per channel.
  int32_t samples() const;

 private:
  float length_ = 0.0f;
  int32_t frequency_ = 44100;
  int32_t channels_ = 1;
};

}  // namespace engine
