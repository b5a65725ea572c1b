/*
 * Keeps a list of borrowed stages without duplicates and runs them in list order, pass after pass,
 * until the budget is spent or a pass does no work.
 */
#include "lib/collections/pipeline/PipelineGraph.h"

#include <algorithm>
#include <cstdint>

#include "runtime/core/Clock.h"

namespace Stagio_Tools::Pipeline {

IPipelineNode::~IPipelineNode() = default;

void PipelineGraph::AddNode(IPipelineNode* node) {
  if (!node || std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end()) return;
  nodes_.push_back(node);
}

void PipelineGraph::RemoveNode(IPipelineNode* node) {
  auto it = std::find(nodes_.begin(), nodes_.end(), node);
  if (!node || it == nodes_.end()) return;
  *it = nodes_.back();
  nodes_.pop_back();
}

void PipelineGraph::Initialize() {
  for (IPipelineNode* node : nodes_) node->Initialize();
}

bool PipelineGraph::DoWork(float maxMilliseconds) {
  // The monotonic clock moves with the simulated clock in tests.
  const int64_t start = sys::Clock::MonotonicTicks();
  for (;;) {
    double elapsed = static_cast<double>(sys::Clock::MonotonicTicks() - start) / 10'000.0;
    // A zero, negative or NaN budget answers true before the first pass.
    if (!(maxMilliseconds > elapsed)) return true;
    bool any = false;
    // The call stands left of || so that a stage still runs after an earlier one reported work.
    for (size_t i = 0; i < nodes_.size(); ++i) any = nodes_[i]->ProcessNextItem() || any;
    if (!any) return false;
  }
}

}  // namespace Stagio_Tools::Pipeline
