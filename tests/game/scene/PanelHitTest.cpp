// Every bundled panel, laid out on a layer canvas as the UI system makes it (overlay, scaled with
// the screen against the standard resolution, expanding), at the standard screen and at a tall and
// a wide phone: each active button of the panel's template state takes a tap at its centre. The
// event system's raycast there must reach the button or one of its children; a later sibling or an
// overlay of the same panel that lies on top otherwise takes the tap and the button does nothing.
// The panel's own scripts are stripped before it wakes, so the check sees the template as authored.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIPanel.h"
#include "support/WorldTest.h"

namespace panelhit {
namespace {

struct ScreenSize {
  const char* name;
  int width;
  int height;
};
constexpr ScreenSize kScreens[] = {{"standard", 1080, 1920}, {"tall", 1080, 2400}, {"wide", 1440, 1920}};

// Buttons that share their spot with another in the template, because the panel shows one of them
// by its state when it opens, or that lie outside the view until the player gets there. The path
// names a button or the start of the paths of several.
struct Exempt {
  const char* panel;
  const char* button;
  const char* reason;
};
constexpr const char* kOneOfState = "shares its spot with the panel's other state buttons; the panel shows one on open";
constexpr const char* kEndState = "claim, enter and ok share one spot; the end panel shows the one the result calls for";
constexpr Exempt kExempt[] = {
    {"DiyPanel", "DIYDes/cards/", "the decoration cards are filled and shown by the chosen facility"},
    {"EdPassCardPanel", "list/viewport/content/edPassRewardItem/", "the list's item template; the lock strip covers the premium row until the card is bought"},
    {"FlashScreen", "AgeNotice/PauseBtn", "the age notice's detail page covers the screen until it is closed"},
    {"GPDownloadPanel", "content/failedView/", "the failed and the downloading views alternate"},
    {"FloorUnlockHintPanel", "content/Content_", "the building-name pop-up of an item lies over the items while open"},
    {"JigsawPuzzleEndPanel", "content/", kEndState},
    {"LeaderboardEndPanel", "content/", kEndState},
    {"MergeEndPanel", "content/", kEndState},
    {"OpenGridEndPanel", "content/", kEndState},
    {"PuzzleMatchEndPanel", "content/", kEndState},
    {"LobbyMgrUpgradePanel", "content/", kOneOfState},
    {"MergeAutoPanel", "content/staffCon/", "the full-level tip replaces the staff slots"},
    {"MergeNotEnoughPanel", "content/ItemContent/", "the advert, pay and assured cards are laid out by the offers that run"},
    {"MissionPanel", "content/chapterAnimaCon/", "the chapter reward and the daily chapter reward alternate"},
    {"NotEnoughRoleShredPanel", "content/entries/", "the activity and the daily entries are laid out by the ones that run"},
    {"OfflineRewardPanel", "mainCon/detail/", "the assistant's and the no-assistant's rows alternate"},
    {"OpenTreasurePanel", "root/", kOneOfState},
    {"SpecialSceneryPanel", "photoBtn", "the confirm button replaces the photo button after the shot"},
    {"ModifierPanel", "content/scrollViewMask/pageSliderContent/page2/", "the debug tool's second page lies beside the view until paged to"},
};

std::string PathOf(const engine::Transform* t, const engine::Transform* root) {
  std::string path = t->gameObject()->name();
  for (const engine::Transform* p = t->parent(); p && p != root; p = p->parent()) path = p->gameObject()->name() + "/" + path;
  return path;
}

bool IsExempt(const std::string& panel, const std::string& button) {
  return std::any_of(std::begin(kExempt), std::end(kExempt),
                     [&](const Exempt& e) { return panel == e.panel && button.rfind(e.button, 0) == 0; });
}

class PanelHitTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }

  // A layer canvas as the UI system creates it, inactive until the panel is in place.
  static engine::GameObject* LayerCanvas() {
    auto* go = engine::GameObject::Create("Canvas");
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetReferencePixelsPerUnit(100.0f);
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
  }

  // Removes every behaviour that is not the engine's UI, so that only the template's layout and
  // graphics wake.
  static void StripScripts(engine::GameObject* root) {
    std::vector<engine::MonoBehaviour*> scripts;
    for (auto* b : root->GetComponentsInChildren<engine::MonoBehaviour>(true)) {
      if (dynamic_cast<engine::UIBehaviour*>(b)) continue;
      const std::string type = typeid(*b).name();
      if (type.rfind("N6engine", 0) == 0) continue;
      scripts.push_back(b);
    }
    for (auto* b : scripts) engine::Component::DestroyImmediate(b);
  }

  // The buttons of `root` that are active and whose centre the raycast does not bring to them,
  // each with what takes the tap instead.
  static std::vector<std::string> Covered(engine::GameObject* root, const std::string& panel) {
    std::vector<std::string> faults;
    std::array<engine::Vector3, 4> whole;
    dynamic_cast<engine::RectTransform*>(root->transform())->GetWorldCorners(whole);
    for (auto* button : root->GetComponentsInChildren<engine::Button>(false)) {
      if (!button->isActiveAndEnabled()) continue;
      auto* rect = dynamic_cast<engine::RectTransform*>(button->transform());
      if (!rect) continue;
      const std::string path = PathOf(button->transform(), root->transform());
      if (IsExempt(panel, path)) continue;
      std::array<engine::Vector3, 4> corners;
      rect->GetWorldCorners(corners);
      // A backdrop that closes the panel takes the taps around the content, not at its centre.
      if (corners[0].x <= whole[0].x + 1 && corners[0].y <= whole[0].y + 1 && corners[2].x >= whole[2].x - 1 &&
          corners[2].y >= whole[2].y - 1) {
        continue;
      }
      const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
      const auto hits = engine::EventSystem::current()->RaycastAll(centre);
      if (!hits.empty() && hits.front().gameObject->transform()->IsChildOf(button->transform())) continue;
      faults.push_back(path + " <- " +
                       (hits.empty() ? std::string("nothing") : PathOf(hits.front().gameObject->transform(), root->transform())));
    }
    return faults;
  }

  // Lays `original` out on a fresh layer canvas of a screen; null when it is not a panel.
  static engine::GameObject* Lay(const engine::Template& original, const ScreenSize& screen) {
    engine::Screen::SetDevice(screen.width, screen.height, 440.0f);
    auto* canvas = LayerCanvas();
    engine::GameObject* instance = original.Instantiate(canvas->transform());
    if (!instance || !instance->GetComponent<Vosk::UIPanel>()) {
      engine::Component::DestroyImmediate(canvas);
      return nullptr;
    }
    instance->transform()->SetLocalPosition(engine::Vector3::zero);
    instance->transform()->SetLocalScale(engine::Vector3::one);
    StripScripts(instance);
    canvas->SetActive(true);
    // Two frames: layout groups place their children, then nested groups follow their parents.
    engine::Engine::Step(1.0f / 60.0f);
    engine::Engine::Step(1.0f / 60.0f);
    return instance;
  }
};

std::unique_ptr<engine::Template> Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto parsed = engine::Template::Parse(text.str(), error);
  EXPECT_NE(parsed, nullptr) << path << ": " << error;
  return parsed;
}

TEST_F(PanelHitTest, EveryActiveButtonTakesATapAtItsCentre) {
  int panels = 0;
  for (const auto& path : testsupport::BundledTemplateFiles()) {
    auto original = Read(path);
    if (!original) continue;
    const std::string panel = path.stem().string();
    for (const ScreenSize& screen : kScreens) {
      engine::GameObject* instance = Lay(*original, screen);
      if (!instance) break;
      if (&screen == &kScreens[0]) ++panels;
      for (const std::string& fault : Covered(instance, panel)) {
        ADD_FAILURE() << panel << " on the " << screen.name << " screen: " << fault;
      }
      engine::Component::DestroyImmediate(instance->transform()->parent()->gameObject());
    }
  }
  EXPECT_GT(panels, 0) << "no bundled panel template found";
}

// A copy of a panel with an image laid over one of its buttons is caught, on every screen.
TEST_F(PanelHitTest, ACoveringImageIsFound) {
  std::filesystem::path path;
  for (const auto& p : testsupport::BundledTemplateFiles()) {
    if (p.stem() == "SettingPanel") path = p;
  }
  ASSERT_FALSE(path.empty());
  auto original = Read(path);
  ASSERT_NE(original, nullptr);
  for (const ScreenSize& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    engine::GameObject* instance = Lay(*original, screen);
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(Covered(instance, "SettingPanel").empty());
    auto* button = instance->transform()->Find("content/basicCon/basicScrollViewCon/optionBtnsCon/soundBtn");
    ASSERT_NE(button, nullptr);
    auto* cover = engine::GameObject::Create("cover", button->parent());
    auto* rect = cover->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(dynamic_cast<engine::RectTransform*>(button)->anchoredPosition());
    rect->SetSizeDelta({40.0f, 40.0f});
    cover->AddComponent<engine::Image>();
    const auto faults = Covered(instance, "SettingPanel");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0],
              "content/basicCon/basicScrollViewCon/optionBtnsCon/soundBtn <- "
              "content/basicCon/basicScrollViewCon/optionBtnsCon/cover");
    engine::Component::DestroyImmediate(instance->transform()->parent()->gameObject());
  }
}

}  // namespace
}  // namespace panelhit
