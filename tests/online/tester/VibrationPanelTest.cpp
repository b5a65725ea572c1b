// The vibration tuning panel on its bundled template: the defaults it shows without a record, a
// toggle that recolours the labels and saves at once, and the texts taken when it hides (a
// duration that is not a whole number keeps the old one).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/utils/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/ColorUtility.h"
#include "engine/templates/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/tester/VibrationData.h"
#include "online/tester/VibrationExecutor.h"
#include "online/tester/VibrationPanel.h"
#include "support/BundledTemplate.h"
#include "support/WorldTest.h"
#include "ui/building/ScaleToggle.h"

namespace Marovia {
namespace {

// Drives the real panel from its template, with a real executor and storage in a small scope but
// no panel manager. Boot wires these together, Open shows the panel and lets time pass, and the
// tests then act on its toggles and inputs. Results are read in two places: the executor's record
// for what the panel has taken over, and the storage for what has been saved.
class VibrationPanelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Boot();
  }
  void TearDown() override {
    Shutdown();
    WorldTest::TearDown();
  }
  void Boot() {
    executor = std::make_shared<VibrationExecutor>();
    storage = std::make_shared<Vosk::StorageSystem>();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [this](vosktest::RootScope& s) {
      s.Register(storage).As<Vosk::ISystem, Vosk::IFixedUpdate>();
      s.Register(executor).As<Vosk::IExecutor>();
    });
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/VibrationPanel.prefab");
    // A failure here returns from Boot alone, leaving root and panel null; the test body is then
    // skipped, but TearDown still runs.
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    panel = root->GetComponent<VibrationPanel>();
    ASSERT_TRUE(panel);
    // The scope and the executor are assigned by hand, and UpdatePanel comes last so that it finds
    // both in place.
    panel->ThisScope = scope.get();
    panel->Executor = executor.get();
    panel->UpdatePanel();
  }
  // The panel is destroyed and one step taken before the scope is disposed, so it does not outlive
  // the services it uses. The null checks cover a Boot that stopped halfway.
  void Shutdown() {
    if (root) engine::Destroy(root);
    root = nullptr;
    engine::Engine::Step(0.05f);
    if (scope) scope->Dispose();
    scope.reset();
  }
  void Open() {
    panel->Show({});
    // Twenty steps of 0.05 let one second of engine time pass before a test looks at the panel.
    for (int i = 0; i < 20; ++i) engine::Engine::Step(0.05f);
  }
  std::string Input(engine::Ref<engine::InputField>& input) const { return input ? input->text() : "<none>"; }
  engine::Color LabelColor(int32_t kind) const {
    // Toggles are indexed by the numeric value of VibrationType, so their order in the template
    // has to follow the enum.
    auto* label = panel->toggles[kind]->GetComponentInChildren<engine::Text>();
    return label ? label->color() : engine::Color();
  }
  static engine::Color Hex(const char* hex) {
    engine::Color c;
    engine::ColorUtility::TryParseHtmlString(std::string("#") + hex, c);
    return c;
  }
  // Reads from the storage and not from the executor, so it shows what was really saved. The
  // result is dereferenced unchecked: call it only after something has been stored.
  VibrationData Stored() {
    return *Utils::ReadDataByVer<std::shared_ptr<VibrationData>>(*storage, VibrationData::SaveKey);
  }

  std::shared_ptr<VibrationExecutor> executor;
  std::shared_ptr<Vosk::StorageSystem> storage;
  std::shared_ptr<vosktest::RootScope> scope;
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  VibrationPanel* panel = nullptr;
};

TEST_F(VibrationPanelTest, WithoutARecordThePanelShowsTheDefaultsWithThePatternChosen) {
  Open();
  EXPECT_EQ(Input(panel->customInput), "400");
  EXPECT_EQ(Input(panel->patternInput), "0, 50, 50, 50");
  EXPECT_EQ(Input(panel->coinAnimInput), "20, 1, 5, 9");
  const auto pattern = static_cast<int32_t>(VibrationType::Pattern);
  EXPECT_TRUE(panel->toggles[pattern]->isOn());
  EXPECT_EQ(LabelColor(pattern), Hex(VibrationPanel::ToggleOnTextColor));
  // Toggle 0 stands for those not chosen, showing that the off colour is applied as well.
  EXPECT_EQ(LabelColor(0), Hex(VibrationPanel::ToggleOffTextColor));
}

TEST_F(VibrationPanelTest, ChoosingAToggleRecoloursTheLabelsAndSavesAtOnce) {
  Open();
  const auto heavy = static_cast<int32_t>(VibrationType::Heavy);
  // Only the new toggle is set. The Pattern label must lose its highlight by itself, as just one
  // choice can be on.
  panel->toggles[heavy]->SetIsOn(true);
  EXPECT_EQ(LabelColor(heavy), Hex(VibrationPanel::ToggleOnTextColor));
  EXPECT_EQ(LabelColor(static_cast<int32_t>(VibrationType::Pattern)), Hex(VibrationPanel::ToggleOffTextColor));
  EXPECT_EQ(Stored().VibrationType, VibrationType::Heavy) << "saved before the panel closes";
}

TEST_F(VibrationPanelTest, HidingTakesTheTextsAndKeepsADurationThatIsNotAWholeNumber) {
  Open();
  // 12.5 is neither rounded nor cut to 12: the old 400 stays. The two other texts are still taken
  // in the same hide, so one bad field does not block the rest.
  panel->customInput->SetText("12.5");
  panel->patternInput->SetText("0, 20");
  panel->coinAnimInput->SetText("3 , 4");
  panel->OnHide();
  EXPECT_EQ(executor->VibrationData().Custom, 400);
  EXPECT_EQ(executor->VibrationData().Pattern, "0, 20");
  EXPECT_EQ(executor->VibrationData().CoinAnimParam(), (std::vector<int32_t>{3, 4}));
  // Hiding again with a whole number shows that the duration is taken when it can be read, so the
  // 400 above was a refusal and not a field that is ignored.
  panel->customInput->SetText("250");
  panel->OnHide();
  EXPECT_EQ(executor->VibrationData().Custom, 250);
}

}  // namespace
}  // namespace Marovia
