/*
 * Checks how Performance ranks a device into a tier and derives a resolution cap, a quality grade,
 * a number of parallel loads and a frame rate from it. The table test passes no device object and
 * describes the device through the engine's Screen and SystemInfo, while the resolution test
 * injects a FakeDevice. In both, SetQuality runs before the derived values are read or applied.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "framework/performance/Performance.h"
#include "support/WorldTest.h"

namespace vosktest {
namespace {

// Its public fields can be changed between runs; the test keeps one shared object and gives it to
// a new Performance after each change.
class FakeDevice : public Vosk::IDeviceInfo {
 public:
  engine::Resolution screen;
  int32_t cores = 8;
  int32_t mhz = 2400;
  float blit = 0.0f;
  engine::Resolution CurrentResolution() const override { return screen; }
  int32_t ProcessorCount() const override { return cores; }
  int32_t ProcessorFrequency() const override { return mhz; }
  float TimeBlit() override { return blit; }
};

struct TierCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the table and use
  // only characters that a test name allows.
  const char* name;
  int32_t width, height, refresh, cores, mhz;
  float blit;
  int32_t tier, capWidth, capHeight, qualityGrade, loads, frameRate;
  bool engineLevelLowered;
};

// WorldTest already is a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class PerformanceTest : public testsupport::WorldTest, public ::testing::WithParamInterface<TierCase> {};

// Each device is described through the engine's facts, which the ranking reads as it would on a
// phone.
TEST_P(PerformanceTest, RanksTheDeviceAndDerivesItsSettings) {
  const TierCase c = GetParam();
  engine::Screen::SetDevice(c.width, c.height, 400.0f, c.refresh);
  engine::SystemInfo::SetProcessorCount(c.cores);
  engine::SystemInfo::SetProcessorFrequency(c.mhz);
  engine::SystemInfo::SetGraphicsBlitSeconds(c.blit);
  // Starts from a known level, so that a level lowered to 0 can be told from one left alone at 2.
  engine::QualitySettings::SetQualityLevel(2);
  Vosk::Performance performance(nullptr);
  performance.SetQuality();
  EXPECT_EQ(performance.Tier(), c.tier);
  // The cap limits width and height only; the refresh rate must come back unchanged.
  EXPECT_EQ(performance.CappedResolution(), (engine::Resolution{c.capWidth, c.capHeight, c.refresh}));
  EXPECT_EQ(performance.QualityLevel(), c.qualityGrade);
  EXPECT_EQ(performance.LoadTaskCount(), c.loads);
  EXPECT_EQ(engine::Application::targetFrameRate(), c.frameRate);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.engineLevelLowered ? 0 : 2);
}

// Neighbouring rows isolate one input. A blit of 0.002 instead of 0.0004 drops the 3200 x 1440
// phone from tier 3 to 2 and its cap from 2400 x 1080 to 1600 x 720. Going from five cores to six
// at 2600 MHz lifts tier 3 to 4, and loads from 5 to 6. Frame rate does not simply follow the
// display: the 120 Hz row expects 60, the 30 Hz row 40. Small screens keep their own size, so the
// cap never enlarges them.
INSTANTIATE_TEST_SUITE_P(
    Devices, PerformanceTest,
    ::testing::Values(
        // name, w, h, Hz, cores, MHz, blit s, tier, cap w, cap h, grade, loads, fps, level 0
        TierCase{"Flagship", 2400, 1080, 60, 8, 2800, 0.0f, 4, 2400, 1080, 1, 8, 60, false},
        TierCase{"Flagship120Hz", 2400, 1080, 120, 8, 2800, 0.0f, 4, 2400, 1080, 1, 8, 60, false},
        TierCase{"SlowBlit", 3200, 1440, 60, 8, 2000, 0.002f, 2, 1600, 720, 3, 1, 60, true},
        TierCase{"SimulatedPhoneAt2GHz", 3200, 1440, 60, 8, 2000, 0.0004f, 3, 2400, 1080, 2, 5, 60, false},
        TierCase{"QuickBlit", 3200, 1440, 60, 8, 2000, 0.0f, 3, 2400, 1080, 2, 5, 60, false},
        TierCase{"Budget", 1280, 720, 60, 4, 1500, 0.0f, 1, 1280, 720, 4, 1, 30, true},
        TierCase{"SmallScreen", 960, 540, 60, 8, 3000, 0.0f, 0, 960, 540, 4, 1, 30, true},
        TierCase{"FastFourCores", 2400, 1080, 60, 4, 2600, 0.0f, 3, 2400, 1080, 2, 5, 60, false},
        TierCase{"FastFiveCores", 2400, 1080, 60, 5, 2600, 0.0f, 3, 2400, 1080, 2, 5, 60, false},
        TierCase{"FastSixCores", 2400, 1080, 60, 6, 2600, 0.0f, 4, 2400, 1080, 1, 6, 60, false},
        TierCase{"ThreeCores", 2400, 1080, 60, 3, 3000, 0.0f, 0, 2400, 1080, 4, 1, 30, true},
        TierCase{"Slow30Hz", 2400, 1080, 30, 8, 2800, 0.0f, 4, 2400, 1080, 1, 8, 40, false}),
    [](const ::testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

class PerformanceResolutionTest : public testsupport::WorldTest {};

TEST_F(PerformanceResolutionTest, TheCapIsAppliedOnceAndOnlyWhenSmaller) {
  auto device = std::make_shared<FakeDevice>();
  device->screen = engine::Resolution{3200, 1440, 60};
  device->mhz = 2000;
  device->blit = 0.002f;
  Vosk::Performance capped(device);
  capped.SetQuality();
  capped.SetResolution();
  capped.SetResolution();
  auto calls = engine::Screen::SetResolutionCalls();
  // Two SetResolution calls leave one engine call: the second finds the cap already applied.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].width, 1600);
  EXPECT_EQ(calls[0].height, 720);

  device->screen = engine::Resolution{2400, 1080, 60};
  device->mhz = 2800;
  Vosk::Performance unchanged(device);
  unchanged.SetQuality();
  unchanged.SetResolution();
  // The count still includes the call made by the first object, so staying at one means that this
  // one made none.
  EXPECT_EQ(engine::Screen::SetResolutionCalls().size(), 1u);
}

}  // namespace
}  // namespace vosktest
