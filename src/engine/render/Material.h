#pragma once
// A material: headless, only its name. Built-in materials are files "<path>.mat" under the
// resources folder, named after the file.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Material final : public Object {
 public:
  ~Material() override;
  // The material at a resources path, or null when there is none.
  static Ref<Material> FromResources(const std::string& path);
};

}  // namespace engine
