/*
 * Checks the state machine, the transition graph that can restrict it, and the procedure machine
 * that steps through nodes in the order they were added. Test nodes append each callback to a
 * journal owned by the fixture. Comparing that one vector therefore proves which callbacks ran and
 * also their order across nodes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/WorldTest.h"
#include "utility/fsm/FiniteStateMachine.h"
#include "utility/fsm/ProcedureFsm.h"

namespace {

using Utility::FiniteStateMachine;
using Utility::FsmGraph;
using Utility::ProcedureFsm;

// Records every call into one shared journal.
class Node : public Utility::IFsmNode {
 public:
  // The journal is kept by reference, so it must outlive the node. Nodes from Make point at the
  // fixture's member, which outlives the machines local to a test body.
  Node(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  std::string Name() const override { return name_; }
  void OnEnter() override { journal_.push_back("enter " + name_); }
  void OnUpdate() override { journal_.push_back("update " + name_); }
  void OnExit() override { journal_.push_back("exit " + name_); }
  void OnHandleMessage(const sys::Args& datas) override {
    journal_.push_back("message " + name_ + " " + std::to_string(datas.size()));
  }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

class FsmTest : public testsupport::WorldTest {
 protected:
  std::shared_ptr<Node> Make(const std::string& name) { return std::make_shared<Node>(name, journal); }
  void AddAll(FiniteStateMachine& fsm, std::initializer_list<const char*> names) {
    for (const char* n : names) fsm.AddNode(Make(n));
  }
  std::vector<std::string> journal;
};

TEST_F(FsmTest, GraphAllowsListedTargetsAndTheGlobalNodeOnlyFromListedNodes) {
  auto graph = std::make_shared<FsmGraph>("G");
  graph->AddTransition("A", std::vector<std::string>{"B"});
  graph->AddTransition("A", std::vector<std::string>{"C"});  // ignored: A keeps its first list
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  // The graph's name "G" acts as a target that needs no listing: A has a target list, so A to G
  // passes, while B has none and is refused even for G.
  const Case cases[] = {{"A", "B", true}, {"A", "G", true}, {"A", "C", false}, {"B", "G", false}, {"B", "A", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(graph->CanTransition(c.from, c.to), c.allowed) << c.from << "->" << c.to;

    FiniteStateMachine fsm;
    AddAll(fsm, {"A", "B", "C", "G"});
    fsm.Graph = graph;
    // Run is not checked against the graph: no list names A as a target, yet A can be the entry
    // node.
    fsm.Run(c.from);
    fsm.Transition(c.to);
    // A refused transition does not throw; the machine just stays on its node.
    EXPECT_EQ(fsm.CurrentNodeName(), c.allowed ? c.to : c.from) << c.from << "->" << c.to;
  }
  EXPECT_THROW(graph->AddTransition("B", std::nullopt), std::invalid_argument);
}

TEST_F(FsmTest, TransitionsCallExitThenEnterAndTrackThePreviousNode) {
  FiniteStateMachine fsm;
  auto a = Make("A");
  fsm.AddNode(a);
  fsm.AddNode(a);  // kept once
  fsm.AddNode(Make("B"));
  EXPECT_EQ(fsm.CurrentNodeName(), "");
  fsm.Update();  // no current node: nothing
  fsm.Run("A");
  EXPECT_EQ(fsm.PreviousNodeName(), "A");
  // Run made A its own previous node, so reverting really leaves and re-enters it, which gives the
  // first "exit A", "enter A" pair in the journal.
  fsm.RevertToPreviousNode();  // from the entry node to itself
  fsm.Transition("B");
  fsm.Update();
  fsm.HandleMessage(sys::Args{1, 2});
  fsm.Transition("Missing");  // unknown: nothing
  fsm.RevertToPreviousNode();
  EXPECT_EQ(journal, (std::vector<std::string>{"enter A", "exit A", "enter A", "exit A", "enter B", "update B",
                                               "message B 2", "exit B", "enter A"}));
  EXPECT_EQ(fsm.CurrentNodeName(), "A");
  // Reverting swaps the two names: B, just left, is now the previous node.
  EXPECT_EQ(fsm.PreviousNodeName(), "B");
}

TEST_F(FsmTest, ArgumentErrors) {
  FiniteStateMachine fsm;
  EXPECT_THROW(fsm.AddNode(nullptr), std::invalid_argument);
  AddAll(fsm, {"A"});
  fsm.Run("A");
  // An empty name is an error, unlike an unknown name, which is ignored.
  EXPECT_THROW(fsm.Transition(""), std::invalid_argument);
  FiniteStateMachine neverRun;
  EXPECT_THROW(neverRun.RevertToPreviousNode(), std::invalid_argument);  // no previous name
}

TEST_F(FsmTest, UnknownEntryLeavesNoCurrentNode) {
  FiniteStateMachine fsm;
  AddAll(fsm, {"A"});
  fsm.Run("X");
  EXPECT_EQ(fsm.CurrentNodeName(), "");
  // The empty journal shows that A was not entered as a fallback.
  EXPECT_TRUE(journal.empty());
}

TEST_F(FsmTest, ProcedureStepsThroughNamesInOrderAndStopsAtBothEnds) {
  ProcedureFsm proc;
  proc.Run();  // nothing added: nothing
  for (const char* n : {"One", "Two", "Three"}) proc.AddNode(Make(n));
  proc.SwitchNext();  // not running yet: goes to the first
  EXPECT_EQ(proc.Current(), "One");
  proc.SwitchLast();  // on the first: nothing
  EXPECT_EQ(proc.Current(), "One");
  proc.SwitchNext();
  proc.SwitchNext();
  proc.SwitchNext();  // on the last: nothing
  EXPECT_EQ(proc.Current(), "Three");
  // The ignored step on the last node leaves the history alone; otherwise the previous name would
  // read "Three".
  EXPECT_EQ(proc.Previous(), "Two");
  proc.SwitchLast();
  EXPECT_EQ(proc.Current(), "Two");
  proc.Switch("One");
  proc.Update();
  EXPECT_EQ(journal, (std::vector<std::string>{"enter One", "exit One", "enter Two", "exit Two", "enter Three",
                                               "exit Three", "enter Two", "exit Two", "enter One", "update One"}));
}

}  // namespace
