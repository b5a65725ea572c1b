/*
 * Steps the engine in fixed frames and checks what an AudioSource reports: whether it plays, its
 * position, its volume and its one-shots. Starts, pauses, stops and ends also go to the
 * AudioRecorder, which the sources share and the tests read back. Listener volume, listener pause
 * and the output settings are global, so a world reset is needed to return them to their defaults.
 * The fixture owns the clips and the sources are handed raw pointers to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::AudioAction;
using engine::AudioClip;
using engine::AudioListener;
using engine::AudioRecorder;
using engine::AudioSource;
using engine::Debug;
using engine::Engine;
using engine::GameObject;

// A quarter second is exact in binary, so frame sums carry no rounding error: four frames make the
// 1 s clip and two the 0.5 s clip.
constexpr float kFrame = 0.25f;

class AudioSourceTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Debug::SetEcho(false);
    bgm_ = AudioClip::Create("Se_bgm", 1.0f);
    click_ = AudioClip::Create("se_Click", 0.5f);
  }
  // The component belongs to its game object, so callers must not delete the pointer.
  AudioSource* MakeSource(const char* name = "AUDIO_Bgm") {
    return GameObject::Create(name)->AddComponent<AudioSource>();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Step(kFrame);
  }
  // Reduces the records to their kinds, in order, so that a test can compare a whole sequence or
  // count one kind.
  static std::vector<AudioAction> Actions() {
    std::vector<AudioAction> out;
    for (const auto& r : AudioRecorder::I().Records()) out.push_back(r.action);
    return out;
  }

  // Owned here and not by the world, so the clips outlive a ResetWorld in the middle of a test,
  // and a test can free one on purpose.
  std::unique_ptr<AudioClip> bgm_;
  std::unique_ptr<AudioClip> click_;
};

struct PlaybackCase {
  const char* label;
  bool loop;
  float pitch;
  int frames;
  bool playing;
  float time;
  // Number of End records expected, which shows that a loop's wrap is not reported as an end.
  int ends;
};

TEST_F(AudioSourceTest, PlaybackFollowsFramesAndStopsAtTheClipEndUnlessLooping) {
  // Position is frames times 0.25 times pitch: five looping frames give 1.25, which wraps to 0.25,
  // and two frames at pitch 2 reach 1.0, the end. A clip that ends goes back to time 0.
  const PlaybackCase cases[] = {
      {"before the end", false, 1.0f, 3, true, 0.75f, 0},
      {"at the end", false, 1.0f, 4, false, 0.0f, 1},
      {"looping wraps", true, 1.0f, 5, true, 0.25f, 0},
      {"pitch 2 ends twice as early", false, 2.0f, 2, false, 0.0f, 1},
      {"pitch 0 holds", false, 0.0f, 8, true, 0.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each row needs an empty recorder, or the End of an earlier row would be counted again.
    testsupport::ResetWorld();
    Debug::SetEcho(false);
    AudioSource* s = MakeSource();
    s->SetClip(bgm_.get());
    s->SetLoop(c.loop);
    s->SetPitch(c.pitch);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Frames(c.frames);
    EXPECT_EQ(s->isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(s->time(), c.time);
    int ends = 0;
    for (auto a : Actions()) ends += a == AudioAction::End ? 1 : 0;
    EXPECT_EQ(ends, c.ends);
  }
}

TEST_F(AudioSourceTest, PlayRestartsAPlayingClipAndResumesFromASeek) {
  AudioSource* s = MakeSource();
  s->SetClip(bgm_.get());
  s->Play();
  Frames(2);
  // Two frames have brought the time to 0.5; Play on a clip already playing starts it over from 0.
  s->Play();
  EXPECT_EQ(s->time(), 0.0f);
  s->Stop();
  // The seek comes after Stop, since Stop puts the time back to 0. Play from the stopped state
  // keeps the position, so one frame leads from 0.5 to 0.75.
  s->SetTime(0.5f);
  s->Play();  // a saved position is restored by seeking, then playing
  Frames(1);
  EXPECT_FLOAT_EQ(s->time(), 0.75f);
  s->SetTime(7.0f);
  EXPECT_EQ(s->time(), 1.0f);  // clamped to the clip

  // Without a clip nothing plays; a new clip stops the old one.
  AudioSource* empty = MakeSource("empty");
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
  // Assigning a different clip stops playback, and Play must be called again.
  s->SetClip(click_.get());
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsAreRecordedAndPlayBesideTheClip) {
  AudioSource* s = MakeSource("AUDIO_Sound");
  s->SetVolume(0.8f);
  s->PlayOneShot(click_.get(), 0.5f);
  s->PlayOneShot(click_.get());
  // isPlaying speaks for the source's own clip only; one-shots are counted apart.
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->oneShotCount(), 2u);
  auto started = AudioRecorder::I().Started();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].action, AudioAction::PlayOneShot);
  EXPECT_EQ(started[0].source, "AUDIO_Sound");
  EXPECT_EQ(started[0].clip, "se_Click");
  // The recorded volume is source volume times the shot's scale: 0.8 * 0.5 = 0.4. Leaving the
  // scale out counts as 1, hence 0.8 for the second.
  EXPECT_FLOAT_EQ(started[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(started[1].volume, 0.8f);
  EXPECT_EQ(AudioRecorder::I().StartCount("se_Click"), 2);
  Frames(2);  // the 0.5 s clip has ended
  EXPECT_EQ(s->oneShotCount(), 0u);

  s->PlayOneShot(click_.get());
  // Stop ends running one-shots too, not just the main clip.
  s->Stop();
  EXPECT_EQ(s->oneShotCount(), 0u);

  engine::LogCapture capture;
  s->PlayOneShot(nullptr);
  EXPECT_TRUE(capture.Contains("null AudioClip", engine::LogType::Error));
  // The refused call must leave no start record behind.
  EXPECT_EQ(AudioRecorder::I().StartCount(""), 0);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeUntilUnPause) {
  AudioSource* s = MakeSource();
  s->SetClip(bgm_.get());
  s->Play();
  Frames(1);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // Eight frames are 2 s, twice the clip's length, so a pause that let time run would show here.
  Frames(8);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  Frames(2);
  EXPECT_FLOAT_EQ(s->time(), 0.75f);
  s->Stop();
  EXPECT_EQ(s->time(), 0.0f);
  // Stopping by hand records Stop and no End.
  EXPECT_EQ(Actions(), (std::vector<AudioAction>{AudioAction::Play, AudioAction::Pause, AudioAction::UnPause,
                                                 AudioAction::Stop}));
}

TEST_F(AudioSourceTest, ListenerVolumeAndPauseApplyToEverySource) {
  AudioSource* s = MakeSource();
  s->SetClip(bgm_.get());
  s->SetVolume(0.35f);
  AudioListener::SetVolume(0.5f);
  // 0.35 * 0.5 = 0.175; mute forces the product to 0 without losing the source's volume.
  EXPECT_FLOAT_EQ(s->EffectiveVolume(), 0.175f);
  s->SetMute(true);
  EXPECT_EQ(s->EffectiveVolume(), 0.0f);
  s->SetMute(false);
  s->Play();
  // A record keeps listener volume and source volume apart, not multiplied.
  EXPECT_FLOAT_EQ(AudioRecorder::I().Records().back().listenerVolume, 0.5f);
  EXPECT_FLOAT_EQ(AudioRecorder::I().Records().back().volume, 0.35f);

  AudioListener::SetPause(true);
  // Four frames would have finished the clip. Unlike Pause on the source, a listener pause leaves
  // isPlaying true.
  Frames(4);
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_TRUE(s->isPlaying());
  AudioListener::SetPause(false);
  Frames(1);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);

  // Both volumes are clamped to the range 0 to 1.
  AudioListener::SetVolume(-3.0f);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  s->SetVolume(4.0f);
  EXPECT_EQ(s->volume(), 1.0f);
}

TEST_F(AudioSourceTest, PlayDelayedStartsAfterTheDelayInRealTime) {
  AudioSource* s = MakeSource();
  s->SetClip(click_.get());
  engine::Time::SetTimeScale(0.0f);  // game time stopped: audio still runs
  s->PlayDelayed(0.5f);
  // A source waiting out its delay already counts as playing, though no start is recorded yet.
  EXPECT_TRUE(s->isPlaying());
  Frames(1);
  EXPECT_TRUE(AudioRecorder::I().Started().empty());
  Frames(1);
  ASSERT_EQ(AudioRecorder::I().Started().size(), 1u);
  // The start falls in the frame that completes the delay, 2 * 0.25 = 0.5, and the clip begins to
  // advance on the following frame, so time is still 0.
  EXPECT_EQ(AudioRecorder::I().Started()[0].frame, engine::Time::frameCount());
  EXPECT_EQ(s->time(), 0.0f);
  Frames(2);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingStopsAndPlayOnAwakePlaysWhenEnabled) {
  AudioSource* s = MakeSource();
  s->SetClip(bgm_.get());
  s->SetLoop(true);
  s->Play();
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->gameObject()->SetActive(true);
  EXPECT_TRUE(s->isPlaying());  // playOnAwake
  s->SetPlayOnAwake(false);
  s->gameObject()->SetActive(false);
  s->gameObject()->SetActive(true);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, FreedClipEndsPlaybackQuietly) {
  AudioSource* s = MakeSource();
  s->SetClip(bgm_.get());
  // Looping, and a click that needs two frames, mean neither sound could end by itself in the
  // single frame below; only the freed clips can explain the silence.
  s->SetLoop(true);
  s->Play();
  s->PlayOneShot(click_.get());
  bgm_.reset();
  click_.reset();
  Frames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->oneShotCount(), 0u);
  // The source must notice that its clip is gone and answer null, not a dangling pointer.
  EXPECT_EQ(s->clip(), nullptr);
}

TEST_F(AudioSourceTest, OutputResetIsRecordedAndKeepsTheConfiguration) {
  engine::AudioConfiguration original = engine::AudioSettings::GetConfiguration();
  engine::AudioConfiguration changed = original;
  changed.dspBufferSize = 256;
  EXPECT_TRUE(engine::AudioSettings::Reset(changed));
  EXPECT_EQ(engine::AudioSettings::GetConfiguration(), changed);
  EXPECT_TRUE(engine::AudioSettings::Reset(original));
  // Each reset is listed in call order, including the one that puts the original configuration
  // back.
  EXPECT_EQ(engine::AudioSettings::Resets(), (std::vector<engine::AudioConfiguration>{changed, original}));
  testsupport::ResetWorld();
  EXPECT_TRUE(engine::AudioSettings::Resets().empty());
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace
}  // namespace enginetest
