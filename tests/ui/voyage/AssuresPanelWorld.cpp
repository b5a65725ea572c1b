/*
 * Gives the recruiting panel tests a running game, one live panel and recorders for what the panel
 * asks other screens to show. SetUp adds the recorders to the service hook, Begin starts a game
 * with two ports marked locked, and Open builds the panel on its first call and shows that same
 * instance again afterwards. Find, ButtonsShown and DrawAndReveal dereference the panel, so Open
 * has to come first. Restart drops panel and game so that a table of cases can go on in one test.
 */
#include "ui/voyage/AssuresPanelWorld.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/voyage/AssuresItem.h"
#include "support/BundledTemplate.h"

namespace recruittest::assures {

RecordingToast::~RecordingToast() = default;
void RecordingToast::Show(const sys::Args& args) { texts.push_back(sys::ArgAt<std::string>(args, 0)); }

std::unique_ptr<engine::Template> LoadTemplate(const std::string& address) {
  return testsupport::BundledTemplate(address);
}

void RunFor(float seconds) {
  // The 1e-4 margin absorbs rounding in the summed t. For 0.1 s the loop steps at about 0, 0.02,
  // 0.04, 0.06 and 0.08 and then stops, so a sum just under 0.1 adds no sixth step.
  for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
}

bool Active(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

AssuresPanelTest::AssuresPanelTest() = default;
AssuresPanelTest::~AssuresPanelTest() = default;

void AssuresPanelTest::SetUp() {
  RecruitTest::SetUp();
  auto base = moreServices;
  // base is a copy taken before the member is overwritten. Calling moreServices from inside the
  // new hook would call itself without end.
  moreServices = [this, base](savetest::SaveScope& s) {
    base(s);
    s.Register<AssuresTipPopUIExecutor>(tip).As<Vosk::IExecutor>();
    s.Register<ToastUIExecutor>(toast).As<Vosk::IExecutor>();
    s.Register<NotEnoughDiamondExecutor>(diamondShortage).As<Vosk::IExecutor>();
    s.Register<AllNotEnoughUIExecutor>(shortage).As<Vosk::IExecutor>();
    s.Register<NewRolePanelExecutor>(newRole).As<Vosk::IExecutor>();
    // guide is read when the hook runs, not here, so a test can still assign it after SetUp.
    if (guide) {
      s.Register<TutorialPanelExecutor>(guide).As<Vosk::IExecutor>();
      s.Register<TutorialManager>(std::make_shared<TutorialManager>()).As<Vosk::IExecutor>();
    }
  };
}
void AssuresPanelTest::TearDown() {
  for (auto& go : roots)
    if (engine::GameObject* live = go.Get()) engine::DestroyImmediate(live);
  RecruitTest::TearDown();
}
void AssuresPanelTest::Begin(int32_t places, bool tutorialDone) {
  StartRecruiting(places, tutorialDone);
  AddPort(PortType::Miami, 1, 10, 3);
  AddPort(PortType::Boston, 1, 10, 7);
  Voyage().UnLockPortDic.Set(PortType::Miami, false);
  Voyage().UnLockPortDic.Set(PortType::Boston, false);
}
AssuresPanel& AssuresPanelTest::Open() {
  if (!panel) {
    if (!tpl) tpl = LoadTemplate("MaroviaCore/Prefabs/UIPanels/AssuresPanel.prefab");
    engine::GameObject* root = tpl->Instantiate();
    roots.emplace_back(root);
    panel = root->GetComponent<AssuresPanel>();
    panel->ThisScope = scope.get();
  }
  panel->Show({});
  engine::Engine::Step(0.02f);  // the panel starts and wires its buttons
  return *panel;
}
engine::GameObject* AssuresPanelTest::Find(const std::string& path) const {
  engine::Transform* t = panel->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}
int32_t AssuresPanelTest::CardsUnder(engine::RectTransform* parent, bool activeOnly) const {
  int32_t n = 0;
  for (int32_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* go = parent->GetChild(i)->gameObject();
    if (go->GetComponent<AssuresItem>() && (!activeOnly || go->activeSelf())) ++n;
  }
  return n;
}
bool AssuresPanelTest::ButtonsShown() const {
  return Active(panel->DiamondAssuresBtn.Get()) && Active(panel->ConfirmBtn.Get()) && Active(panel->AdAssuresBtn.Get());
}
void AssuresPanelTest::DrawAndReveal() {
  panel->NoAssuresBtnOnClick();
  RunFor(6.0f);
}
void AssuresPanelTest::Restart() {
  TearDown();
  // The old pointer leads into a destroyed root, and Open would reuse it if it were not null. The
  // recorders are not reset and keep their earlier entries.
  panel = nullptr;
  guide = nullptr;
  roots.clear();
  SetUp();
}
Calls AssuresPanelTest::Hud(int32_t msg) const {
  Calls out;
  for (const auto& c : calls)
    if (c.rfind("HUD " + std::to_string(msg), 0) == 0) out.push_back(c);
  return out;
}

}  // namespace recruittest::assures
