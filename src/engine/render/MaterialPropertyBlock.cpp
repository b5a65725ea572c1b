/*
 * Gives a property block its access by name and its defaults for absent values; names are turned
 * into ids first, so both forms reach the same entry.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"

namespace engine {

MaterialPropertyBlock::MaterialPropertyBlock() = default;
MaterialPropertyBlock::~MaterialPropertyBlock() = default;

void MaterialPropertyBlock::SetColor(const std::string& name, Color value) { SetColor(Shader::PropertyToID(name), value); }

Color MaterialPropertyBlock::GetColor(int32_t nameId) const { return values_.FindColor(nameId).value_or(Color()); }

// Asking for an unknown name also gives it an id.
Color MaterialPropertyBlock::GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }

std::string MaterialPropertyBlock::GetTexture(int32_t nameId) const {
  return values_.FindTexture(nameId).value_or(std::string());
}

}  // namespace engine
