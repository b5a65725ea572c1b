/*
 * Holds shared ownership of the nodes and forwards updates and messages to the current one; the
 * raw current and previous pointers stay valid because no node is ever removed.
 */
#include "utility/fsm/FiniteStateMachine.h"

#include <algorithm>
#include <stdexcept>

namespace Utility {

void FiniteStateMachine::AddNode(const std::shared_ptr<IFsmNode>& node) {
  if (!node) throw std::invalid_argument("node");
  if (std::find(_nodes.begin(), _nodes.end(), node) == _nodes.end()) _nodes.push_back(node);
}

IFsmNode* FiniteStateMachine::Find(const std::string& name) const {
  for (const auto& n : _nodes) {
    if (n->Name() == name) return n.get();
  }
  return nullptr;
}

void FiniteStateMachine::Run(const std::string& entryNode) {
  _curNode = Find(entryNode);
  _preNode = _curNode;
  if (_curNode) _curNode->OnEnter();
}

void FiniteStateMachine::Update() {
  if (_curNode) _curNode->OnUpdate();
}

void FiniteStateMachine::HandleMessage(const sys::Args& msg) {
  if (_curNode) _curNode->OnHandleMessage(msg);
}

void FiniteStateMachine::Transition(const std::string& nodeName) {
  if (nodeName.empty()) throw std::invalid_argument("nodeName");
  IFsmNode* target = Find(nodeName);
  if (!target) return;
  // With a graph set, a machine that was never run asks with an empty `from`, which is refused
  // unless the graph lists an empty name.
  if (Graph && !Graph->CanTransition(CurrentNodeName(), nodeName)) return;
  _preNode = _curNode;
  // A machine that was never run has nothing to leave.
  if (_curNode) _curNode->OnExit();
  _curNode = target;
  _curNode->OnEnter();
}

// After A to B this enters A and makes B the previous node. Right after Run both are the same
// node, which is then re-entered; with no previous node the empty name throws.
void FiniteStateMachine::RevertToPreviousNode() { Transition(PreviousNodeName()); }

std::string FiniteStateMachine::CurrentNodeName() const { return _curNode ? _curNode->Name() : std::string(); }
std::string FiniteStateMachine::PreviousNodeName() const { return _preNode ? _preNode->Name() : std::string(); }

}  // namespace Utility
