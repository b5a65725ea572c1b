/*
 * Checks how a template, an object tree written as JSON, is parsed, instantiated and bound. Parse
 * refuses a malformed structure as a whole; Instantiate builds the tree, hands the fields to the
 * reader of each known component type, binds references by path and then lets the callbacks run.
 * The helper components store what they read, and Mover also writes its callbacks to the journal
 * behind g_journal, so the tests can compare values and order. A world reset drops readers
 * registered at run time, so SetUp registers them for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateBinding.h"
#include "engine/templates/TemplateRegistry.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Points at the running fixture's journal, as a component has no other link to the fixture. It is
// null between tests, so Note checks it before writing.
std::vector<std::string>* g_journal = nullptr;

// Reads fields of each kind and records its callbacks, with what it knew at Awake.
class Mover : public MonoBehaviour {
 public:
  float speed = 1.0f;
  int32_t lanes = 0;
  bool loop = false;
  std::string label = "none";
  Vector3 offset;
  Color tint = Color(1, 1, 1, 1);
  Ref<Transform> target;
  Ref<GameObject> marker;
  std::vector<Ref<Mover>> peers;
  Transform* early = nullptr;
  bool targetAtAwake = false;

  // Passing the member's present value as the fallback keeps the default when a field is absent or
  // of the wrong kind. GetTransform gives its result at once, while Reference and ReferenceList
  // take the member itself and may fill it after this returns. Code that needs those targets
  // belongs in Awake or later.
  void ReadFields(const ComponentFields& f) {
    speed = f.GetFloat("Speed", speed);
    lanes = f.GetInt("Lanes", lanes);
    loop = f.GetBool("Loop", loop);
    label = f.GetString("Label", label);
    offset = f.GetVector3("Offset", offset);
    tint = f.GetColor("Tint", tint);
    early = f.GetTransform("Early");
    f.Reference("Target", target);
    f.Reference("Marker", marker);
    f.ReferenceList("Peers", peers);
  }
  void Awake() override {
    targetAtAwake = static_cast<bool>(target);
    Note("Awake");
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }

 private:
  void Note(const std::string& what) {
    if (g_journal) g_journal->push_back(gameObject()->name() + "." + what);
  }
};

// Declared once for the program: present in every world.
class Beacon : public MonoBehaviour {};
ENGINE_TEMPLATE_COMPONENT(Beacon, "Beacon");

class Tinted : public MonoBehaviour {
 public:
  // Shared ownership lets the sprite value live on in the instance after the template and its
  // atlas are released.
  std::shared_ptr<Sprite> sprite;
  Color color;
  void ReadFields(const ComponentFields& f) {
    sprite = f.GetSprite("sprite");
    color = f.GetColor("color");
  }
};

class TemplateTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Debug::SetEcho(false);
    Application::SetAssetsPath(Fixture("assets").generic_string());
    g_journal = &journal;
    TemplateRegistry::RegisterComponent<Mover>("Mover");
    TemplateRegistry::RegisterComponent<Tinted>("Tinted");
  }
  void TearDown() override {
    // Cleared before the base class tears down, so a callback raised during that writes nothing.
    g_journal = nullptr;
    WorldTest::TearDown();
  }
  // Uses EXPECT_TRUE because ASSERT_TRUE needs a function that returns void. On a parse error the
  // test is marked failed with the message and the caller gets null.
  static std::unique_ptr<Template> Make(const std::string& text) {
    std::string error;
    auto t = Template::Parse(text, error);
    EXPECT_TRUE(t) << error;
    return t;
  }
  std::vector<std::string> journal;
};

// Paths start below the root, and "." is the root itself. The last two digits of the tint are its
// alpha: 80 in hex is 128, which is read as 128 / 255. Hold is inactive, so it shows what still
// works on a sleeping object: it can be found by path and referenced, but gets no callbacks.
const char* kShip = R"({
  "name": "Ship", "tag": "Player", "layer": 5,
  "transform": {"localPosition": [1, 2, 3], "localEulerAngles": [0, 0, 90], "localScale": [2, 2, 2]},
  "components": [{"type": "Mover", "Speed": 2.5, "Lanes": 3, "Loop": true, "Label": "main",
                  "Offset": [0, 1, 0], "Tint": "#FF000080", "Target": "Deck/Bow", "Marker": ".",
                  "Early": "Deck", "Peers": ["Deck/Bow", "Hold"]}],
  "children": [
    {"name": "Deck", "children": [{"name": "Bow", "components": [{"type": "Mover"}]}]},
    {"name": "Hold", "active": false, "components": [{"type": "Mover"}]}
  ]
})";

TEST_F(TemplateTest, InstantiateBuildsTheNamedTreeWithItsFields) {
  auto t = Make(kShip);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name(), "Ship");
  GameObject* parent = GameObject::Create("Sea");
  // Adds "(Clone)" to the root's name, which InstantiateNamed below leaves off. The children keep
  // their names, so the same paths work in both trees.
  GameObject* ship = t->Instantiate(parent->transform());
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->name(), "Ship(Clone)");
  EXPECT_EQ(ship->transform()->parent(), parent->transform());
  EXPECT_EQ(ship->tag(), "Player");
  EXPECT_EQ(ship->layer(), 5);
  EXPECT_EQ(ship->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(ship->transform()->localEulerAngles(), Vector3(0, 0, 90));
  EXPECT_EQ(ship->transform()->localScale(), Vector3(2, 2, 2));

  GameObject* bow = TryBind<GameObject>(ship, "Deck/Bow");
  GameObject* hold = TryBind<GameObject>(ship, "Hold");
  ASSERT_TRUE(bow && hold);
  EXPECT_TRUE(bow->activeInHierarchy());
  EXPECT_FALSE(hold->activeSelf());

  Mover* m = ship->GetComponent<Mover>();
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->speed, 2.5f);
  EXPECT_EQ(m->lanes, 3);
  EXPECT_TRUE(m->loop);
  EXPECT_EQ(m->label, "main");
  EXPECT_EQ(m->offset, Vector3(0, 1, 0));
  EXPECT_EQ(m->tint, Color(1, 0, 0, 128.0f / 255.0f));
  // References by path, including to objects and components built after this one.
  EXPECT_EQ(m->target.Get(), bow->transform());
  EXPECT_EQ(m->marker.Get(), ship);
  EXPECT_EQ(m->early, TryBind<Transform>(ship, "Deck"));
  ASSERT_EQ(m->peers.size(), 2u);
  // The peers keep the order of the list, and Hold's component is found although its object is
  // inactive.
  EXPECT_EQ(m->peers[0].Get(), bow->GetComponent<Mover>());
  EXPECT_EQ(m->peers[1].Get(), hold->GetComponent<Mover>());
  // Fields left out keep the component's own defaults.
  EXPECT_FLOAT_EQ(bow->GetComponent<Mover>()->speed, 1.0f);

  // The template is data: a second instance is a separate tree.
  GameObject* again = t->InstantiateNamed();
  EXPECT_EQ(again->name(), "Ship");
  // Paths are resolved inside the new tree, so the second ship's target is its own Bow.
  EXPECT_NE(again->GetComponent<Mover>()->target.Get(), m->target.Get());
}

TEST_F(TemplateTest, CallbacksRunOnceTheWholeTreeIsReady) {
  auto t = Make(kShip);
  // Wakes the tree before it returns. An object gets both Awake and OnEnable before its child has
  // a turn, and Hold, being inactive, appears neither here nor at Start.
  GameObject* ship = t->Instantiate();
  Mover* m = ship->GetComponent<Mover>();
  EXPECT_TRUE(m->targetAtAwake);  // references are bound before Awake
  // Awake and OnEnable for the active objects only, parents first; Start waits for the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"Ship(Clone).Awake", "Ship(Clone).OnEnable", "Bow.Awake",
                                               "Bow.OnEnable"}));
  journal.clear();
  Engine::Step(kFrame);
  EXPECT_EQ(journal, (std::vector<std::string>{"Ship(Clone).Start", "Bow.Start"}));
}

TEST_F(TemplateTest, InactiveRootAndDisabledComponentsStayQuiet) {
  auto t = Make(R"({"name": "Off", "active": false, "components": [{"type": "Mover"}],
                    "children": [{"name": "On", "components": [{"type": "Mover", "enabled": false}]}]})");
  GameObject* off = t->Instantiate();
  EXPECT_FALSE(off->activeSelf());
  EXPECT_TRUE(journal.empty());
  // On is active itself but sleeps under the inactive root. This call wakes both at once, with no
  // frame stepped.
  off->SetActive(true);
  // The disabled behaviour wakes but is not enabled.
  EXPECT_EQ(journal, (std::vector<std::string>{"Off(Clone).Awake", "Off(Clone).OnEnable", "On.Awake"}));
  EXPECT_FALSE(TryBind<Mover>(off, "On")->enabled());
}

TEST_F(TemplateTest, UnknownTypesAndBadFieldsWarnAndGoOn) {
  // Started before Make, so warnings from parsing and from instantiating are both caught.
  LogCapture log;
  // These values are valid JSON of the wrong kind: text for a number, 2.5 for an integer, 1 for a
  // bool, two numbers where three are needed, an unknown colour name and a number for a path.
  // "Target" is well formed but names no object, so it gives the path warning checked last. The
  // transform block can name a component type too, and an unknown one there also just warns.
  auto t = Make(R"({"name": "Odd", "components": [
      {"type": "Teleporter", "Range": 4},
      {"type": "Mover", "Speed": "fast", "Lanes": 2.5, "Loop": 1, "Offset": [1, 2], "Tint": "blurple",
       "Target": "Nowhere", "Marker": 7, "Peers": ["Odd", "Nowhere"]}],
      "transform": {"type": "Hologram"}})");
  GameObject* odd = t->Instantiate();
  ASSERT_NE(odd, nullptr);
  EXPECT_TRUE(log.Contains("unknown component type 'Teleporter' on the root is skipped", LogType::Warning));
  EXPECT_TRUE(log.Contains("unknown component type 'Hologram'", LogType::Warning));
  Mover* m = odd->GetComponent<Mover>();
  ASSERT_NE(m, nullptr);
  // Every bad field keeps its default, each with a warning naming it.
  EXPECT_FLOAT_EQ(m->speed, 1.0f);
  EXPECT_EQ(m->lanes, 0);
  EXPECT_FALSE(m->loop);
  EXPECT_EQ(m->offset, Vector3());
  EXPECT_EQ(m->tint, Color(1, 1, 1, 1));
  EXPECT_FALSE(m->target);
  EXPECT_FALSE(m->marker);
  EXPECT_TRUE(m->peers.empty());  // "Odd" is no path below the root, "Nowhere" names nothing
  for (const char* field : {"'Speed'", "'Lanes'", "'Loop'", "'Offset'", "'Tint'", "'Marker'"}) {
    EXPECT_TRUE(log.Contains(std::string("field ") + field, LogType::Warning)) << field;
  }
  EXPECT_TRUE(log.Contains("no object at the path 'Nowhere'", LogType::Warning));
}

TEST_F(TemplateTest, BrokenTemplatesAreRefusedWhole) {
  // error is a piece of the expected message, so the words around it may differ.
  struct Case {
    std::string text;
    std::string error;
  };
  // Faults of structure refuse the whole template, while a bad component field warns and goes on.
  // The name rules keep paths clear: a '/' inside a name would read as two steps, and two children
  // named 'C' could not be told apart. Messages name a nested object by a path that includes the
  // root, as in 'A/B'. "localPosition" belongs inside "transform", so beside it the member is
  // unknown.
  const std::vector<Case> cases = {
      {R"({"name": "A", )", "not valid JSON"},
      {R"({"active": true})", "needs a \"name\""},
      {R"({"name": "A/B"})", "holds no '/'"},
      {R"({"name": "A", "children": [{"name": "C"}, {"name": "C"}]})", "two children are named 'C'"},
      {R"({"name": "A", "components": [{"Speed": 1}]})", "needs a \"type\""},
      {R"({"name": "A", "components": {"type": "Mover"}})", "\"components\" must be a list"},
      {R"({"name": "A", "children": [{"name": "B", "active": "yes"}]})", "'A/B': \"active\" must be true or false"},
      {R"({"name": "A", "components": [{"type": "Mover", "enabled": 0}]})", "\"enabled\""},
      {R"({"name": "A", "children": [{"name": "B", "localPosition": [1, 2, 0]}]})",
       "'A/B': unknown member \"localPosition\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(Template::Parse(c.text, error), nullptr);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(TemplateTest, ReaderRegistry) {
  EXPECT_TRUE(TemplateRegistry::HasReader("Transform"));
  EXPECT_TRUE(TemplateRegistry::HasReader("Beacon"));  // declared with the macro
  int calls = 0;
  // The reader sees its fields without "type", so Names() holds just "By". It captures calls by
  // reference; the second registration under the same name replaces it before calls goes out of
  // scope.
  TemplateRegistry::RegisterReader("Counter", [&](GameObject& go, const ComponentFields& f) -> Component* {
    calls += f.GetInt("By", 1);
    EXPECT_EQ(f.typeName(), "Counter");
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"By"}));
    return go.AddComponent<Beacon>();
  });
  auto t = Make(R"({"name": "R", "components": [{"type": "Counter", "By": 2}, {"type": "Beacon"}]})");
  GameObject* r = t->Instantiate();
  EXPECT_EQ(calls, 2);
  // One Beacon was added by the Counter reader, the other by the entry of type Beacon.
  EXPECT_EQ(r->GetComponents<Beacon>().size(), 2u);

  // A reader that throws loses only its own component.
  TemplateRegistry::RegisterReader("Counter", [](GameObject&, const ComponentFields&) -> Component* {
    throw std::runtime_error("bad counter");
  });
  LogCapture log;
  GameObject* r2 = t->Instantiate();
  EXPECT_TRUE(log.Contains("reading Counter on the root failed: bad counter", LogType::Error));
  EXPECT_EQ(r2->GetComponents<Beacon>().size(), 1u);
}

TEST_F(TemplateTest, RunTimeReadersGoWithTheWorldDeclaredOnesStay) {
  EXPECT_TRUE(TemplateRegistry::HasReader("Mover"));
  // Takes away what SetUp registered, so a test that resets the world has to register Mover again
  // before it can instantiate one.
  testsupport::ResetWorld();
  EXPECT_FALSE(TemplateRegistry::HasReader("Mover"));
  EXPECT_TRUE(TemplateRegistry::HasReader("Beacon"));
  EXPECT_TRUE(TemplateRegistry::HasReader("Transform"));
}

TEST_F(TemplateTest, BindByPath) {
  auto t = Make(kShip);
  GameObject* ship = t->Instantiate();
  // The search starts from an object or from a component on it, and an empty path means the
  // starting object itself.
  EXPECT_EQ(Bind<Mover>(ship, "Deck/Bow"), TryBind<GameObject>(ship, "Deck/Bow")->GetComponent<Mover>());
  EXPECT_EQ(Bind<Mover>(ship->GetComponent<Mover>(), ""), ship->GetComponent<Mover>());
  EXPECT_EQ(Bind<Transform>(ship, "Hold"), TryBind<GameObject>(ship, "Hold")->transform());  // inactive too

  LogCapture log;
  // Deck exists but carries no Mover, while Stern does not exist; both give null, with different
  // warnings.
  EXPECT_EQ(Bind<Mover>(ship, "Deck"), nullptr);
  EXPECT_TRUE(log.Contains("Bind 'Deck' under 'Ship(Clone)': the object has no", LogType::Warning));
  EXPECT_EQ(Bind<GameObject>(ship, "Deck/Stern"), nullptr);
  EXPECT_TRUE(log.Contains("Bind 'Deck/Stern' under 'Ship(Clone)': no such object", LogType::Warning));
  // Starts an empty capture, as the warnings from Bind would otherwise break the check that
  // TryBind logs nothing.
  log = LogCapture();
  EXPECT_EQ(TryBind<Mover>(ship, "Deck/Stern"), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TemplateTest, StoreTemplatesKeepTheirSpritesLoaded) {
  auto h = Addressables::LoadAssetAsync<Template>("Prefabs/Panel.prefab");
  Ref<Template> panel = h.WaitForCompletion();
  ASSERT_TRUE(panel);
  GameObject* go = Instantiate(panel);
  ASSERT_NE(go, nullptr);
  Tinted* tinted = go->GetComponent<Tinted>();
  ASSERT_NE(tinted, nullptr);
  ASSERT_TRUE(tinted->sprite);
  EXPECT_EQ(tinted->sprite->name, "Frame");
  EXPECT_EQ(tinted->sprite->border, Vector4(8, 8, 8, 8));
  EXPECT_EQ(tinted->color, Color(1, 0, 0, 128.0f / 255.0f));
  EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 0));
  EXPECT_FALSE(TryBind<GameObject>(go, "Hidden")->activeSelf());
  EXPECT_NE(TryBind<GameObject>(go, "Content/Title"), nullptr);

  // The atlas is held once, however many instances use it, until the template goes.
  Instantiate(panel);
  // Two instances are alive here and the count is still 1, so the hold belongs to the template and
  // not to its instances.
  EXPECT_EQ(Addressables::ReferenceCount("Atlas/Icons.spriteatlas"), 1);
  // Gives back the template, and the atlas with it: panel then reads as null and the loaded count
  // falls to 0, although neither instance was destroyed.
  Addressables::Release(h);
  EXPECT_FALSE(panel);
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0u);
  EXPECT_TRUE(tinted->sprite);  // the instance keeps its sprite value
}

TEST_F(TemplateTest, TemplatesFromBuiltInResources) {
  Ref<Template> t = Template::FromResources("UIPanels/ResPanel");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name(), "ResPanel");
  GameObject* go = Instantiate(t);
  EXPECT_NE(Bind<Transform>(go, "Button"), nullptr);
  // An unknown path gives an empty Ref, so callers test the result before using it.
  EXPECT_FALSE(Template::FromResources("UIPanels/Nope"));
  LogCapture log;
  // The cast picks the template overload, since a bare nullptr does not say which Instantiate is
  // meant. A null template is logged as an error and gives null back.
  EXPECT_EQ(Instantiate(static_cast<Template*>(nullptr)), nullptr);
  EXPECT_TRUE(log.Contains("instantiate is null", LogType::Error));
}

}  // namespace
}  // namespace engine
