#pragma once
// Per-renderer overrides of material values, by shader property id or name. A renderer keeps a
// copy of the block it is given (SetPropertyBlock), so changing a block afterwards changes nothing
// until it is set again. An absent colour reads as (0, 0, 0, 0), an absent texture as "".
#include <cstdint>
#include <string>

#include "engine/render/MaterialProperties.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  MaterialPropertyBlock();
  ~MaterialPropertyBlock();

  void SetColor(int32_t nameId, Color value) { values_.SetColor(nameId, value); }
  void SetColor(const std::string& name, Color value);
  Color GetColor(int32_t nameId) const;
  Color GetColor(const std::string& name) const;
  void SetTexture(int32_t nameId, std::string textureName) { values_.SetTexture(nameId, std::move(textureName)); }
  std::string GetTexture(int32_t nameId) const;
  bool HasColor(int32_t nameId) const { return values_.FindColor(nameId).has_value(); }
  bool isEmpty() const { return values_.empty(); }
  void Clear() { values_.Clear(); }

 private:
  MaterialProperties values_;
};

}  // namespace engine
