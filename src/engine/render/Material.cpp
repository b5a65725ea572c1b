/*
 * Loads materials through Resources, copies them, and maps the main colour to a property id. A
 * loaded material is shared through the resource cache, so a colour set on it shows to its other
 * holders; Copy gives a separate one.
 */
#include "engine/render/Material.h"

#include <filesystem>
#include <memory>

#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

namespace engine {

Material::Material() = default;
Material::~Material() = default;

Ref<Material> Material::FromResources(const std::string& path) {
  // Taught again on every call: the resources' type table is reset with the world.
  Resources::RegisterLoader(typeid(Material), {".mat"}, [](const std::string& file) -> std::unique_ptr<Object> {
    // The file's contents are not read: "Props/Wood.mat" gives a material named "Wood" with no
    // values set.
    auto material = std::make_unique<Material>();
    material->SetName(std::filesystem::path(file).stem().string());
    return material;
  });
  return Resources::Load<Material>(path);
}

std::unique_ptr<Material> Material::Copy(const Material& source) {
  auto copy = std::make_unique<Material>();
  copy->SetName(source.name());
  copy->values_ = source.values_;
  return copy;
}

namespace {
int32_t MainColorId() {
  static const int32_t id = Shader::PropertyToID("_Color");
  return id;
}
}  // namespace

Color Material::color() const { return GetColor(MainColorId()); }
void Material::SetColor(Color value) { SetColor(MainColorId(), value); }

}  // namespace engine
