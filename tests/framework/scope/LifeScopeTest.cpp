/*
 * Follows a scope through registration, build, lookup and disposal, and checks the rules that tie
 * scopes into a tree. Build takes a parent, a name and a callback that registers objects; the
 * recorders among them append to a shared log whose exact order is the main evidence. One live
 * scope per class is allowed, so the three levels use RootScope, MidScope and LeafScope. Singleton
 * detection is checked at compile time.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/VoskException.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "engine/core/GameObject.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/scope/MonoBase.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/TypeHelper.h"
#include "runtime/core/SingletonTrait.h"
#include "runtime/core/StaticState.h"
#include "framework/support/ScopeFixtures.h"

namespace vosktest {
namespace {

using Vosk::PlayerLoopTiming;

class LifeScopeTest : public testsupport::WorldTest {
 protected:
  // Recorders append to this log, so it has to outlive them; as a fixture member it outlasts the
  // scopes that are local to a test.
  CallLog log;
  std::shared_ptr<Recorder> Make(const std::string& tag) { return std::make_shared<Recorder>(log, tag); }
};

TEST_F(LifeScopeTest, BuildRunsInitThenCallbacksThenInitializedInRegistrationOrder) {
  auto scope = Build<RootScope>(nullptr, "Root", [&](RootScope& s) {
    s.Register(Make("a")).AsImplementedInterfaces();
    s.Register(std::make_shared<OtherRecorder>(log, "b")).As<Vosk::ISystem, Vosk::IInitialized>();
    s.RegisterBuildCallback([&] { log.push_back("callback1"); });
    s.RegisterBuildCallback([&] { log.push_back("callback2"); });
  });
  // The phases do not interleave: both objects are bound, then both Init calls run, then the
  // callbacks, then Initialized. Code in Initialized can therefore rely on the systems registered
  // beside it having had their Init.
  EXPECT_EQ(log, (CallLog{"a.SetLifeScope", "b.SetLifeScope", "a.Init", "b.Init", "callback1", "callback2",
                          "a.Initialized", "b.Initialized"}));
  auto* mono = scope->Mono();
  ASSERT_NE(mono, nullptr);
  EXPECT_EQ(mono->ThisScope(), scope.get());
  // The scope files its own engine component under its type, so lookups find it like a registered
  // object.
  EXPECT_EQ(scope->Get<Vosk::LifetimeMonoUtility>(false), mono);
  EXPECT_EQ(mono->name(), "LifetimeScope_Root");
  EXPECT_TRUE(mono->HasRunner());
  EXPECT_EQ(Vosk::LifetimeScopeHelper::GetLifeScopeByType(typeid(RootScope)), scope.get());
}

TEST_F(LifeScopeTest, AsRejectsATypeTheImplementationLacks) {
  std::string message;
  const sys::TypeInfo* invalid = nullptr;
  // Caught by hand, because EXPECT_THROW would not give access to the message and the rejected
  // type.
  try {
    Build<RootScope>(nullptr, "Root", [&](RootScope& s) { s.Register(std::make_shared<Plain>()).As<Vosk::ITick>(); });
  } catch (const Vosk::VoskException& e) {
    message = e.what();
    invalid = e.InvalidType();
  }
  EXPECT_EQ(message, "Test.Plain 中不存在类型 Vosk.ITick");
  // Type descriptors are compared by address, which requires TypeOf to return the same object each
  // time for a given type.
  EXPECT_EQ(invalid, &sys::TypeOf<Vosk::ITick>());
}

TEST_F(LifeScopeTest, TheSameObjectTwiceIsADuplicateKey) {
  auto a = Make("a");
  EXPECT_THROW(Build<RootScope>(nullptr, "Root",
                                [&](RootScope& s) {
                                  s.Register(a);
                                  // Naming an interface does not make this a new entry: the object
                                  // itself is the key, so its second registration is refused. Two
                                  // different objects of one class are accepted, as a later test
                                  // shows.
                                  s.Register<Vosk::ISystem>(a);
                                }),
               std::invalid_argument);
}

// How one registration shape is initialised, bound and looped.
struct ShapeCase {
  const char* name;
  // Performs the registration under test on the scope that is being built.
  std::function<void(RootScope&, std::shared_ptr<Recorder>)> registerIt;
  int inits;
  int updatesPerFrame;
  // Kept apart from setLifeScopeCalled because an object can know its scope without the
  // SetLifeScope hook having run, as the WithoutAs row expects.
  bool bound;
  bool setLifeScopeCalled;
};

class RegistrationShapeTest : public LifeScopeTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RegistrationShapeTest, InitBindAndLoopCounts) {
  const ShapeCase& c = GetParam();
  auto r = Make("r");
  auto scope = Build<RootScope>(nullptr, "Root", [&](RootScope& s) { c.registerIt(s, r); });
  // Runs the Update list directly with a delta of 0, hence "Update(0)"; no engine frame is
  // involved.
  scope->Run(PlayerLoopTiming::Update, 0.0f);
  // Compares whole entries, so "r.Init" does not also count "r.Initialized".
  auto count = [&](const std::string& what) { return std::count(log.begin(), log.end(), "r." + what); };
  EXPECT_EQ(count("Init"), c.inits);
  EXPECT_EQ(count("Update(0)"), c.updatesPerFrame);
  EXPECT_EQ(r->ThisScope() == scope.get(), c.bound);
  EXPECT_EQ(count("SetLifeScope"), c.setLifeScopeCalled ? 1 : 0);
  EXPECT_EQ(scope->Get<Recorder>(false), r.get());
}

// Roles add up in different ways. ISystem and IModel together still give one Init. As followed by
// AsImplementedInterfaces lists the object twice for Update, so it runs twice per frame, while a
// repeat inside a single As counts once. Init runs only where an initialised role is named, so the
// row with IUpdate alone expects 0. The template keyword is needed because r is a generic
// parameter, which makes the result of Register a dependent type.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RegistrationShapeTest,
    ::testing::Values(
        // Resolvable, no Init and no loop calls; a Scope-derived object still learns its scope.
        ShapeCase{"WithoutAs", [](RootScope& s, auto r) { s.Register(r); }, 0, 0, true, false},
        ShapeCase{"TwoRolesInitOnce", [](RootScope& s, auto r) { s.Register(r).template As<Vosk::ISystem, Vosk::IModel>(); }, 1, 0, true, true},
        ShapeCase{"UpdateListedTwice",
                  [](RootScope& s, auto r) { s.Register(r).template As<Vosk::IUpdate>().AsImplementedInterfaces(); }, 1, 2,
                  true, true},
        ShapeCase{"AsSkipsARepeat", [](RootScope& s, auto r) { s.Register(r).template As<Vosk::IUpdate, Vosk::IUpdate>(); }, 0, 1,
                  true, false},
        ShapeCase{"RuntimeTypeList",
                  [](RootScope& s, auto r) {
                    // This overload takes descriptors at run time and is no template, so the call
                    // needs no template keyword.
                    s.Register(r).As({&sys::TypeOf<Vosk::ISystem>(), &sys::TypeOf<Vosk::IUpdate>()});
                  },
                  1, 1, true, true}),
    [](const auto& info) { return std::string(info.param.name); });


TEST_F(LifeScopeTest, TwoObjectsUnderOneTypeAreBothInitialisedButOnlyTheFirstIsDisposed) {
  auto first = Make("first");
  auto second = Make("second");
  auto scope = Build<RootScope>(nullptr, "Root", [&](RootScope& s) {
    s.Register(first).As<Vosk::ISystem>();
    s.Register(second).As<Vosk::ISystem>();
  });
  // Both objects have the same class, and the later registration answers the lookup.
  EXPECT_EQ(scope->Get<Recorder>(), second.get());
  scope->Dispose();
  EXPECT_EQ(log, (CallLog{"first.SetLifeScope", "second.SetLifeScope", "first.Init", "second.Init", "first.Dispose"}));
  // Both stay valid memory: the scope owned them both.
  EXPECT_FALSE(second->IsDisposed());
}

TEST_F(LifeScopeTest, GetResolvesTheExactTypeAndWalksUpOnlyWhenAsked) {
  auto plain = std::make_shared<Plain>();
  auto root = Build<RootScope>(nullptr, "Root", [&](RootScope& s) { s.Register(plain); });
  auto mid = Build<MidScope>(root.get(), "Mid");
  auto leaf = Build<LeafScope>(mid.get(), "Leaf", [&](LeafScope& s) { s.Register(Make("leaf")); });
  EXPECT_EQ(leaf->Get<Plain>(true), plain.get());
  // The same lookup without walking up stops at the leaf, which has no Plain of its own.
  EXPECT_EQ(leaf->Get<Plain>(false), nullptr);
  EXPECT_EQ(mid->Get<Recorder>(true), nullptr);           // children are not searched
  EXPECT_EQ(leaf->Get<Vosk::AbstractSystem>(true), nullptr);  // nor base types
  EXPECT_EQ(leaf->GetShared<Plain>(true).get(), plain.get());
  // Every lookup stays in its own scope unless asked to walk up.
  EXPECT_EQ(leaf->Get<Plain>(), nullptr);
  EXPECT_EQ(leaf->GetShared<Plain>(), nullptr);
  EXPECT_EQ(Vosk::Service<Plain>(leaf.get()), nullptr);
  EXPECT_EQ(Vosk::Service<Plain>(leaf.get(), true), plain.get());
  // Each scope's engine object hangs under its parent's.
  EXPECT_EQ(leaf->Get<Vosk::LifetimeMonoUtility>(false), leaf->Mono());
  EXPECT_EQ(mid->Get<Vosk::LifetimeMonoUtility>(false), mid->Mono());
  // Children lists direct children only: the leaf appears under mid, not here.
  EXPECT_EQ(root->Children(), (std::vector<Vosk::ILifeScope*>{mid.get()}));
  EXPECT_EQ(leaf->Parent(), mid.get());
}

// What the scope lookups refuse (tests/fixtures/compile-fail shows the refusal): any class with a
// static I(), whatever it returns, and what derives from one; not a class whose I() needs an
// object, nor a plain service.
struct OwnSingleton {
  static OwnSingleton& I() { return sys::Singleton<OwnSingleton>::I(); }
};
struct SharedSingleton {
  // Declared without a body: the trait inspects the declaration and never calls it.
  static std::shared_ptr<SharedSingleton> I();
};
// An inherited static I() counts too, so deriving from a singleton does not get round the refusal.
struct DerivedFromASingleton : OwnSingleton {};
struct MemberI {
  // Not static, so Type::I() cannot be called without an object, and the trait must answer false.
  int I() const { return 0; }
};
static_assert(sys::IsSingletonV<OwnSingleton>);
static_assert(sys::IsSingletonV<SharedSingleton>);
static_assert(sys::IsSingletonV<DerivedFromASingleton>);
static_assert(!sys::IsSingletonV<MemberI>);
static_assert(!sys::IsSingletonV<Plain>);
// A type that is no class has to give false here, not a compile error.
static_assert(!sys::IsSingletonV<int>);

TEST_F(LifeScopeTest, DisposalIsDepthFirstAndOnce) {
  auto root = Build<RootScope>(nullptr, "Root", [&](RootScope& s) {
    // Registered without As, so it gets no Init, yet the scope still disposes it.
    s.Register(Make("root1"));
    s.Register(std::make_shared<OtherRecorder>(log, "root2"));
  });
  auto mid = Build<MidScope>(root.get(), "Mid", [&](MidScope& s) { s.Register(Make("mid")); });
  auto leaf = Build<LeafScope>(mid.get(), "Leaf", [&](LeafScope& s) { s.Register(Make("leaf")); });
  root->Dispose();
  // The deepest scope goes first; within one scope, objects are disposed in the order of
  // registration.
  EXPECT_EQ(log, (CallLog{"leaf.Dispose", "mid.Dispose", "root1.Dispose", "root2.Dispose"}));
  root->Dispose();
  leaf->Dispose();
  // Neither repeating the root's disposal nor disposing a leaf that went down with it adds to the
  // four entries.
  EXPECT_EQ(log.size(), 4u);
  EXPECT_TRUE(Vosk::LifetimeScopeHelper::LifetimeScopes().empty());
  // A disposed scope stays callable while someone holds it: its component, parent and lookups come
  // back null instead of dangling.
  EXPECT_EQ(root->Mono(), nullptr);
  EXPECT_EQ(leaf->Parent(), nullptr);
  EXPECT_EQ(root->Get<Recorder>(), nullptr);
}

TEST_F(LifeScopeTest, DisposingAChildAloneUnlinksItFromItsParent) {
  auto root = Build<RootScope>(nullptr, "Root");
  auto mid = Build<MidScope>(root.get(), "Mid");
  mid->Dispose();
  // The parent exposes its children as plain pointers, so the link must go when the child is
  // disposed, or it could outlive the child.
  EXPECT_TRUE(root->Children().empty());
  EXPECT_EQ(Vosk::LifetimeScopeHelper::GetLifeScopeByType(typeid(MidScope)), nullptr);
}

TEST_F(LifeScopeTest, OneLiveScopePerTypeAndBuildableAgainAfterDisposal) {
  auto root = Build<RootScope>(nullptr, "Root");
  auto mid = Build<MidScope>(root.get(), "Mid");
  // The first MidScope is still live. After its disposal the same class and name can be built
  // again under the same parent.
  EXPECT_THROW(Build<MidScope>(root.get(), "Mid"), std::invalid_argument);
  EXPECT_EQ(root->Children().size(), 1u);  // the refused scope left no link
  mid->Dispose();
  auto again = Build<MidScope>(root.get(), "Mid", [&](MidScope& s) { s.Register(Make("again")).As<Vosk::ISystem>(); });
  EXPECT_EQ(Vosk::LifetimeScopeHelper::GetLifeScopeByType(typeid(MidScope)), again.get());
  EXPECT_EQ(root->Children(), (std::vector<Vosk::ILifeScope*>{again.get()}));
  EXPECT_EQ(log, (CallLog{"again.SetLifeScope", "again.Init"}));
}

TEST_F(LifeScopeTest, AnErrorInInitStopsTheBuildBeforeTheRunner) {
  struct Failing : Recorder {
    using Recorder::Recorder;
    void OnInit() override { throw std::runtime_error("init failed"); }
  };
  std::shared_ptr<RootScope> scope;
  auto later = Make("later");
  // Constructed directly instead of through Build, so that scope still points to the half-built
  // object after the exception and can be examined.
  scope = std::make_shared<RootScope>(nullptr, "Root", [&](RootScope& s) {
    // Registered ahead of later, so the exception strikes before the Init of later is reached.
    s.Register(std::make_shared<Failing>(log, "failing")).As<Vosk::ISystem>();
    s.Register(later).As<Vosk::ISystem, Vosk::IInitialized>();
    s.RegisterBuildCallback([&] { log.push_back("callback"); });
  });
  EXPECT_THROW(scope->Vosk(), std::runtime_error);
  EXPECT_EQ(std::count(log.begin(), log.end(), "later.Init"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "callback"), 0);
  // The engine component exists by the time Init runs, but the runner is attached after it. A
  // failed build therefore leaves a component behind that takes no part in the loop.
  ASSERT_NE(scope->Mono(), nullptr);
  EXPECT_FALSE(scope->Mono()->HasRunner());
  // Takes down the half-built scope and what it registered before the next test begins.
  scope->Dispose();
}

class MidComponent : public Vosk::MonoBase {
 public:
  // Names the class of the scope to look up, not the component's own type.
  std::type_index LifeScopeType() const override { return typeid(MidScope); }
  void OnAwake() override { awoken = true; }
  bool awoken = false;
};

TEST_F(LifeScopeTest, MonoBaseTakesTheLiveScopeOfItsTypeWhenCreated) {
  // No MidScope is live yet, so this component gets none, and building one later does not fill it
  // in.
  auto* before = engine::GameObject::Create("before")->AddComponent<MidComponent>();
  auto root = Build<RootScope>(nullptr, "Root");
  auto mid = Build<MidScope>(root.get(), "Mid");
  auto* after = engine::GameObject::Create("after")->AddComponent<MidComponent>();
  EXPECT_EQ(before->ThisScope(), nullptr);
  EXPECT_EQ(after->ThisScope(), mid.get());
  EXPECT_TRUE(after->awoken);
  // An explicit assignment works afterwards and is not limited to the class that LifeScopeType
  // names: here it is the RootScope.
  before->SetLifeScope(root.get());
  EXPECT_EQ(before->ThisScope(), root.get());
}

}  // namespace
}  // namespace vosktest
