/*
 * Checks the loading panel's life during a loading pass: it appears with the first progress value,
 * follows the loader and goes away at the end of the pass. The fixture puts the executor into a
 * child scope beside the resource loader; the tests then either run a real pass frame by frame or
 * feed it progress values directly.
 */
#include <gtest/gtest.h>

#include "engine/resources/TextAsset.h"
#include "framework/loading/LoadingExecutor.h"
#include "framework/ui/UiFixture.h"

namespace vosktest {
namespace {

// Stands in for the real panel and records each bar value and the failure text.
class TestLoadingPanel : public Vosk::UI::LoadingPanel {
 public:
  std::vector<float> bar;
  void SetProcess(float value) override { bar.push_back(value); }
  void ShowFailure(const std::string& text) override { failure = text; }
  std::string failure;
};

class LoadingExecutorTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // The executor makes its panel from a template, so the component must be known before a pass
    // begins.
    engine::TemplateRegistry::RegisterComponent<TestLoadingPanel>("TestLoadingPanel");
    BuildMain();
    BuildChild([this](MidScope& s) {
      loading = std::make_shared<Vosk::LoadingExecutor>();
      s.Register(loading).As<Vosk::IExecutor>();
    });
  }
  // Null before the panel has arrived and after it is hidden, so tests check it before use.
  TestLoadingPanel* Panel() const { return dynamic_cast<TestLoadingPanel*>(loading->GetPanel()); }
  std::shared_ptr<Vosk::LoadingExecutor> loading;
};

TEST_F(LoadingExecutorTest, FollowsTheLoaderAndEndsOnlyAtTheEndOfThePass) {
  int finished = 0;
  res->AddLoadedCall([&finished] { ++finished; });
  res->LoadAssetAsync<engine::TextAsset>("Data/A.json");
  res->LoadAssetAsync<engine::TextAsset>("Data/B.json");
  res->Loading();
  // The panel's template arrives a few frames after the first progress value.
  for (int i = 0; i < 60 && resSystem->IsLoading(); ++i) {
    Frames(1);
    if (Panel()) {
      EXPECT_TRUE(Panel()->gameObject()->activeInHierarchy());
    }
  }
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(finished, 0);  // the bar is still running to its end
  Frames(20);              // 0.2 s of bar
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(loading->GetPanel(), nullptr);
}

// The loader's 0 to 1 fills the first 0.9 of the bar: 0.5 gives 0.45, and 1.5 is held at 1 and
// gives 0.9.
TEST_F(LoadingExecutorTest, ValuesMapOntoTheBarAndANegativeOneHidesThePanel) {
  loading->LoadingProcess(0.0f);
  Frames(5);
  ASSERT_NE(Panel(), nullptr);
  loading->LoadingProcess(0.5f);
  loading->LoadingProcess(1.5f);  // above 1 but not the end of a pass
  EXPECT_FLOAT_EQ(Panel()->bar.back(), 0.9f);
  EXPECT_FLOAT_EQ(Panel()->bar[Panel()->bar.size() - 2], 0.45f);
  EXPECT_TRUE(Panel()->gameObject()->activeInHierarchy());
  loading->LoadingProcess(-1.0f);
  Frames(1);
  EXPECT_EQ(loading->GetPanel(), nullptr);
}

// The failure is raised from the loaded call, when the pass would normally end by hiding the
// panel.
TEST_F(LoadingExecutorTest, AStartThatCannotGoOnKeepsThePanelUpWithItsMessage) {
  res->AddLoadedCall([this] { loading->ShowFailure("The game cannot start."); });
  res->LoadAssetAsync<engine::TextAsset>("Data/A.json");
  res->Loading();
  for (int i = 0; i < 120 && resSystem->IsLoading(); ++i) Frames(1);
  Frames(30);  // past the bar's run to its end
  ASSERT_NE(Panel(), nullptr) << "not hidden at the end of the pass";
  EXPECT_TRUE(Panel()->gameObject()->activeInHierarchy());
  EXPECT_EQ(Panel()->failure, "The game cannot start.");
  // The count is kept to show that later values, even the negative one that normally hides the
  // panel, no longer reach the bar.
  const size_t values = Panel()->bar.size();
  loading->LoadingProcess(0.5f);
  loading->LoadingProcess(-1.0f);
  Frames(2);
  ASSERT_NE(Panel(), nullptr) << "the loader is followed no more";
  EXPECT_EQ(Panel()->bar.size(), values);
}

}  // namespace
}  // namespace vosktest
