/*
 * Checks what a holder's binding does when the scope it points to is disposed, and when the
 * binding is changed or destroyed first. Scopes are built around a recorder that writes its calls
 * to the shared log, so the log shows where a hook ran relative to the disposal of the scope's
 * objects. A drop counter in the holder and the captured warnings show how often the binding
 * reacted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "framework/scope/ScopeBinding.h"
#include "framework/support/ScopeFixtures.h"

namespace vosktest {
namespace {

// A singleton-shaped holder: a heap object that outlives scopes or dies before them.
struct Holder {
  Vosk::ScopeBinding scope{"Holder"};
  int drops = 0;
  Recorder* cached = nullptr;
};

class ScopeBindingTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
  }
  // One live scope per type: the second of a test is a MidScope.
  template <class S = RootScope>
  std::shared_ptr<S> MakeScope(const std::string& name) {
    return Build<S>(nullptr, name, [this](S& s) { s.Register(std::make_shared<Recorder>(log, "r")).template As<Vosk::ISystem>(); });
  }
  // Counts captured warnings containing the fragment, so a test can tell one report from a
  // repeated one.
  static size_t Warnings(const std::string& fragment) {
    size_t n = 0;
    for (const auto& e : engine::Debug::Captured())
      if (e.type == engine::LogType::Warning && e.condition.find(fragment) != std::string::npos) ++n;
    return n;
  }
  CallLog log;
};

TEST_F(ScopeBindingTest, DisposalDropsOnceBeforeTheScopesObjectsAndLaterCallsWarnOncePerCall) {
  auto scope = MakeScope("Game");
  Holder h;
  h.scope.Bind(scope.get(), [&] {
    ++h.drops;
    // Still whole: the scope's objects are disposed after the hooks.
    EXPECT_EQ(log, (CallLog{"r.SetLifeScope", "r.Init"}));
    h.cached = nullptr;
  });
  h.cached = scope->Get<Recorder>(false);
  EXPECT_FALSE(h.scope.Gone("Tick"));
  EXPECT_EQ(h.scope.Get(), scope.get());

  scope->Dispose();
  EXPECT_EQ(log.back(), "r.Dispose");
  EXPECT_EQ(h.drops, 1);
  EXPECT_EQ(h.cached, nullptr);
  EXPECT_EQ(h.scope.Get(), nullptr);
  EXPECT_FALSE(static_cast<bool>(h.scope));
  scope.reset();  // freed: nothing may reach it now

  // Warnings are kept per call name: the second Tick adds none to the first, while Buy gets its
  // own. Three calls thus leave two warnings.
  EXPECT_TRUE(h.scope.Gone("Tick"));
  EXPECT_TRUE(h.scope.Gone("Tick"));
  EXPECT_TRUE(h.scope.Gone("Buy"));
  EXPECT_EQ(Warnings("Holder.Tick: the scope it was set up with has been disposed"), 1u);
  EXPECT_EQ(Warnings("Holder.Buy:"), 1u);
  EXPECT_EQ(h.drops, 1);
}

TEST_F(ScopeBindingTest, RebindingUnbindingAndDestroyingRemoveTheHook) {
  struct Case {
    const char* what;
    // A plain function pointer, so the cases are lambdas without captures. The holder is passed as
    // a reference to its unique_ptr because one case destroys it.
    void (*after)(std::unique_ptr<Holder>& h, Vosk::ILifeScope* other);
  };
  const Case cases[] = {
      {"rebound to another scope", [](std::unique_ptr<Holder>& h, Vosk::ILifeScope* other) {
         h->scope.Bind(other, [p = h.get()] { ++p->drops; });
       }},
      {"unbound", [](std::unique_ptr<Holder>& h, Vosk::ILifeScope*) { h->scope.Unbind(); }},
      {"bound to null", [](std::unique_ptr<Holder>& h, Vosk::ILifeScope*) { h->scope.Bind(nullptr, nullptr); }},
      {"destroyed first", [](std::unique_ptr<Holder>& h, Vosk::ILifeScope*) { h.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    auto first = MakeScope("First");
    auto other = MakeScope<MidScope>("Other");
    auto h = std::make_unique<Holder>();
    h->scope.Bind(first.get(), [p = h.get()] { ++p->drops; });
    c.after(h, other.get());
    first->Dispose();  // a destroyed holder's hook would touch freed memory here
    // The destroyed holder has nothing left to read. For the others, zero drops shows that the
    // first scope's hook is gone; the rebound one is also not gone, since its new scope is still
    // alive.
    if (h) {
      EXPECT_EQ(h->drops, 0);
      EXPECT_FALSE(h->scope.Gone("Tick"));
    }
    // Comes after the checks because the rebound holder's new hook runs here and raises drops to
    // 1.
    other->Dispose();
  }
}

TEST_F(ScopeBindingTest, NeverBoundIsNotGone) {
  Holder h;
  EXPECT_FALSE(h.scope.Gone("Tick"));
  EXPECT_EQ(h.scope.Get(), nullptr);
  EXPECT_EQ(Warnings("Holder"), 0u);
}

}  // namespace
}  // namespace vosktest
