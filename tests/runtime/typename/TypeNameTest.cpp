/*
 * Checks the runtime type information that SYS_TYPE attaches to a class: its name, the flattened
 * interface list, assignability and pointer casts through void*. The small hierarchy below mixes
 * virtual and ordinary inheritance with data members, so a cast that forgot to adjust the address
 * would land on the wrong subobject. Classes without the macro are included to show what they take
 * from C++ and what from a declared base.
 */
#include <gtest/gtest.h>

#include "runtime/core/TypeName.h"
#include "support/WorldTest.h"

namespace {

class IAlpha {
  SYS_TYPE(IAlpha, "Test.IAlpha", sys::Interface)
 public:
  virtual ~IAlpha() = default;
  virtual int Alpha() const = 0;
};

class IBeta : public virtual IAlpha {
  // IAlpha is listed here as well as in the C++ base clause; the macro's list is what the runtime
  // information is built from.
  SYS_TYPE(IBeta, "Test.IBeta", sys::Interface, IAlpha)
 public:
  virtual int Beta() const = 0;
};

class IGamma {
  SYS_TYPE(IGamma, "Test.IGamma", sys::Interface)
 public:
  virtual ~IGamma() = default;
  virtual int Gamma() const = 0;
};

class Base {
  SYS_TYPE(Base, "Test.Base")
 public:
  virtual ~Base() = default;
  // Gives Base state of its own, and a known value that tells whether a cast pointer really points
  // at it.
  int padding = 7;
};

// Several bases with data, so every interface subobject sits at its own offset.
class Thing : public Base, public virtual IBeta, public IGamma {
  SYS_TYPE(Thing, "Test.Thing", Base, IBeta, IGamma)
 public:
  int Alpha() const override { return 1; }
  int Beta() const override { return 2; }
  int Gamma() const override { return 3; }
  int value = 42;
};

// Declares only what it adds; the list of Thing comes along.
class IDelta {
  SYS_TYPE(IDelta, "Test.IDelta", sys::Interface)
 public:
  virtual ~IDelta() = default;
  virtual int Delta() const = 0;
};
class Derived : public Thing, public IDelta {
  SYS_TYPE(Derived, "Test.Derived", Thing, IDelta)
 public:
  int Delta() const override { return 4; }
};

// Has no SYS_TYPE, so it gets its own C++ name but reaches its bases through the declaration of
// Derived.
class Undeclared : public Derived {};
class Plain {};

using TypeNameTest = testsupport::WorldTest;

// Turns type pointers into names, so a failed comparison prints readable text and also checks the
// order.
std::vector<std::string> Names(const std::vector<const sys::TypeInfo*>& types) {
  std::vector<std::string> out;
  for (auto* t : types) out.push_back(t->FullName());
  return out;
}

TEST_F(TypeNameTest, NamesAndInterfaceOrder) {
  EXPECT_EQ(sys::TypeNameOf<IBeta>(), "Test.IBeta");
  EXPECT_TRUE(sys::TypeOf<IBeta>().IsInterface());
  EXPECT_FALSE(sys::TypeOf<Thing>().IsInterface());
  // An interface is followed by the ones it extends, before the next listed one. Base is missing
  // because it is a class, not an interface.
  EXPECT_EQ(Names(sys::TypeOf<Thing>().Interfaces()),
            (std::vector<std::string>{"Test.IBeta", "Test.IAlpha", "Test.IGamma"}));
  // The list of the base class comes first, then the interface that Derived adds.
  EXPECT_EQ(Names(sys::TypeOf<Derived>().Interfaces()),
            (std::vector<std::string>{"Test.IBeta", "Test.IAlpha", "Test.IGamma", "Test.IDelta"}));
}

TEST_F(TypeNameTest, UndeclaredClassUsesItsCppNameAndInheritsTheDeclaredList) {
  EXPECT_EQ(sys::TypeNameOf<Plain>(), "(anonymous namespace)::Plain");
  EXPECT_TRUE(sys::TypeOf<Plain>().Bases().empty());
  EXPECT_EQ(sys::TypeNameOf<Undeclared>(), "(anonymous namespace)::Undeclared");
  EXPECT_EQ(sys::TypeOf<Undeclared>().Interfaces().size(), 4u);
  EXPECT_TRUE(sys::TypeOf<Undeclared>().IsAssignableTo(sys::TypeOf<Base>()));
}

TEST_F(TypeNameTest, EveryListedBaseGetsItsOwnAdjustedPointer) {
  Undeclared object;
  // CastTo measures from the start of the object of the type it is called on, so the address must
  // be taken as Undeclared* before the type is lost in void*.
  void* raw = static_cast<Undeclared*>(&object);
  const auto& info = sys::TypeOf<Undeclared>();
  // A static_cast from void* doesn't move the address, so the adjustment has to come from CastTo.
  // For IAlpha and IBeta, which sit behind virtual inheritance, that requires a live object.
  auto* alpha = static_cast<IAlpha*>(info.CastTo(raw, sys::TypeOf<IAlpha>()));
  auto* beta = static_cast<IBeta*>(info.CastTo(raw, sys::TypeOf<IBeta>()));
  auto* gamma = static_cast<IGamma*>(info.CastTo(raw, sys::TypeOf<IGamma>()));
  auto* delta = static_cast<IDelta*>(info.CastTo(raw, sys::TypeOf<IDelta>()));
  auto* base = static_cast<Base*>(info.CastTo(raw, sys::TypeOf<Base>()));
  ASSERT_TRUE(alpha && beta && gamma && delta && base);
  EXPECT_EQ(alpha, static_cast<IAlpha*>(&object));
  EXPECT_EQ(gamma, static_cast<IGamma*>(&object));
  // Calls through the vtable and the data read below work only if the pointers hit the right
  // subobjects.
  EXPECT_EQ(alpha->Alpha(), 1);
  EXPECT_EQ(beta->Beta(), 2);
  EXPECT_EQ(gamma->Gamma(), 3);
  EXPECT_EQ(delta->Delta(), 4);
  EXPECT_EQ(base->padding, 7);
}

TEST_F(TypeNameTest, AssignabilityAndCastToUnrelated) {
  Thing thing;
  const auto& info = sys::TypeOf<Thing>();
  EXPECT_TRUE(info.IsAssignableTo(info));
  EXPECT_TRUE(info.IsAssignableTo(sys::TypeOf<IAlpha>()));
  EXPECT_FALSE(info.IsAssignableTo(sys::TypeOf<IDelta>()));
  // An unrelated target and a null object both give null, and a cast to the type itself returns
  // the same address.
  EXPECT_EQ(info.CastTo(&thing, sys::TypeOf<IDelta>()), nullptr);
  EXPECT_EQ(info.CastTo(nullptr, sys::TypeOf<IAlpha>()), nullptr);
  EXPECT_EQ(info.CastTo(&thing, info), &thing);
}

}  // namespace
