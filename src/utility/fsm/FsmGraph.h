#pragma once
// Allowed transitions between named states, plus one global state every listed state may enter.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Utility {

class FsmGraph {
 public:
  explicit FsmGraph(std::string globalNode);

  // A name already present keeps its first list; an absent list is an argument error.
  void AddTransition(const std::string& nodeName, const std::optional<std::vector<std::string>>& transitionNodes);
  // False when `from` has no entry, even towards the global state.
  bool CanTransition(const std::string& from, const std::string& to) const;

 private:
  std::map<std::string, std::vector<std::string>> _graph;
  std::string _globalNode;
};

}  // namespace Utility
