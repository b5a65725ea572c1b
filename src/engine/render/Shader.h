#pragma once
// Shader property ids: one number per property name, the same for the life of the process (as the
// engine gives them), so code may compute an id once and keep it in a static.
#include <cstdint>
#include <string>

namespace engine {

class Shader {
 public:
  static int32_t PropertyToID(const std::string& name);
  // The name behind an id; "" for an id never given.
  static std::string PropertyName(int32_t id);
};

}  // namespace engine
