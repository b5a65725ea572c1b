#pragma once
#include <cstdint>

namespace Stagio_Tools::Collections {

// Directed: an edge from a to b is walked from a only. Undirected: every edge is held by both nodes.
enum class GraphConnectionType : int32_t { Directed = 0, Undirected = 1 };

}  // namespace Stagio_Tools::Collections
