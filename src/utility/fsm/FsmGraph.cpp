/*
 * Answers whether one named state may follow another, from per-state lists plus a global target.
 */
#include "utility/fsm/FsmGraph.h"

#include <algorithm>
#include <stdexcept>

namespace Utility {

FsmGraph::FsmGraph(std::string globalNode) : _globalNode(std::move(globalNode)) {}

void FsmGraph::AddTransition(const std::string& nodeName,
                             const std::optional<std::vector<std::string>>& transitionNodes) {
  if (!transitionNodes) throw std::invalid_argument("transitionNodes");
  _graph.emplace(nodeName, *transitionNodes);
}

bool FsmGraph::CanTransition(const std::string& from, const std::string& to) const {
  auto it = _graph.find(from);
  // With only "A" listed and "Dead" as the global state, A to Dead passes but B to Dead does not,
  // so this test must come before the global one.
  if (it == _graph.end()) return false;
  if (to == _globalNode) return true;
  return std::find(it->second.begin(), it->second.end(), to) != it->second.end();
}

}  // namespace Utility
