#pragma once
// The system clipboard as the engine offers it: text copied by the game stays there for other
// apps (and for the next read) until something else is copied. Empty at start.
#include <string>

namespace engine {

class GUIUtility {
 public:
  static std::string systemCopyBuffer();
  static void SetSystemCopyBuffer(std::string text);
};

}  // namespace engine
