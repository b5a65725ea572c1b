/*
 * Drives a click-ripple panel with simulated touches and checks how many ripples show, where they
 * sit and what the pointer hits. The panel gets a template object and a pool size of three, and a
 * tap takes a free ripple from that pool. The test's own ripple component stores its completion
 * callback and does not call it, so a ripple stays active until the test ends it by hand.
 */
#include "common/widgets/ClickedWavePanel.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/widgets/IClickedWaveAnima.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/UiFixture.h"

namespace {

// Plays until the test ends it.
class HeldRipple : public engine::MonoBehaviour, public Marovia::IClickedWaveAnima {
 public:
  // Keeps only the latest callback; a second play on the same ripple replaces the first one.
  void PlayAnima(std::function<void()> onComplete) override {
    ++plays;
    done = std::move(onComplete);
  }
  int plays = 0;
  std::function<void()> done;
};
ENGINE_COMPONENT_FIELDS(HeldRipple, "HeldRipple", [](engine::FieldList<HeldRipple>&) {});

class ClickedWavePanelTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto* ripple = engine::GameObject::Create("Wave");
    ripple->AddComponent<engine::RectTransform>();
    ripple->AddComponent<HeldRipple>();
    ripple->SetActive(false);
    auto* rt = Rect("ClickedWavePanel", canvasObject->transform(), {0, 0}, {1000, 2000});
    panel = rt->gameObject()->AddComponent<Marovia::ClickedWavePanel>();
    // The template and size are set before the first frame runs; after that frame the tests expect
    // the pool to hold three ripples.
    panel->WaveObject = ripple;
    panel->PoolSize = 3;
    Frames(1);
  }
  static void Tap(engine::Vector2 at) {
    engine::Input::SimulateTouchDown(at);
    // Press and release each get a frame, otherwise both would fall into the same one.
    Frames(1);
    engine::Input::SimulateTouchUp();
    Frames(1);
  }
  int ActiveRipples() const {
    int n = 0;
    // An empty slot counts as not active, and a true result adds 1.
    for (const auto& slot : panel->poolClass.ObjectPool()) n += slot && slot->activeSelf();
    return n;
  }
  int Plays() const {
    int n = 0;
    for (const auto& slot : panel->poolClass.ObjectPool()) n += slot->GetComponent<HeldRipple>()->plays;
    return n;
  }
  Marovia::ClickedWavePanel* panel = nullptr;
};

TEST_F(ClickedWavePanelTest, FastTapsNeverShowMoreThanThePool) {
  EXPECT_EQ(panel->CanvasMain.Get(), canvasObject);
  ASSERT_EQ(panel->poolClass.ObjectPool().size(), 3u);
  // Four taps meet three slots. The fourth is dropped, not queued, so the number of plays stays at
  // 3.
  for (int i = 0; i < 4; ++i) Tap({100.0f * i, 100.0f});
  EXPECT_EQ(ActiveRipples(), 3);
  EXPECT_EQ(Plays(), 3);

  panel->poolClass.ObjectPool()[0]->GetComponent<HeldRipple>()->done();  // ends: back to the pool
  EXPECT_EQ(ActiveRipples(), 2);
  // The only free slot is the first, so it plays a second time and the total becomes 4.
  Tap({500, 500});
  EXPECT_EQ(ActiveRipples(), 3);
  EXPECT_EQ(Plays(), 4);
  EXPECT_EQ(panel->poolClass.ObjectPool()[0]->GetComponent<HeldRipple>()->plays, 2);
}

TEST_F(ClickedWavePanelTest, RippleSitsUnderTheFingerOnTopOfTheCanvas) {
  Tap({750, 1500});
  engine::GameObject* wave = panel->poolClass.ObjectPool()[0].Get();
  ASSERT_TRUE(wave->activeSelf());
  EXPECT_EQ(wave->transform()->parent(), canvasObject->transform());
  // Siblings are drawn in order, so the last child lies on top of the others.
  EXPECT_EQ(wave->transform()->GetSiblingIndex(), canvasObject->transform()->childCount() - 1);
  // Local positions count from the canvas centre at (500, 1000): 750 - 500 = 250 and 1500 - 1000 =
  // 500.
  EXPECT_NEAR(wave->transform()->localPosition().x, 250.0f, 1e-3);
  EXPECT_NEAR(wave->transform()->localPosition().y, 500.0f, 1e-3);
}

TEST_F(ClickedWavePanelTest, UiHittedAnswersTheImageUnderThePointer) {
  auto* image = Img("Button", canvasObject->transform(), {0, 0}, {200, 200});
  // The image covers 400 to 600 across and 900 to 1100 up, so this touch is at its middle, while
  // the later (50, 50) misses it.
  engine::Input::SimulateTouchDown({500, 1000});
  Frames(1);
  EXPECT_EQ(Marovia::ClickedWavePanel::UiHitted(), image->gameObject());
  engine::Input::SimulateTouchMove({50, 50});
  Frames(1);
  EXPECT_EQ(Marovia::ClickedWavePanel::UiHitted(), nullptr);
}

}  // namespace
