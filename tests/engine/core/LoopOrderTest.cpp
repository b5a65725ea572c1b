// The order the frame loop promises, one row per promise: objects in creation order, components
// in the order they were added, Start before the first Update, what joins during a phase runs from
// the next one, what leaves stops at once, and what comes back takes its old place.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Engine;
using engine::GameObject;

// Update declared by a base class only, and LateUpdate declared private: both still run. They
// write to the journal of the row that runs.
Journal* g_journal = nullptr;
class NotesUpdate : public engine::MonoBehaviour {
 public:
  // Uses g_journal without a check, so it must point at a journal before any frame runs.
  void Update() override { g_journal->push_back(gameObject()->name() + ".Update"); }
};
class InheritsUpdate : public NotesUpdate {};
// The list is empty because there is nothing to keep, but it has to be there: Instantiate refuses
// a component that has no list, and the last row copies this one.
ENGINE_COMPONENT_FIELDS(InheritsUpdate, "LoopOrderTest.InheritsUpdate", [](engine::FieldList<InheritsUpdate>&) {});
class PrivateLate : public engine::MonoBehaviour {
 private:
  // Access is checked against the type used for the call, so a virtual call through the base class
  // reaches this private override.
  void LateUpdate() override { g_journal->push_back(gameObject()->name() + ".LateUpdate"); }
};

// What one row works on. The journal belongs to the row, so its entries cannot mix with another
// row's.
struct World {
  Journal journal;
  Probe* Add(GameObject* go, const std::string& label) { return go->AddComponent<Probe>(&journal, label); }
  Probe* Add(const std::string& object, const std::string& label) { return Add(GameObject::Create(object), label); }
  static void Frame() { Engine::Step(0.1f); }
};

struct Row {
  const char* what;
  // Builds the scene, runs what frames it needs and arms the callbacks; the journal is cleared
  // after it, then `frames` frames run.
  std::function<void(World&)> setup;
  // How many frames are recorded after the setup; frames stepped inside the setup do not count.
  int frames;
  // The complete journal of those frames, so an extra entry fails the row just as a missing one
  // does.
  Journal expected;
};

class LoopOrderTest : public testsupport::WorldTest {};

TEST_F(LoopOrderTest, FrameLoopKeepsItsPromisedOrder) {
  const Row rows[] = {
      {"objects run in creation order, components in the order they were added",
       [](World& w) {
         auto* first = GameObject::Create("First");
         auto* second = GameObject::Create("Second");
         w.Add(first, "f1");
         w.Add(second, "s1");
         w.Add(first, "f2");
         World::Frame();
       },
       1,
       {"f1.Update", "f2.Update", "s1.Update", "f1.LateUpdate", "f2.LateUpdate", "s1.LateUpdate"}},
      {"Start runs in the frame after creation, in creation order, before the first Update",
       [](World& w) {
         auto* first = GameObject::Create("First");
         auto* second = GameObject::Create("Second");
         // Added against the order in which the objects were created. Start follows the adding, s
         // then f, while Update and LateUpdate follow the objects, f then s.
         w.Add(second, "s");
         w.Add(first, "f");
       },
       1,
       {"s.Start", "f.Start", "f.Update", "s.Update", "f.LateUpdate", "s.LateUpdate"}},
      {"a component added during Update starts and runs from the next frame",
       [](World& w) {
         // The second recorded frame is needed to see a2 start. In the first it gets Awake and
         // OnEnable at once but no LateUpdate, because its Start has not run yet.
         auto* a = w.Add("A", "a");
         World::Frame();
         a->on["Update"] = [&w, a] {
           a->on.erase("Update");
           w.Add(a->gameObject(), "a2");
         };
       },
       2,
       {"a.Update", "a2.Awake", "a2.OnEnable", "a.LateUpdate", "a2.Start", "a.Update", "a2.Update", "a.LateUpdate",
        "a2.LateUpdate"}},
      {"a behaviour enabled during Update runs from the next phase",
       [](World& w) {
         // Both have started in the setup frame, so b owes no Start when it returns. It comes
         // after a in order but still misses the Update phase under way, and joins at LateUpdate
         // of the same frame.
         auto* a = w.Add("A", "a");
         auto* b = w.Add("B", "b");
         World::Frame();
         b->SetEnabled(false);
         a->on["Update"] = [b] { b->SetEnabled(true); };
       },
       1,
       {"a.Update", "b.OnEnable", "a.LateUpdate", "b.LateUpdate"}},
      {"an object activated during Update runs from the next phase",
       [](World& w) {
         // The same outcome when the whole object is switched and not just the behaviour.
         auto* a = w.Add("A", "a");
         auto* b = w.Add("B", "b");
         World::Frame();
         b->gameObject()->SetActive(false);
         a->on["Update"] = [b] { b->gameObject()->SetActive(true); };
       },
       1,
       {"a.Update", "b.OnEnable", "a.LateUpdate", "b.LateUpdate"}},
      {"a behaviour re-enabled after frames away takes its old place",
       [](World& w) {
         // The middle one of three is taken away for a frame, so rejoining at the end of the line
         // would show as a, c, b.
         w.Add("A", "a");
         auto* b = w.Add("B", "b");
         w.Add("C", "c");
         World::Frame();
         b->SetEnabled(false);
         World::Frame();
         b->SetEnabled(true);
       },
       1,
       {"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
      {"an object shown again after frames hidden takes its old place, its components in order",
       [](World& w) {
         // Child is created between B and C, and k is added between b1 and b2. The expected order
         // keeps b1 and b2 together and puts k after them, so objects come first and the order of
         // adding counts only within one object.
         w.Add("A", "a");
         auto* b = GameObject::Create("B");
         auto* child = GameObject::Create("Child", b->transform());
         w.Add(b, "b1");
         w.Add(child, "k");
         w.Add(b, "b2");
         w.Add("C", "c");
         World::Frame();
         b->SetActive(false);
         World::Frame();
         World::Frame();
         b->SetActive(true);
       },
       1,
       {"a.Update", "b1.Update", "b2.Update", "k.Update", "c.Update", "a.LateUpdate", "b1.LateUpdate",
        "b2.LateUpdate", "k.LateUpdate", "c.LateUpdate"}},
      {"a behaviour of a hidden object waits and starts the frame after its object is shown",
       [](World& w) {
         // Unlike an object that ran before and is shown again, h has never started. It therefore
         // skips LateUpdate of the frame that shows it and begins with Start in the next.
         auto* a = w.Add("A", "a");
         auto* hidden = GameObject::Create("H");
         hidden->SetActive(false);
         w.Add(hidden, "h");
         World::Frame();
         World::Frame();
         a->on["Update"] = [a, hidden] {
           a->on.erase("Update");
           hidden->SetActive(true);
         };
       },
       2,
       {"a.Update", "h.Awake", "h.OnEnable", "a.LateUpdate", "h.Start", "a.Update", "h.Update", "a.LateUpdate",
        "h.LateUpdate"}},
      {"a behaviour disabled by an earlier one of its object is skipped from then on",
       [](World& w) {
         // x2 has not had its turn when it is disabled, so its Update is dropped along with
         // LateUpdate.
         auto* x = GameObject::Create("X");
         auto* x1 = w.Add(x, "x1");
         auto* x2 = w.Add(x, "x2");
         World::Frame();
         x1->on["Update"] = [x2] { x2->SetEnabled(false); };
       },
       1,
       {"x1.Update", "x2.OnDisable", "x1.LateUpdate"}},
      {"an object its own behaviour hides stops its other calls at once",
       [](World& w) {
         // Hiding takes effect inside x1's own Update: both OnDisable entries come before y's
         // turn, x2 gets no Update, and the other object carries on.
         auto* x = GameObject::Create("X");
         auto* x1 = w.Add(x, "x1");
         w.Add(x, "x2");
         w.Add("Y", "y");
         World::Frame();
         x1->on["Update"] = [x] { x->SetActive(false); };
       },
       1,
       {"x1.Update", "x1.OnDisable", "x2.OnDisable", "y.Update", "y.LateUpdate"}},
      {"an object destroyed at once during Update stops its other calls at once",
       [](World& w) {
         // Differs from hiding only in the two OnDestroy entries, which also fall inside x1's
         // Update. Both components are disabled before either is destroyed.
         auto* x = GameObject::Create("X");
         auto* x1 = w.Add(x, "x1");
         w.Add(x, "x2");
         w.Add("Y", "y");
         World::Frame();
         x1->on["Update"] = [x] { engine::DestroyImmediate(x); };
       },
       1,
       {"x1.Update", "x1.OnDisable", "x2.OnDisable", "x1.OnDestroy", "x2.OnDestroy", "y.Update", "y.LateUpdate"}},
      {"an object destroyed during Update finishes the frame, then is disabled and destroyed",
       [](World& w) {
         // The counterpart of the row above: a deferred destroy lets x2 and even LateUpdate run,
         // and the same teardown entries move to the end of the frame.
         auto* x = GameObject::Create("X");
         auto* x1 = w.Add(x, "x1");
         w.Add(x, "x2");
         w.Add("Y", "y");
         World::Frame();
         x1->on["Update"] = [x] { engine::Destroy(x); };
       },
       1,
       {"x1.Update", "x2.Update", "y.Update", "x1.LateUpdate", "x2.LateUpdate", "y.LateUpdate", "x1.OnDisable",
        "x2.OnDisable", "x1.OnDestroy", "x2.OnDestroy"}},
      {"a component destroyed during Update finishes the frame, its neighbours go on",
       [](World& w) {
         // Two frames are recorded: the first shows x2 finishing and being torn down alone, the
         // second that x1 still runs.
         auto* x = GameObject::Create("X");
         auto* x1 = w.Add(x, "x1");
         auto* x2 = w.Add(x, "x2");
         World::Frame();
         x1->on["Update"] = [x1, x2] {
           x1->on.erase("Update");
           engine::Destroy(x2);
         };
       },
       2,
       {"x1.Update", "x2.Update", "x1.LateUpdate", "x2.LateUpdate", "x2.OnDisable", "x2.OnDestroy", "x1.Update",
        "x1.LateUpdate"}},
      {"callbacks declared by a base class or privately run",
       [](World&) {
         // These classes write through g_journal under their object's name, so the row does not
         // need its World argument.
         GameObject::Create("Inherited")->AddComponent<InheritsUpdate>();
         GameObject::Create("Private")->AddComponent<PrivateLate>();
         World::Frame();
       },
       1,
       {"Inherited.Update", "Private.LateUpdate"}},
      {"a copy runs the callbacks of its class",
       [](World&) {
         auto* original = GameObject::Create("O");
         original->AddComponent<InheritsUpdate>();
         // The original is silenced so that it adds no entries. Entries carry the object's name,
         // so the copy gets a name of its own before it is switched on.
         original->SetActive(false);
         GameObject* copy = engine::Instantiate(original);
         copy->SetName("Copy");
         copy->SetActive(true);
       },
       1,
       {"Copy.Update"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears whatever an earlier row or test left, before this row's objects exist.
    testsupport::ResetWorld();
    World w;
    // Has to come before the setup, since some setups already step frames with behaviours that
    // write through this pointer.
    g_journal = &w.journal;
    row.setup(w);
    // Drops the entries of the setup, such as Awake and the first Start, so a row lists only what
    // its recorded frames do.
    w.journal.clear();
    for (int i = 0; i < row.frames; ++i) World::Frame();
    EXPECT_EQ(w.journal, row.expected);
    testsupport::ResetWorld();  // before the journal goes, so OnDestroy writes nowhere freed
  }
}

}  // namespace
}  // namespace enginetest
