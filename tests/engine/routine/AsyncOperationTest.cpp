/*
 * Checks the contract of an operation that is completed by hand: handlers wait until completion,
 * run in the order they were added and do not run again. Progress is a separate value that stays
 * within 0..1 and does not by itself finish the operation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/AsyncOperation.h"

namespace enginetest {
namespace {

TEST(AsyncOperationTest, HandlersRunOnceInOrderAndLateOnesAtOnce) {
  engine::AsyncOperation op;
  std::vector<std::string> calls;
  op.SetProgress(0.4f);
  op.OnCompleted([&](engine::AsyncOperation& o) {
    calls.push_back("first");
    // Added while completing: the operation is done, so it runs at once.
    o.OnCompleted([&](engine::AsyncOperation&) { calls.push_back("nested"); });
  });
  op.OnCompleted([&](engine::AsyncOperation&) { calls.push_back("second"); });
  EXPECT_FALSE(op.isDone());
  EXPECT_FLOAT_EQ(op.progress(), 0.4f);
  EXPECT_TRUE(calls.empty());

  op.Complete();
  // The second call must change nothing; otherwise the handlers would be logged twice.
  op.Complete();
  EXPECT_TRUE(op.isDone());
  EXPECT_FLOAT_EQ(op.progress(), 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "nested", "second"}));

  op.OnCompleted([&](engine::AsyncOperation&) { calls.push_back("late"); });
  EXPECT_EQ(calls.back(), "late");
  EXPECT_EQ(calls.size(), 4u);
}

TEST(AsyncOperationTest, ProgressIsClamped) {
  engine::AsyncOperation op;
  op.SetProgress(-1.0f);
  EXPECT_EQ(op.progress(), 0.0f);
  op.SetProgress(3.0f);
  // Full progress is not completion: isDone stays false until Complete is called.
  EXPECT_EQ(op.progress(), 1.0f);
  EXPECT_FALSE(op.isDone());
}

}  // namespace
}  // namespace enginetest
