#pragma once
// A material: headless, its name and the colour and texture values set on it by shader property
// id. Built-in materials are files "<path>.mat" under the resources folder, named after the file;
// `Copy` makes a new material with the same name and values (a renderer's own instance).
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Material final : public Object {
 public:
  Material();
  ~Material() override;
  // The material at a resources path, or null when there is none.
  static Ref<Material> FromResources(const std::string& path);
  static std::unique_ptr<Material> Copy(const Material& source);

  void SetColor(int32_t nameId, Color value) { values_.SetColor(nameId, value); }
  // The main colour (shader property "_Color"); (0, 0, 0, 0) when never set.
  Color color() const;
  void SetColor(Color value);
  // (0, 0, 0, 0) when never set.
  Color GetColor(int32_t nameId) const { return values_.FindColor(nameId).value_or(Color()); }
  void SetTexture(int32_t nameId, std::string textureName) { values_.SetTexture(nameId, std::move(textureName)); }
  // "" when never set.
  std::string GetTexture(int32_t nameId) const { return values_.FindTexture(nameId).value_or(std::string()); }

 private:
  MaterialProperties values_;
};

}  // namespace engine
