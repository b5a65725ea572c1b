/*
 * Checks the audio manager's music and effect sources by running engine frames and reading the
 * source state and the recorder of started sounds. Clips are made by the fixture and passed to
 * LoadClips, after which music and effects are asked for by name. The music and sound switches
 * come from the settings object of the recording module. Fades and the restart after an output
 * reset take time, so those tests step frames between their checks. The last test runs without the
 * fixture, to cover calls made before a manager exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/ads/GameScopeWorld.h"
#include "common/audio/AudioCommon.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSettings.h"

namespace adstest {
namespace {

using engine::AudioRecorder;
using Marovia::AudioManager;

class AudioManagerTest : public GameScopeWorld {
 protected:
  // The fixture owns the clip and returns a plain pointer. Growth of the vector moves the owners
  // and not the clips, so earlier pointers stay valid, and the clips outlive the scope because
  // TearDown runs before the fixture is destroyed.
  engine::AudioClip* Clip(const std::string& name, float length = 60.0f) {
    clips.push_back(engine::AudioClip::Create(name, length));
    return clips.back().get();
  }
  static engine::AudioSource& Bgm() { return *AudioManager::AS_Bgm(); }
  // Seconds of frames at 50 per second.
  static void Seconds(float s) { Frames(static_cast<int>(s * 50.0f + 0.5f), 0.02f); }

  std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

TEST_F(AudioManagerTest, BuildsTheTwoSourcesAtTheOrigin) {
  ASSERT_NE(AudioManager::AS_Bgm(), nullptr);
  ASSERT_NE(AudioManager::AS_Sound(), nullptr);
  EXPECT_EQ(Bgm().gameObject()->name(), "AUDIO_Bgm");
  EXPECT_EQ(AudioManager::AS_Sound()->gameObject()->name(), "AUDIO_Sound");
  EXPECT_FLOAT_EQ(AudioManager::AS_Sound()->volume(), 0.35f);
  EXPECT_EQ(AudioManager::GetNewConfig(), engine::AudioSettings::GetConfiguration());
}

TEST_F(AudioManagerTest, FirstClipOfANameWinsAndTheMusicSwitchApplies) {
  auto* first = Clip("Se_bgm");
  auto* second = Clip("Se_bgm");
  module->settings->OpenBgm = false;
  // The switch is set to off before loading, because the mute state is expected right after this
  // call. The null entry must be skipped.
  AudioManager::LoadClips({first, second, nullptr});
  EXPECT_TRUE(AudioManager::IsMute());
  EXPECT_TRUE(Bgm().mute());
  AudioManager::PlayBGM("Se_bgm");
  // Both clips carry the same name, so the pointer is compared to tell them apart.
  EXPECT_EQ(Bgm().clip(), first);

  AudioManager::AddBGMList({Clip("Se_Port_Asia"), Clip("Se_Port_Asia")});
  EXPECT_TRUE(AudioManager::HadBGM("Se_Port_Asia"));
  // Removing a name that was never added must do no harm.
  AudioManager::RemoveBGMList({"Se_Port_Asia", "never_there"});
  EXPECT_FALSE(AudioManager::HadBGM("Se_Port_Asia"));

  // The settings panel flips the switch and calls Mute with the opposite.
  module->settings->OpenBgm = true;
  AudioManager::Mute(false);
  EXPECT_FALSE(Bgm().mute());
}

TEST_F(AudioManagerTest, MusicFadesInAndAChangeFadesOutFirst) {
  AudioManager::LoadClips({Clip("Se_bgm"), Clip("Se_Port_Europe")});
  AudioManager::PlayBGM("Se_bgm");
  EXPECT_TRUE(Bgm().isPlaying());
  EXPECT_TRUE(Bgm().loop());
  EXPECT_FLOAT_EQ(Bgm().volume(), 0.0f);
  Seconds(0.5f);
  EXPECT_GT(Bgm().volume(), 0.05f);
  EXPECT_LT(Bgm().volume(), 0.35f);
  // Together with the 0.5 s above this makes 1.1 s, enough for the fade-in to reach its full 0.35.
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Bgm().volume(), 0.35f);

  AudioRecorder::I().Clear();
  AudioManager::PlayBGM("Se_bgm");  // the current music: nothing restarts
  AudioManager::PlayBGM("unknown");
  Seconds(0.2f);
  EXPECT_TRUE(AudioRecorder::I().Started().empty());
  EXPECT_FLOAT_EQ(Bgm().volume(), 0.35f);

  // The current name changes at once, while the source keeps the old clip until its fade-out ends.
  AudioManager::PlayBGM("Se_Port_Europe");
  EXPECT_EQ(AudioManager::CurBgm(), "Se_Port_Europe");
  Seconds(0.5f);
  EXPECT_EQ(Bgm().clip()->name(), "Se_bgm");  // still fading out
  EXPECT_LT(Bgm().volume(), 0.35f);
  // 25 and 26 frames make 1.02 s: the old music has gone and the new fade-in has barely begun,
  // hence the bound of 0.1.
  Seconds(0.52f);
  EXPECT_EQ(Bgm().clip()->name(), "Se_Port_Europe");
  EXPECT_EQ(AudioRecorder::I().StartCount("Se_Port_Europe"), 1);
  EXPECT_LT(Bgm().volume(), 0.1f);
  Seconds(1.02f);
  EXPECT_FLOAT_EQ(Bgm().volume(), 0.35f);
}

TEST_F(AudioManagerTest, EffectsFollowTheSoundSwitchByNameOnly) {
  auto* click = Clip("se_Click", 0.2f);
  AudioManager::LoadClips({click});
  AudioManager::PlayOnce(Marovia::AudioCommon::Button_Click);
  AudioManager::PlayOnce("not_a_clip");
  EXPECT_EQ(AudioRecorder::I().StartCount("se_Click"), 1);

  module->settings->OpenSound = false;
  AudioManager::PlayOnce("se_Click");
  EXPECT_EQ(AudioRecorder::I().StartCount("se_Click"), 1);
  // Passing the clip itself skips the sound switch, so the count rises to 2 although effects are
  // off.
  AudioManager::PlayOnce(click);
  AudioManager::PlayOnce(static_cast<engine::AudioClip*>(nullptr));
  EXPECT_EQ(AudioRecorder::I().StartCount("se_Click"), 2);
  auto started = AudioRecorder::I().Started();
  EXPECT_EQ(started.back().source, "AUDIO_Sound");
  EXPECT_EQ(started.back().action, engine::AudioAction::PlayOneShot);
  AudioManager::StopSound();
  EXPECT_EQ(AudioManager::AS_Sound()->oneShotCount(), 0u);
}

TEST_F(AudioManagerTest, ResumeAfterAnAdvertContinuesWhereTheMusicWas) {
  AudioManager::LoadClips({Clip("Se_bgm")});
  AudioManager::PlayBGM("Se_bgm");
  Seconds(3.0f);
  AudioManager::Pause();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_FALSE(Bgm().isPlaying());
  const float at = Bgm().time();
  EXPECT_GT(at, 2.5f);
  Seconds(5.0f);  // the advert plays

  // Counted from here, as resets may have happened earlier in the run.
  const size_t resetsBefore = engine::AudioSettings::Resets().size();
  AudioManager::Resume();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_FALSE(Bgm().isPlaying());  // stopped for the output reset
  ASSERT_EQ(engine::AudioSettings::Resets().size(), resetsBefore + 1);
  EXPECT_EQ(engine::AudioSettings::Resets().back(), AudioManager::GetNewConfig());
  Seconds(0.12f);
  EXPECT_TRUE(Bgm().isPlaying());
  // The 5 s of advert must not count: the position is still near the paused one, and the volume is
  // full with no new fade-in.
  EXPECT_NEAR(Bgm().time(), at, 0.05f);
  EXPECT_FLOAT_EQ(Bgm().volume(), 0.35f);
  EXPECT_TRUE(Bgm().loop());
}

TEST_F(AudioManagerTest, ResetBringsBackOnlyWhatWasPlaying) {
  AudioManager::LoadClips({Clip("Se_bgm")});
  // No music was started, so the reset has nothing to restore and must not pick a loaded clip by
  // itself.
  AudioManager::SafeReset();
  Seconds(0.2f);
  EXPECT_FALSE(Bgm().isPlaying());
  EXPECT_EQ(Bgm().clip(), nullptr);
}

// Uses TEST and not the fixture, so no scope creates the manager; the world is therefore reset by
// hand before and after. The null source shows that static calls do not create one on demand.
TEST(AudioManagerWithoutScope, StaticOperationsDoNothingBeforeInitialisation) {
  testsupport::ResetWorld();
  auto clip = engine::AudioClip::Create("se_Click", 0.1f);
  AudioManager::LoadClips({clip.get()});
  AudioManager::PlayBGM("se_Click");
  AudioManager::PlayOnce("se_Click");
  AudioManager::Pause();
  AudioManager::Resume();
  EXPECT_EQ(AudioManager::AS_Bgm(), nullptr);
  EXPECT_TRUE(AudioRecorder::I().Started().empty());
  testsupport::ResetWorld();
}

}  // namespace
}  // namespace adstest
