/*
 * Checks a message bus that keeps one handler per event name. Post runs a handler that returns
 * nothing, while Call runs one that returns a std::any and unpacks it as the type asked for. The
 * tests register through the shared instance, then show that a missing handler, a handler of the
 * other kind or an answer of another type leads to a default or to nothing, not to an exception.
 */
#include "common/events/LNotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/BoxRead.h"
#include "support/WorldTest.h"

namespace {

using Marovia::LNotificationCenter;
using Marovia::LNotificationEventName;

class LNotificationCenterTest : public testsupport::WorldTest {};

struct Tracked {
  int value = 0;
};

TEST_F(LNotificationCenterTest, FirstRegistrationWinsUntilRemoved) {
  auto& bus = LNotificationCenter::I();
  std::vector<std::string> calls;
  bus.Add(LNotificationEventName::LoginSuccess, std::function<void(const sys::Args&)>([&](const sys::Args&) { calls.push_back("first"); }));
  // The name is already taken, so this second handler is dropped; it neither replaces the first
  // nor runs beside it.
  bus.Add(LNotificationEventName::LoginSuccess, std::function<void(const sys::Args&)>([&](const sys::Args&) { calls.push_back("second"); }));
  bus.Post(LNotificationEventName::LoginSuccess);
  EXPECT_EQ(calls, std::vector<std::string>{"first"});

  // Removal goes by name alone and frees the slot, which lets the Add further down take effect.
  bus.Remove(LNotificationEventName::LoginSuccess);
  bus.Post(LNotificationEventName::LoginSuccess);
  bus.Post("NeverAdded");
  EXPECT_EQ(calls.size(), 1u);

  bus.Add(LNotificationEventName::LoginSuccess, std::function<void(const sys::Args&)>([&](const sys::Args&) { calls.push_back("again"); }));
  bus.Post(LNotificationEventName::LoginSuccess);
  EXPECT_EQ(calls.back(), "again");
}

TEST_F(LNotificationCenterTest, CallAnswersOrGivesTheDefault) {
  auto& bus = LNotificationCenter::I();
  auto record = std::make_shared<Tracked>();
  record->value = 7;
  // The std::any result is spelled out because std::function<void(...)> would also accept a lambda
  // that returns a value, and the handler would then be of the wrong kind for Call.
  bus.Add(LNotificationEventName::GetTrackData, std::function<std::any(const sys::Args&)>([record](const sys::Args&) { return std::any(record); }));
  bus.Add(LNotificationEventName::IsAssetPackDownloaded, std::function<std::any(const sys::Args&)>([](const sys::Args& a) {
            return std::any(sys::ArgAt<std::string>(a, 0) == "pack1");
          }));

  EXPECT_EQ(bus.Call<std::shared_ptr<Tracked>>(LNotificationEventName::GetTrackData), record);
  EXPECT_TRUE(bus.Call<bool>(LNotificationEventName::IsAssetPackDownloaded, sys::MakeArgs("pack1")));
  EXPECT_FALSE(bus.Call<bool>(LNotificationEventName::IsAssetPackDownloaded, sys::MakeArgs("pack2")));
  EXPECT_EQ(bus.Call<std::shared_ptr<Tracked>>("Absent"), nullptr);
  // A result of another type, or the wrong kind of entry, gives the default without failing.
  EXPECT_EQ(bus.Call<int32_t>(LNotificationEventName::IsAssetPackDownloaded, sys::MakeArgs("pack1")), 0);
  // The handler answered true, so a converting read would have given 1; the box is read by its
  // exact type instead.
  EXPECT_EQ(sys::TakeBoxFaults().size(), 1u) << "the answer read as another type is reported";
  bus.Add("Proc", std::function<void(const sys::Args&)>([](const sys::Args&) {}));
  EXPECT_EQ(bus.Call<std::string>("Proc"), "");
  // The reverse mismatch: posting to a handler that returns a value is tolerated too.
  EXPECT_NO_THROW(bus.Post(LNotificationEventName::GetTrackData));
}

}  // namespace
