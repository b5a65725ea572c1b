/*
 * Builds small graphs with string keys and checks edges, searches, error reports and removal.
 * Diamond and Chain provide the shared shapes: the first has two equally short routes, the second
 * just one. Searches append to the caller's list with the goal first, so several cases fill or
 * clear that list beforehand to show what a call added. Directed and undirected graphs are both
 * used, because an undirected edge is held by both of its nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/collections/Graph.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Collections::Graph;
using Stagio_Tools::Collections::GraphConnectionType;
using Stagio_Tools::Collections::IGraphNode;
using Path = std::vector<std::string>;

class GraphTest : public testsupport::WorldTest {
 protected:
  // Undirected edges added in the order a-b, a-c, b-d, c-d.
  static void Diamond(Graph<std::string>& g) {
    // The order matters: a-b comes before a-c, and the search cases expect the tie between the two
    // routes to d to go through b.
    for (auto [from, to] : std::vector<std::pair<const char*, const char*>>{{"a", "b"}, {"a", "c"}, {"b", "d"}, {"c", "d"}})
      g.MakeEdgeAndNodes(from, to);
  }
  static void Chain(Graph<std::string>& g) {
    g.MakeEdgeAndNodes("a", "b");
    g.MakeEdgeAndNodes("b", "c");
  }
};

TEST_F(GraphTest, UndirectedEdgesAreHeldByBothNodesOnce) {
  Graph<std::string> g;
  g.MakeEdgeAndNodes("a", "b");
  g.MakeEdgeAndNodes("a", "b");
  g.MakeEdgeAndNodes("b", "a");
  EXPECT_TRUE(g.HasEdge("a", "b"));
  EXPECT_TRUE(g.HasEdge("b", "a"));
  // Three requests for the same edge, one of them reversed, still leave one neighbour on each
  // side.
  EXPECT_EQ(g["a"].Count(), 1);
  EXPECT_EQ(g["b"].Count(), 1);
  EXPECT_TRUE(g["a"].HasEdgeTo(&g["b"]));
  EXPECT_FALSE(g["a"].HasEdgeTo(nullptr));
  for (const IGraphNode<std::string>* n : g["a"]) EXPECT_EQ(n->Key(), "b");
  EXPECT_THROW((void)g["x"], std::out_of_range);
}

TEST_F(GraphTest, DirectedEdgesLeadOneWay) {
  Graph<std::string> g(GraphConnectionType::Directed);
  g.MakeEdgeAndNodes("a", "b");
  EXPECT_FALSE(g.HasEdge("b", "a"));
  // The entry already present shows that a failed search writes nothing and a successful one
  // appends without clearing.
  Path out = {"kept"};
  EXPECT_FALSE(g.FindShortestPath("b", "a", &out));
  EXPECT_EQ(out, Path{"kept"});
  EXPECT_TRUE(g.FindShortestPath("a", "b", &out));
  EXPECT_EQ(out, (Path{"kept", "b", "a"}));
}

TEST_F(GraphTest, ShortestPathsRunGoalFirstAndHonourCanUseNode) {
  Graph<std::string> chain;
  Chain(chain);
  Path out;
  EXPECT_TRUE(chain.FindShortestPath("a", "c", &out));
  EXPECT_EQ(out, (Path{"c", "b", "a"}));
  out.clear();
  EXPECT_TRUE(chain.FindShortestPath("a", "a", &out));
  EXPECT_EQ(out, Path{"a"});

  Graph<std::string> g;
  Diamond(g);
  struct Case {
    const char* rejected;
    Path expected;
  };
  // Rejecting b sends the path through c. Rejecting d changes nothing, because the goal is
  // accepted without asking the predicate.
  for (const Case& c : {Case{"", {"d", "b", "a"}}, Case{"b", {"d", "c", "a"}}, Case{"d", {"d", "b", "a"}}}) {
    Path path;
    std::string rejected = c.rejected;
    EXPECT_TRUE(g.FindShortestPath("a", "d", [&](const std::string& k) { return k != rejected; }, &path));
    EXPECT_EQ(path, c.expected) << "rejecting " << rejected;
  }
}

TEST_F(GraphTest, NearestGoalAndConnectedMatches) {
  Graph<std::string> g;
  Chain(g);
  Path out;
  // The first list contains the start itself, which counts as found but writes no path, unlike
  // FindShortestPath from a to a. In the second, b wins although c is listed first, because it is
  // one step away and not two.
  const Path startIsGoal = {"a", "c"}, goals = {"c", "b"}, none = {"zz"};
  EXPECT_TRUE(g.FindShortestPathToNearest("a", &startIsGoal, &out));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(g.FindShortestPathToNearest("a", &goals, &out));
  EXPECT_EQ(out, (Path{"b", "a"}));
  out.clear();
  EXPECT_FALSE(g.FindShortestPathToNearest("a", &none, &out));
  EXPECT_TRUE(out.empty());

  Path matches;
  // The first predicate decides where the search may go on, the second what is reported. Node b is
  // reported though it may not be passed through, so c behind it is never reached.
  g.FindConnectedMatches("a", [](const std::string& k) { return k != "b"; }, [](const std::string&) { return true; }, &matches);
  EXPECT_EQ(matches, (Path{"a", "b"}));
}

TEST_F(GraphTest, ArgumentErrorsComeBeforeAnySearch) {
  Graph<std::string> g;
  Chain(g);
  Path out;
  const Path empty, goals = {"c"};
  auto all = [](const std::string&) { return true; };
  // Turns the outcome of a call into text, so that one comparison covers the kind of error, the
  // parameter and the message.
  auto paramOf = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const sys::ArgumentException& e) {
      return e.ParamName() + ": " + e.BaseMessage();
    } catch (const sys::InvalidOperationException& e) {
      return e.what();
    }
    return "no error";
  };
  // Both arguments are bad here, and the answer shows which check runs first: the null output
  // comes before the unknown start key.
  EXPECT_EQ(paramOf([&] { g.FindShortestPath("x", "a", nullptr); }), "output: Value cannot be null.");
  EXPECT_EQ(paramOf([&] { g.FindShortestPath("x", "a", &out); }), "The from key is not part of the graph.");
  EXPECT_EQ(paramOf([&] { g.FindShortestPathToNearest("a", nullptr, &out); }), "to: Value cannot be null.");
  // An empty goal list is reported ahead of the null output.
  EXPECT_EQ(paramOf([&] { g.FindShortestPathToNearest("a", &empty, nullptr); }),
            "to: Needs at least one goal key to find the path.");
  EXPECT_EQ(paramOf([&] { g.FindShortestPathToNearest("a", &goals, nullptr); }), "output: Value cannot be null.");
  EXPECT_EQ(paramOf([&] { g.FindShortestPathToNearest("x", &goals, &out); }), "The from key is not part of the graph.");
  // FindConnectedMatches checks in the other order, with the unknown start key before the null
  // output.
  EXPECT_EQ(paramOf([&] { g.FindConnectedMatches("x", all, all, nullptr); }), "The from key is not part of the graph.");
  EXPECT_EQ(paramOf([&] { g.FindConnectedMatches("a", all, all, nullptr); }),
            "output: The output collection must not be null.");
  EXPECT_EQ(paramOf([&] { g.Add("a"); }), "The key already exists in the graph.");
  EXPECT_EQ(g.Count(), 3);
  EXPECT_TRUE(out.empty());
}

TEST_F(GraphTest, EdgeAndNodeRemoval) {
  Graph<std::string> d(GraphConnectionType::Directed);
  d.MakeEdgeAndNodes("a", "b");
  d.MakeEdgeAndNodes("c", "b");
  // In a directed graph b holds neither of these edges, so removing it must also clear them out of
  // a and c.
  EXPECT_TRUE(d.Remove("b"));
  EXPECT_FALSE(d.Remove("b"));
  EXPECT_EQ(d["a"].Count(), 0);
  EXPECT_EQ(d["c"].Count(), 0);
  d.Add("b");
  EXPECT_EQ(d["b"].Count(), 0);

  Graph<std::string> g;
  g.Add("a");
  // TryMakeEdge refuses when a node is absent and does not create it, in contrast to
  // MakeEdgeAndNodes.
  EXPECT_FALSE(g.TryMakeEdge("a", "x"));
  EXPECT_FALSE(g.Contains("x"));
  EXPECT_FALSE(g.RemoveEdge("a", "x"));
  g.Add("b");
  EXPECT_TRUE(g.TryMakeEdge("a", "b"));
  EXPECT_FALSE(g.TryMakeEdge("a", "b"));
  EXPECT_TRUE(g.RemoveEdge("b", "a"));
  EXPECT_FALSE(g.HasEdge("a", "b"));
  EXPECT_FALSE(g.RemoveEdge("a", "b"));
  const IGraphNode<std::string>* node = nullptr;
  EXPECT_TRUE(g.TryGetNode("a", node));
  EXPECT_EQ(node->Key(), "a");
  // A miss also resets the pointer, which still held the node of a from the call before.
  EXPECT_FALSE(g.TryGetNode("x", node));
  EXPECT_EQ(node, nullptr);
  g.Clear();
  EXPECT_EQ(g.Count(), 0);
}

TEST_F(GraphTest, UndirectedSelfEdgeIsHeldOnceAndRemovesCleanly) {
  Graph<std::string> g;
  g.MakeEdgeAndNodes("a", "a");
  g.MakeEdgeAndNodes("a", "b");
  EXPECT_FALSE(g.TryMakeEdge("a", "a"));
  // The neighbours are a itself and b; storing the self edge once for each end would have made
  // three.
  EXPECT_EQ(g["a"].Count(), 2);
  // Node a is among its own neighbours here, so the removal meets the very node being taken out.
  EXPECT_TRUE(g.Remove("a"));
  EXPECT_EQ(g["b"].Count(), 0);
  g.MakeEdgeAndNodes("b", "b");
  EXPECT_TRUE(g.RemoveEdge("b", "b"));
  EXPECT_EQ(g["b"].Count(), 0);
}

}  // namespace
