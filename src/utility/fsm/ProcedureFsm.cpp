/*
 * Keeps the names in adding order beside an inner state machine and turns steps through that list
 * into transitions by name.
 */
#include "utility/fsm/ProcedureFsm.h"

#include <algorithm>

namespace Utility {

void ProcedureFsm::AddNode(const std::shared_ptr<IFsmNode>& node) {
  // A null node throws here, before its name is read below.
  _fsm.AddNode(node);
  std::string name = node->Name();
  if (std::find(_nodeNames.begin(), _nodeNames.end(), name) == _nodeNames.end()) _nodeNames.push_back(name);
}

void ProcedureFsm::Run() {
  if (!_nodeNames.empty()) _fsm.Run(_nodeNames.front());
}

void ProcedureFsm::Update() { _fsm.Update(); }

void ProcedureFsm::Switch(const std::string& nodeName) { _fsm.Transition(nodeName); }

int32_t ProcedureFsm::CurrentIndex() const {
  auto it = std::find(_nodeNames.begin(), _nodeNames.end(), _fsm.CurrentNodeName());
  return it == _nodeNames.end() ? -1 : static_cast<int32_t>(it - _nodeNames.begin());
}

void ProcedureFsm::SwitchNext() {
  int32_t i = CurrentIndex();
  // The size is cast to signed so that an empty list gives -1 and nothing happens; with three
  // names and no current node, i is -1 and index 0 is entered.
  if (i < static_cast<int32_t>(_nodeNames.size()) - 1) _fsm.Transition(_nodeNames[static_cast<size_t>(i + 1)]);
}

void ProcedureFsm::SwitchLast() {
  int32_t i = CurrentIndex();
  if (i > 0) _fsm.Transition(_nodeNames[static_cast<size_t>(i - 1)]);
}

std::string ProcedureFsm::Current() const { return _fsm.CurrentNodeName(); }
std::string ProcedureFsm::Previous() const { return _fsm.PreviousNodeName(); }

}  // namespace Utility
