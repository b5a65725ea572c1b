/*
 * Answers questions about playback starts from the recorded list. The clip names and the count
 * both build on Started(), so what counts as a start is decided there alone.
 */
#include "engine/audio/AudioRecorder.h"

#include "runtime/core/StaticState.h"

namespace engine {

AudioRecorder& AudioRecorder::I() { return sys::Singleton<AudioRecorder>::I(); }

std::vector<AudioRecord> AudioRecorder::Started() const {
  std::vector<AudioRecord> out;
  for (const auto& r : records_) {
    if (r.action == AudioAction::Play || r.action == AudioAction::PlayOneShot) out.push_back(r);
  }
  return out;
}

std::vector<std::string> AudioRecorder::StartedClips() const {
  std::vector<std::string> out;
  for (const auto& r : Started()) out.push_back(r.clip);
  return out;
}

// Matches by clip name, so different clips sharing a name are counted together.
int32_t AudioRecorder::StartCount(const std::string& clip) const {
  int32_t n = 0;
  for (const auto& r : Started()) n += r.clip == clip ? 1 : 0;
  return n;
}

}  // namespace engine
