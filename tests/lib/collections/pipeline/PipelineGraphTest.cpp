/*
 * Links small test stages into chains and lets PipelineGraph run them under a time budget. Counter
 * produces numbers, Recorder, Odd and Labeller handle them, and PipelineEnd collects what arrives.
 * Followup links decide where items go, while adding a node to the graph decides whether it gets a
 * turn, and the cases keep these two apart. Time comes from a simulated clock that Recorder moves
 * forward, so the budget results do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/collections/pipeline/PipelineEnd.h"
#include "lib/collections/pipeline/PipelineFilter.h"
#include "lib/collections/pipeline/PipelineGraph.h"
#include "lib/collections/pipeline/PipelineItemFactory.h"
#include "lib/collections/pipeline/PipelineItemWorker.h"
#include "lib/collections/pipeline/PipelineStart.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Pipeline;

// Produces 1 .. limit.
class Counter : public PipelineStart<int> {
 public:
  explicit Counter(int limit) : limit_(limit) {}
  int produced = 0;

 protected:
  int GetNextItem() override { return ++produced; }
  // Compares what has been produced so far with the limit, so a limit of 3 yields 1, 2 and 3 and
  // then stops.
  bool HasItems() override { return produced < limit_; }

 private:
  int limit_;
};

// Records the items it sees; optionally advances the simulated clock per item.
class Recorder : public PipelineItemWorker<int> {
 public:
  std::vector<int> seen;
  double millisecondsPerItem = 0;

 protected:
  void WorkOnItem(int item) override {
    seen.push_back(item);
    // The clock counts 10,000 units to the millisecond, so 3 ms advance it by 30,000.
    sys::Clock::Advance(static_cast<int64_t>(millisecondsPerItem * 10'000));
  }
};

class Labeller : public PipelineItemFactory<int, std::string> {
 protected:
  std::string GetItem(int item) override { return "#" + std::to_string(item); }
};

class Odd : public PipelineFilter<int> {
 public:
  int tested = 0;

 protected:
  bool Test(int item) override {
    ++tested;
    return item % 2 == 1;
  }
};

// A node that only says whether it was asked.
class Probe : public IPipelineNode {
 public:
  explicit Probe(std::vector<int>* log, int id) : log_(log), id_(id) {}
  void Initialize() override {}
  bool ProcessNextItem() override {
    // Reporting no work lets the graph stop after a single pass, so the log shows one visit per
    // node in order.
    log_->push_back(id_);
    return false;
  }

 private:
  std::vector<int>* log_;
  int id_;
};

class PipelineGraphTest : public testsupport::WorldTest {};

TEST_F(PipelineGraphTest, BudgetsWithoutTimeOrNodes) {
  PipelineGraph graph;
  EXPECT_FALSE(graph.DoWork(5));
  Counter start(3);
  graph.AddNode(&start);
  // Without any budget no pass is run, and true says that work may remain. The empty graph above
  // returns false even with time to spend.
  for (float budget : {0.0f, -1.0f}) EXPECT_TRUE(graph.DoWork(budget)) << budget;
  EXPECT_EQ(start.produced, 0);
}

TEST_F(PipelineGraphTest, ItemsFlowThroughTheChainInOrder) {
  Counter start(3);
  Recorder worker;
  PipelineEnd<int> end;
  start.AddFollowupStep(&worker);
  // Linking the same stage twice or linking null has no effect; a second link would deliver items
  // twice.
  start.AddFollowupStep(&worker);
  start.AddFollowupStep(nullptr);
  worker.AddFollowupStep(&end);
  EXPECT_EQ(start.FollowupSteps().size(), 1u);
  PipelineGraph graph;
  for (IPipelineNode* node : std::vector<IPipelineNode*>{&start, &worker, &end, &start}) graph.AddNode(node);
  EXPECT_EQ(graph.Nodes().size(), 3u);
  // Initialize has to discard this leftover, or 99 would stand before the items of the run.
  end.AddItem(99);
  graph.Initialize();
  EXPECT_FALSE(graph.DoWork(1e6f));
  EXPECT_EQ(end.Collected(), (std::vector<int>{1, 2, 3}));
  // Idle: one more pass, no work.
  EXPECT_FALSE(graph.DoWork(1e6f));
}

TEST_F(PipelineGraphTest, FiltersFactoriesAndUnaddedStages) {
  Counter start(5);
  Odd odd;
  Labeller label;
  PipelineEnd<std::string> end;
  Recorder idle;  // linked, never added to the graph
  start.AddFollowupStep(&odd);
  start.AddFollowupStep(&idle);
  odd.AddFollowupStep(&label);
  label.AddFollowupStep(&end);
  PipelineGraph graph;
  graph.AddNode(&start);
  graph.AddNode(&odd);
  graph.AddNode(&label);
  EXPECT_FALSE(graph.DoWork(1e6f));
  EXPECT_EQ(odd.tested, 5);
  // The end stage was not added to the graph either, yet it collects, because it takes items as
  // they are handed over and needs no turn.
  EXPECT_EQ(end.Collected(), (std::vector<std::string>{"#1", "#3", "#5"}));
  // A worker without a turn just queues what it is given, so all five items are still waiting.
  EXPECT_EQ(idle.WaitingItemCount(), 5);
  start.RemoveFollowupStep(&idle);
  EXPECT_EQ(start.FollowupSteps().size(), 1u);
}

TEST_F(PipelineGraphTest, RemovingANodeMovesTheLastIntoItsPlace) {
  std::vector<int> log;
  Probe a(&log, 1), b(&log, 2), c(&log, 3), stranger(&log, 4);
  PipelineGraph graph;
  for (Probe* p : {&a, &b, &c}) graph.AddNode(p);
  graph.RemoveNode(&stranger);
  graph.RemoveNode(nullptr);
  // The last node, c, fills the slot of a, which gives the order c, b. Code that relies on the
  // processing order must allow for this.
  graph.RemoveNode(&a);
  graph.DoWork(1e6f);
  EXPECT_EQ(log, (std::vector<int>{3, 2}));
}

TEST_F(PipelineGraphTest, TheBudgetIsTestedBetweenPassesOnly) {
  Counter start(10);
  Recorder slow;
  slow.millisecondsPerItem = 3;
  start.AddFollowupStep(&slow);
  PipelineGraph graph;
  graph.AddNode(&start);
  // Coming after its source, the worker handles an item in the same pass that produced it.
  graph.AddNode(&slow);
  // Each pass costs 3 ms: a 5 ms budget allows two passes (0 and 3 ms are below 5).
  EXPECT_TRUE(graph.DoWork(5));
  EXPECT_EQ(slow.seen, (std::vector<int>{1, 2}));
  // A pass that has begun is finished even at ten times the budget, so one more item is recorded.
  // The budget starts afresh with each DoWork call.
  slow.millisecondsPerItem = 50;
  EXPECT_TRUE(graph.DoWork(5));
  EXPECT_EQ(slow.seen.size(), 3u);
}

}  // namespace
