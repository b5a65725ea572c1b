/*
 * Each key maps to one node that the map owns, while edges, Previous links and the search queue
 * are raw pointers to those nodes. In an undirected graph each edge change is made in both nodes'
 * lists, and Remove relies on that symmetry to find the neighbours it must update. A search first
 * wipes the marks of the last one, then spreads from the start, using Previous both as visited
 * mark and as way back. This state lives in the graph, so only one search may run at a time, and
 * predicates must not search or change the same graph.
 */
#pragma once
// An unweighted graph keyed by T with breadth-first searches (fewest edges). Node objects come from
// one pool shared by every graph of the same key type, so a node handed out stays valid only while
// its key is in the graph. Outputs are appended to, goal first and start last.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "lib/collections/GraphConnectionType.h"
#include "lib/collections/IGraphNode.h"
#include "lib/collections/pooling/GlobalPool.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Collections {

// T needs a default value, copy assignment and ==, besides what the map's lookup asks of it,
// because pooled nodes have their key reset to T{}.
template <class T>
class Graph {
  class GraphNode;

 public:
  using Predicate = std::function<bool(const T&)>;

  Graph() = default;
  explicit Graph(GraphConnectionType connectionType) : connectionType_(connectionType) {}
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;
  ~Graph() { Clear(); }

  GraphConnectionType ConnectionType() const { return connectionType_; }

  // The node of `key`; a missing key is the map's std::out_of_range.
  const IGraphNode<T>& operator[](const T& key) const { return *itemToGraphNodes_.At(key); }

  // Every node, in the map's order.
  std::vector<const IGraphNode<T>*> Nodes() const {
    std::vector<const IGraphNode<T>*> nodes;
    nodes.reserve(itemToGraphNodes_.Count());
    for (const auto& entry : itemToGraphNodes_) nodes.push_back(entry.second.get());
    return nodes;
  }
  int32_t Count() const { return static_cast<int32_t>(itemToGraphNodes_.Count()); }

  void Add(const T& key) {
    if (!TryAdd(key)) throw sys::InvalidOperationException("The key already exists in the graph.");
  }

  bool TryAdd(const T& key) {
    if (itemToGraphNodes_.ContainsKey(key)) return false;
    NodeFor(key);
    return true;
  }

  bool Contains(const T& key) const { return itemToGraphNodes_.ContainsKey(key); }

  bool TryGetNode(const T& key, const IGraphNode<T>*& node) const {
    node = Find(key);
    return node != nullptr;
  }

  // Edges to the node must go before the node is pooled, or a neighbour would keep pointing at an
  // object that another graph may reuse.
  bool Remove(const T& key) {
    GraphNode* node = Find(key);
    if (!node) return false;
    if (connectionType_ == GraphConnectionType::Undirected) {
      // The neighbours' lists change, not this node's own; a self-edge needs no second removal.
      for (GraphNode* neighbour : node->Edges)
        if (neighbour != node) Erase(neighbour->Edges, node);
    } else {
      // A directed node does not know who points at it, so every node's list is scanned.
      for (auto& entry : itemToGraphNodes_) Erase(entry.second->Edges, node);
    }
    // The map entry goes first and the node is pooled last: PoolNode resets the node's key, and
    // `key` may refer to that very field, as when a caller passes Key().
    std::unique_ptr<GraphNode> owned = std::move(*itemToGraphNodes_.Find(key));
    itemToGraphNodes_.Remove(key);
    PoolNode(std::move(owned));
    return true;
  }

  void Clear() {
    for (auto& entry : itemToGraphNodes_) PoolNode(std::move(entry.second));
    itemToGraphNodes_.Clear();
  }

  // Missing keys are added on the way. An existing edge is left as it is, so the lists hold no
  // duplicates and a single Erase is enough to drop an edge.
  void MakeEdgeAndNodes(const T& from, const T& to) {
    GraphNode* a = NodeFor(from);
    GraphNode* b = NodeFor(to);
    if (Contains(a->Edges, b)) return;
    Link(a, b);
  }

  bool TryMakeEdge(const T& from, const T& to) {
    GraphNode* a = Find(from);
    GraphNode* b = Find(to);
    if (!a || !b || Contains(a->Edges, b)) return false;
    Link(a, b);
    return true;
  }

  bool HasEdge(const T& from, const T& to) const {
    GraphNode* a = Find(from);
    if (!a) return false;
    return std::any_of(a->Edges.begin(), a->Edges.end(), [&](GraphNode* n) { return n->key == to; });
  }

  bool RemoveEdge(const T& from, const T& to) {
    GraphNode* a = Find(from);
    GraphNode* b = Find(to);
    if (!a || !b || !Erase(a->Edges, b)) return false;
    // A self-edge was held once and is already gone here.
    if (connectionType_ == GraphConnectionType::Undirected && a != b) Erase(b->Edges, a);
    return true;
  }

  bool FindShortestPath(const T& from, const T& to, std::vector<T>* output) {
    static const Predicate acceptAll = [](const T&) { return true; };
    return FindShortestPath(from, to, acceptAll, output);
  }

  // canUseNode is not asked about the start, and a goal is accepted before it is asked, so it
  // limits only the nodes in between. With undirected edges a-b and b-c, a search from a to c
  // appends c, b, a if b is allowed and returns false if it is not.
  bool FindShortestPath(const T& from, const T& to, const Predicate& canUseNode, std::vector<T>* output) {
    if (!output) throw sys::ArgumentNullException("output");
    GraphNode* start = StartNode(from);
    if (from == to) {
      output->push_back(from);
      return true;
    }
    return Search(start, [&](const GraphNode* n) { return n->key == to; }, &canUseNode, output);
  }

  bool FindShortestPathToNearest(const T& from, const std::vector<T>* to, std::vector<T>* output) {
    if (!to) throw sys::ArgumentNullException("to");
    if (to->empty()) throw sys::ArgumentException("Needs at least one goal key to find the path.", "to");
    if (!output) throw sys::ArgumentNullException("output");
    GraphNode* start = StartNode(from);
    auto isGoal = [&](const T& key) { return std::find(to->begin(), to->end(), key) != to->end(); };
    // A start that is itself a goal gives true with output left as it was.
    if (isGoal(from)) return true;
    return Search(start, [&](const GraphNode* n) { return isGoal(n->key); }, nullptr, output);
  }

  // Matches come in breadth-first order, each node at most once, the start included. match is
  // tested before canUseNode, so a node that may not be walked through can still be reported; it
  // just is not expanded.
  void FindConnectedMatches(const T& from, const Predicate& canUseNode, const Predicate& match,
                            std::vector<T>* output) {
    GraphNode* start = StartNode(from);
    if (!output) throw sys::ArgumentNullException("output", "The output collection must not be null.");
    PrepareForSearch();
    start->Previous = start;
    searchCache_.push_back(start);
    if (match(from)) output->push_back(from);
    while (!searchCache_.empty()) {
      GraphNode* node = searchCache_.front();
      searchCache_.pop_front();
      for (GraphNode* neighbour : node->Edges) {
        if (neighbour->Previous) continue;
        neighbour->Previous = node;
        if (match(neighbour->key)) output->push_back(neighbour->key);
        if (canUseNode(neighbour->key)) searchCache_.push_back(neighbour);
      }
    }
  }

 private:
  class GraphNode final : public IGraphNode<T> {
   public:
    std::vector<GraphNode*> Edges;
    T key{};
    // Null means not reached in the current search; otherwise the node this one was reached from.
    // Values left by a finished search are stale, and PrepareForSearch clears them.
    GraphNode* Previous = nullptr;

    const T& Key() const override { return key; }
    bool HasEdgeTo(const IGraphNode<T>* node) const override {
      auto* other = dynamic_cast<const GraphNode*>(node);
      return other && std::find(Edges.begin(), Edges.end(), other) != Edges.end();
    }
    int32_t Count() const override { return static_cast<int32_t>(Edges.size()); }
    const IGraphNode<T>* At(int32_t index) const override { return Edges.at(static_cast<size_t>(index)); }
  };
  using GraphNodePool = Pooling::GlobalPool<GraphNode>;

  static bool Contains(const std::vector<GraphNode*>& edges, const GraphNode* node) {
    return std::find(edges.begin(), edges.end(), node) != edges.end();
  }
  static bool Erase(std::vector<GraphNode*>& edges, const GraphNode* node) {
    auto it = std::find(edges.begin(), edges.end(), node);
    if (it == edges.end()) return false;
    edges.erase(it);
    return true;
  }

  GraphNode* Find(const T& key) const {
    const std::unique_ptr<GraphNode>* slot = itemToGraphNodes_.Find(key);
    return slot ? slot->get() : nullptr;
  }

  // The returned pointer stays valid while the map grows, since growth can move the unique_ptr but
  // not the node it owns.
  GraphNode* NodeFor(const T& key) {
    if (GraphNode* existing = Find(key)) return existing;
    std::unique_ptr<GraphNode> node = GraphNodePool::Get();
    node->key = key;
    GraphNode* raw = node.get();
    itemToGraphNodes_.Add(key, std::move(node));
    return raw;
  }

  // A self-edge is held once, in either kind of graph.
  void Link(GraphNode* a, GraphNode* b) {
    a->Edges.push_back(b);
    if (connectionType_ == GraphConnectionType::Undirected && a != b) b->Edges.push_back(a);
  }

  GraphNode* StartNode(const T& from) const {
    GraphNode* start = Find(from);
    if (!start) throw sys::InvalidOperationException("The from key is not part of the graph.");
    return start;
  }

  // The reset comes before Put, so that whichever graph gets the node next finds no edges, key or
  // mark from this one.
  static void PoolNode(std::unique_ptr<GraphNode> node) {
    node->Edges.clear();
    node->key = T{};
    node->Previous = nullptr;
    GraphNodePool::Put(std::move(node));
  }

  // The queue is cleared too, because a search that found its goal returns with nodes still
  // waiting. Every node is touched, so even a short search costs time in proportion to the graph's
  // size.
  void PrepareForSearch() {
    searchCache_.clear();
    for (auto& entry : itemToGraphNodes_) entry.second->Previous = nullptr;
  }

  // Breadth first from `start` to the first reached node that `isGoal` accepts; a reached node is
  // expanded when `canUseNode` (if any) accepts it.
  template <class IsGoal>
  bool Search(GraphNode* start, IsGoal isGoal, const Predicate* canUseNode, std::vector<T>* output) {
    PrepareForSearch();
    // The self-link marks the start as visited, so a cycle cannot reach it again; the walk back
    // stops at start and does not follow it.
    start->Previous = start;
    searchCache_.push_back(start);
    while (!searchCache_.empty()) {
      GraphNode* node = searchCache_.front();
      searchCache_.pop_front();
      for (GraphNode* neighbour : node->Edges) {
        if (neighbour->Previous) continue;
        // Marking on first reach rather than on expansion keeps a node from being queued twice and
        // keeps its link on a path with the fewest edges.
        neighbour->Previous = node;
        if (isGoal(neighbour)) {
          for (GraphNode* step = neighbour; step != start; step = step->Previous) output->push_back(step->key);
          output->push_back(start->key);
          return true;
        }
        // A rejected node stays marked, so it is asked about only once per search.
        if (!canUseNode || (*canUseNode)(neighbour->key)) searchCache_.push_back(neighbour);
      }
    }
    return false;
  }

  sys::Dictionary<T, std::unique_ptr<GraphNode>> itemToGraphNodes_;
  std::deque<GraphNode*> searchCache_;
  GraphConnectionType connectionType_ = GraphConnectionType::Undirected;
};

}  // namespace Stagio_Tools::Collections
