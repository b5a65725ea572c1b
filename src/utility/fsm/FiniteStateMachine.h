#pragma once
// State machine over named node objects, optionally restricted by a transition graph.
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Args.h"
#include "utility/fsm/FsmGraph.h"
#include "utility/fsm/IFsmNode.h"

namespace Utility {

class FiniteStateMachine {
 public:
  // Without a graph every transition is allowed.
  std::shared_ptr<FsmGraph> Graph;

  // A null node is an argument error; the same node object is kept once.
  void AddNode(const std::shared_ptr<IFsmNode>& node);
  // Enters the first node with that name; an unknown name leaves no current node.
  void Run(const std::string& entryNode);
  void Update();
  void HandleMessage(const sys::Args& msg);
  // An empty name is an argument error; an unknown name or a transition the graph refuses does
  // nothing. Entering the current node again runs its exit and enter.
  void Transition(const std::string& nodeName);
  void RevertToPreviousNode();

  std::string CurrentNodeName() const;
  std::string PreviousNodeName() const;

 private:
  IFsmNode* Find(const std::string& name) const;

  std::vector<std::shared_ptr<IFsmNode>> _nodes;
  IFsmNode* _curNode = nullptr;
  IFsmNode* _preNode = nullptr;
};

}  // namespace Utility
