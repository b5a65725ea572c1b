#pragma once
// Settings shared by every deck grid: cells per tile side per layer, the view's rotation and
// scale, depth rates and the default walking speed. Loaded from the built-in resource
// "TilemapSettings".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runtime/json/JsonFields.h"
#include "utility/pathfinding/ELayer.h"

namespace Utility {

class TilemapSettings {
 public:
  static constexpr const char* kResourcePath = "TilemapSettings";

  std::vector<int32_t> Densities;  // indexed by ELayer
  engine::Vector3 Rotate{0.0f, 0.0f, 45.0f};
  engine::Vector3 CellSize{1.0f, 0.625f, 1.0f};
  engine::Vector2 OriginOffSet{0.0f, 0.125f};
  float MoveSpeed = 2.0f;
  int32_t SortInterval = 5;
  float LayerRate = 10000.0f;
  float RoleLayerRate = 100.0f;
  SYS_JSON_FIELDS(TilemapSettings, Densities, Rotate, CellSize, OriginOffSet, MoveSpeed, SortInterval, LayerRate,
                  RoleLayerRate)

  // Scale of CellSize times the rotation of Rotate (a point is rotated first, then scaled).
  // Computed on the first read and kept: later changes of Rotate or CellSize do not reach it.
  const engine::Matrix4x4& MatrixView() const;
  bool matrixFlag() const { return matrixFlag_; }

  // Cells per tile side of a layer; 0 when the layer has no entry.
  int32_t DensityOf(ELayer layer) const;

  // Reads the asset's JSON text. Members that are missing keep their defaults; a member that cannot
  // be read keeps its default and `error` names its path. Text that is not a JSON object gives null.
  static std::shared_ptr<TilemapSettings> FromJsonText(const std::string& text, std::string* error = nullptr);
  // The built-in resource, or null (with an error log) when it is missing or unreadable.
  static std::shared_ptr<TilemapSettings> LoadResource();

 private:
  mutable bool matrixFlag_ = false;
  mutable engine::Matrix4x4 matrix4X4_;
};

}  // namespace Utility
