/*
 * Builds audio clip descriptions from JSON or from plain values. FromJson checks every member and
 * then hands over to Create, which stores what it is given unchecked, so direct callers must pass
 * sensible values themselves.
 */
#include "engine/assets/AudioClip.h"

#include <cmath>
#include <limits>

#include "engine/assets/AssetJson.h"
#include "runtime/json/JsonConvert.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float length, int32_t frequency, int32_t channels) {
  auto c = std::make_unique<AudioClip>();
  c->SetName(std::move(name));
  c->length_ = length;
  c->frequency_ = frequency;
  c->channels_ = channels;
  return c;
}

std::unique_ptr<AudioClip> AudioClip::FromJson(const sys::Json& json, std::string name, std::string& error) {
  if (!json.is_object()) {
    error = "an audio clip is a JSON object";
    return nullptr;
  }
  float length = 0.0f;
  auto l = json.find("length");
  if (l == json.end() || !assetjson::ReadFloat(*l, length) || length < 0.0f) {
    error = "audio clip '" + name + "' needs \"length\" in seconds (zero or more)";
    return nullptr;
  }
  // The default stands only when the member is absent; a member that is present but wrong fails
  // the whole clip.
  int32_t frequency = 44100;
  if (auto f = json.find("frequency"); f != json.end() && (!assetjson::ReadInt(*f, frequency) || frequency <= 0)) {
    error = "audio clip '" + name + "': \"frequency\" must be a whole number above zero";
    return nullptr;
  }
  int32_t channels = 1;
  if (auto c = json.find("channels"); c != json.end() && (!assetjson::ReadInt(*c, channels) || channels <= 0)) {
    error = "audio clip '" + name + "': \"channels\" must be a whole number above zero";
    return nullptr;
  }
  return Create(std::move(name), length, frequency, channels);
}

int32_t AudioClip::samples() const {
  // The product is taken in double and rounded down: 1.25 s at 44100 gives 55125. Lengths whose
  // count would not fit, about 48,696 s and up at that rate, give the int32 maximum, because
  // casting an out-of-range double is undefined.
  double s = std::floor(static_cast<double>(length_) * frequency_);
  if (s >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(s);
}

}  // namespace engine
