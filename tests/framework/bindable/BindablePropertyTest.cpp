/*
 * Checks when a bindable property calls its callbacks and in which order. Each test registers
 * callbacks, by key or by the returned token, sets values and compares the recorded calls with the
 * changes that should have been seen. The fixture's property starts at 0.5, so setting 0.5 first
 * is no change.
 */
#include <gtest/gtest.h>

#include "framework/bindable/BindableProperty.h"
#include "support/WorldTest.h"

namespace {

using Vosk::BindableProperty;

class BindablePropertyTest : public testsupport::WorldTest {
 protected:
  std::vector<std::string> calls;
  BindableProperty<float> progress{0.5f};
  // Keeps three characters of the number, so 0.6 is recorded as "a:0.6"; values must differ in the
  // first decimal to be told apart.
  auto Recording(const std::string& tag) {
    return [this, tag](float v) { calls.push_back(tag + ":" + std::to_string(v).substr(0, 3)); };
  }
};

TEST_F(BindablePropertyTest, OnlyARealChangeCallsEveryCallbackInOrder) {
  progress.Register({this, "a"}, Recording("a"));
  progress.Register({this, "b"}, Recording("b"));
  progress.SetValue(0.5f);
  EXPECT_TRUE(calls.empty());
  progress.SetValue(0.6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:0.6", "b:0.6"}));
  EXPECT_FLOAT_EQ(progress.Value(), 0.6f);
  EXPECT_FLOAT_EQ(static_cast<float>(progress), 0.6f);
}

// The second "a" replaces the first instead of adding to it, so "a" is called once, and after "b".
TEST_F(BindablePropertyTest, RegisteringAKeyAgainMovesItToTheEnd) {
  progress.Register({this, "a"}, Recording("a"));
  progress.Register({this, "b"}, Recording("b"));
  progress.Register({this, "a"}, Recording("a"));
  EXPECT_EQ(progress.CallbackCount(), 3u);  // the do-nothing callback, b, a
  progress.SetValue(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:1.0", "a:1.0"}));
}

TEST_F(BindablePropertyTest, RegisterWithInitValueCallsAtOnceEvenWithTheDefault) {
  BindableProperty<int32_t> count;
  std::vector<int32_t> seen;
  // The first call comes during registration with the default 0, before any SetValue.
  count.RegisterWithInitValue([&](int32_t v) { seen.push_back(v); });
  count.SetValue(3);
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 3}));
}

// The silent set does store 0.7, so the SetValue that follows compares equal and stays quiet.
TEST_F(BindablePropertyTest, SilentSetThenTheSameValueCallsNothing) {
  progress.Register(Recording("a"));
  progress.SetValueWithoutEvent(0.7f);
  progress.SetValue(0.7f);
  EXPECT_TRUE(calls.empty());
}

// The second UnRegister must neither fail nor remove b's callback; the token has already let go of
// its property.
TEST_F(BindablePropertyTest, TokenRemovesOnceAndIsSpentAfterwards) {
  auto tokenA = progress.Register(Recording("a"));
  progress.Register({this, "b"}, Recording("b"));
  tokenA.UnRegister();
  tokenA.UnRegister();
  EXPECT_EQ(tokenA.Property(), nullptr);
  progress.SetValue(0.9f);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:0.9"}));
  // A token that outlives its property does nothing.
  auto orphan = std::make_unique<BindableProperty<float>>(0.0f);
  auto late = orphan->Register(Recording("late"));
  orphan.reset();
  late.UnRegister();
}

// Three changes count: null to one, one to another pointer that also holds 1, and that pointer to
// null. Setting null on null or the same pointer again does not count.
TEST_F(BindablePropertyTest, ReferenceValuesCompareByIdentityAndNullEqualsNull) {
  BindableProperty<std::shared_ptr<int>> ref;
  int changes = 0;
  ref.Register([&](std::shared_ptr<int>) { ++changes; });
  ref.SetValue(nullptr);
  auto one = std::make_shared<int>(1);
  ref.SetValue(one);
  ref.SetValue(one);
  ref.SetValue(std::make_shared<int>(1));
  ref.SetValue(nullptr);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(ref.ToString(), "null");
}

// Floats come out in short form, 0.1 and not its longer binary value, and booleans with a capital.
// The last number does not fit in 32 bits.
TEST_F(BindablePropertyTest, ToStringGivesTheValueText) {
  EXPECT_EQ(progress.ToString(), "0.5");
  BindableProperty<std::string> text("hello");
  EXPECT_EQ(text.ToString(), "hello");
  BindableProperty<bool> flag(true);
  EXPECT_EQ(flag.ToString(), "True");
  BindableProperty<float> tenth(0.1f);
  EXPECT_EQ(tenth.ToString(), "0.1");
  BindableProperty<int64_t> big(-9000000000);
  EXPECT_EQ(big.ToString(), "-9000000000");
}

}  // namespace
