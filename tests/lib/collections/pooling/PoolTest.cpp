#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lib/collections/pooling/GlobalListPool.h"
#include "lib/collections/pooling/GlobalPool.h"
#include "lib/collections/pooling/ListPool.h"
#include "lib/collections/pooling/Pool.h"
#include "lib/collections/pooling/SpecializedPool.h"
#include "runtime/core/Exceptions.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Pooling;

// Logs what happens to it: resets and disposals, by id.
struct Logged {
  static std::vector<std::string>* log;
  int id = 0;
};
std::vector<std::string>* Logged::log = nullptr;

struct Plain : Logged {};
struct Disposable : Logged {
  void Dispose() { log->push_back("dispose " + std::to_string(id)); }
};
struct Reusable : Logged, Stagio_Tools::Core::IReusable {
  void Reuse() override { log->push_back("reuse " + std::to_string(id)); }
};
struct DisposableReusable : Reusable {
  void Dispose() { log->push_back("dispose " + std::to_string(id)); }
};

class PoolTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Logged::log = &log;
  }
  std::vector<std::string> log;
};

template <class T>
std::unique_ptr<T> Item(int id) {
  auto item = std::make_unique<T>();
  item->id = id;
  return item;
}

// Puts `put` items (ids 1..put) into a fresh pool of T with the given MaxSize, then lowers MaxSize
// to `lowerTo` (0 keeps it), and takes everything back.
struct PoolCase {
  const char* name;
  std::function<std::vector<std::string>(std::vector<std::string>& log, std::vector<int>& taken)> run;
  std::vector<std::string> expectedLog;
  std::vector<int> expectedTaken;
};

template <class T>
std::vector<std::string> Scenario(std::vector<std::string>& log, std::vector<int>& taken, int maxSize, int put,
                                  int lowerTo) {
  Pool<T> pool;
  if (maxSize) pool.SetMaxSize(maxSize);
  for (int i = 1; i <= put; ++i) pool.Put(Item<T>(i));
  if (lowerTo) pool.SetMaxSize(lowerTo);
  int idle = pool.IdleCount();
  for (int i = 0; i < idle; ++i) taken.push_back(pool.Get()->id);
  return log;
}

TEST_F(PoolTest, PutAndGetFollowTheCasesTable) {
  const std::vector<PoolCase> cases = {
      {"three back in reverse order", [](auto& l, auto& t) { return Scenario<Plain>(l, t, 0, 3, 0); }, {}, {3, 2, 1}},
      {"third put at MaxSize 2 dropped, not disposed",
       [](auto& l, auto& t) { return Scenario<Plain>(l, t, 2, 3, 0); }, {}, {2, 1}},
      {"third put at MaxSize 2 disposed when disposable",
       [](auto& l, auto& t) { return Scenario<Disposable>(l, t, 2, 3, 0); }, {"dispose 3"}, {2, 1}},
      {"128 to 1 disposes the four newest and keeps the first",
       [](auto& l, auto& t) { return Scenario<Disposable>(l, t, 0, 5, 1); },
       {"dispose 5", "dispose 4", "dispose 3", "dispose 2"}, {1}},
      {"Reuse on accepted puts only, the dropped one neither reset nor spared disposal",
       [](auto& l, auto& t) { return Scenario<DisposableReusable>(l, t, 2, 3, 0); },
       {"reuse 1", "reuse 2", "dispose 3"}, {2, 1}},
  };
  for (const auto& c : cases) {
    log.clear();
    std::vector<int> taken;
    auto got = c.run(log, taken);
    EXPECT_EQ(got, c.expectedLog) << c.name;
    EXPECT_EQ(taken, c.expectedTaken) << c.name;
  }
}

TEST_F(PoolTest, MaxSizeBelowOneBecomesOne) {
  for (int value : {0, -5}) {
    Pool<Plain> pool;
    pool.SetMaxSize(value);
    EXPECT_EQ(pool.MaxSize(), 1) << value;
  }
  Pool<Plain> pool;
  EXPECT_EQ(pool.MaxSize(), 128);
}

TEST_F(PoolTest, ReuseNeverRunsOnGet) {
  Pool<Reusable> pool;
  auto fresh = pool.Get();  // created, not reset
  fresh->id = 7;
  pool.Put(std::move(fresh));
  auto again = pool.Get();
  EXPECT_EQ(again->id, 7);
  EXPECT_EQ(log, (std::vector<std::string>{"reuse 7"}));
}

TEST_F(PoolTest, EmptyPoolsCreateEachTime) {
  int made = 0;
  SpecializedPool<Plain> special([&] {
    auto p = std::make_unique<Plain>();
    p->id = ++made;
    return p;
  });
  EXPECT_EQ(special.Get()->id, 1);
  EXPECT_EQ(special.Get()->id, 2);
  Pool<Plain> plain;
  auto a = plain.Get();
  auto b = plain.Get();
  EXPECT_NE(a.get(), b.get());
}

TEST_F(PoolTest, NullArgumentsAreRefused) {
  Pool<Plain> pool;
  try {
    pool.Put(nullptr);
    FAIL();
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "item");
  }
  try {
    SpecializedPool<Plain> bad(nullptr);
    FAIL();
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "constructor");
  }
  ListPool<int> lists;
  EXPECT_THROW(lists.Put(nullptr), sys::ArgumentNullException);
}

std::unique_ptr<std::vector<int>> ListOf(size_t capacity, size_t count = 0) {
  auto list = std::make_unique<std::vector<int>>();
  list->reserve(capacity);
  list->resize(count, 9);
  return list;
}

std::vector<size_t> Capacities(const ListPool<int>& pool) {
  std::vector<size_t> result;
  for (const auto& l : pool.IdleLists()) result.push_back(l->capacity());
  return result;
}

TEST_F(PoolTest, ListPoolHandsOutTheSmallestSufficientList) {
  struct Case {
    int minCapacity;  // -1: Get()
    size_t expectedCapacity;
    std::vector<size_t> idleAfter;
  };
  const std::vector<Case> cases = {
      {10, 16, {4, 32, 16}},
      {-1, 4, {32, 16, 16}},  // the last list moves into the freed first slot
      {64, 0, {4, 16, 16, 32}},
  };
  for (const auto& c : cases) {
    ListPool<int> pool;
    for (size_t cap : {4, 16, 16, 32}) pool.Put(ListOf(cap));
    auto got = c.minCapacity < 0 ? pool.Get() : pool.Get(c.minCapacity);
    EXPECT_EQ(got->capacity(), c.expectedCapacity) << c.minCapacity;
    EXPECT_TRUE(got->empty());
    EXPECT_EQ(Capacities(pool), c.idleAfter) << c.minCapacity;
  }
}

TEST_F(PoolTest, ListPoolClearsAndTrims) {
  ListPool<int> pool;
  pool.Put(ListOf(10000, 5));
  ASSERT_EQ(pool.IdleLists().size(), 1u);
  EXPECT_EQ(pool.IdleLists()[0]->capacity(), 4096u);
  EXPECT_TRUE(pool.IdleLists()[0]->empty());

  // Lowering MaxListCapacity trims the idle lists.
  pool.SetMaxListCapacity(100);
  EXPECT_EQ(Capacities(pool), (std::vector<size_t>{100}));
  pool.SetMaxListCapacity(0);
  EXPECT_EQ(pool.MaxListCapacity(), 1);
}

// A list the pool drops is cleared before it goes: its elements are released.
TEST_F(PoolTest, ListDroppedByAFullPoolIsCleared) {
  ListPool<std::shared_ptr<int>> pool;
  pool.SetMaxSize(1);
  pool.Put(std::make_unique<std::vector<std::shared_ptr<int>>>());
  auto watched = std::make_shared<int>(1);
  auto list = std::make_unique<std::vector<std::shared_ptr<int>>>();
  list->push_back(watched);
  pool.Put(std::move(list));
  EXPECT_EQ(watched.use_count(), 1);
}

TEST_F(PoolTest, LoweringListMaxSizeKeepsTheLargest) {
  ListPool<int> pool;
  for (size_t cap : {8, 64, 256}) pool.Put(ListOf(cap));
  pool.SetMaxSize(1);
  EXPECT_EQ(Capacities(pool), (std::vector<size_t>{256}));
}

TEST_F(PoolTest, GlobalPoolsAreOnePerTypeAndReset) {
  GlobalListPool<int>::SetMaxSize(3);
  EXPECT_EQ(GlobalListPool<int>::MaxSize(), 3);
  EXPECT_EQ(GlobalListPool<double>::MaxSize(), 128);
  EXPECT_EQ(&GlobalListPool<int>::Pool(), &GlobalListPool<int>::Pool());

  GlobalPool<Plain>::Put(Item<Plain>(4));
  EXPECT_EQ(GlobalPool<Plain>::Get()->id, 4);
  GlobalPool<Plain>::SetMaxSize(2);

  sys::StaticState::ResetAll();
  EXPECT_EQ(GlobalListPool<int>::MaxSize(), 128);
  EXPECT_EQ(GlobalPool<Plain>::MaxSize(), 128);
}

}  // namespace
