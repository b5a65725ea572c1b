/*
 * Loads the grid settings from JSON and derives the view matrix and per-layer densities from them.
 * LoadResource fetches the text and passes it to FromJsonText, which fills an object that already
 * holds the defaults. The matrix is built lazily inside a const getter through mutable members,
 * without a lock, so its first read must not race with another.
 */
#include "utility/pathfinding/TilemapSettings.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorJson.h"
#include "runtime/json/JsonSettings.h"

namespace Utility {
namespace {

engine::Matrix4x4 RotationZXY(const engine::Vector3& degrees) {
  // Degrees to radians with the view's own factor; rotation about Z, then X, then Y.
  const float rx = degrees.x * 0.017453292f, ry = degrees.y * 0.017453292f, rz = degrees.z * 0.017453292f;
  const float cx = engine::Mathf::Cos(rx), sx = engine::Mathf::Sin(rx);
  const float cy = engine::Mathf::Cos(ry), sy = engine::Mathf::Sin(ry);
  const float cz = engine::Mathf::Cos(rz), sz = engine::Mathf::Sin(rz);
  engine::Matrix4x4 x = engine::Matrix4x4::identity, y = engine::Matrix4x4::identity, z = engine::Matrix4x4::identity;
  x.m11 = cx;
  x.m12 = -sx;
  x.m21 = sx;
  x.m22 = cx;
  y.m00 = cy;
  y.m02 = sy;
  y.m20 = -sy;
  y.m22 = cy;
  z.m00 = cz;
  z.m01 = -sz;
  z.m10 = sz;
  z.m11 = cz;
  // With column vectors the rightmost factor acts first, so swapping the factors changes the
  // result once more than one angle is non-zero.
  return y * (x * z);
}

}  // namespace

const engine::Matrix4x4& TilemapSettings::MatrixView() const {
  if (!matrixFlag_) {
    // With the default settings the point (1, 0) is turned 45 degrees to about (0.707, 0.707) and
    // then flattened to about (0.707, 0.442).
    matrix4X4_ = engine::Matrix4x4::Scale(CellSize) * RotationZXY(Rotate);
    matrixFlag_ = true;
  }
  return matrix4X4_;
}

int32_t TilemapSettings::DensityOf(ELayer layer) const {
  const auto i = static_cast<size_t>(layer);
  // The sign is tested on the integer value, because a negative layer cast to size_t would wrap to
  // a huge index.
  return static_cast<int32_t>(layer) >= 0 && i < Densities.size() ? Densities[i] : 0;
}

std::shared_ptr<TilemapSettings> TilemapSettings::FromJsonText(const std::string& text, std::string* error) {
  auto s = std::make_shared<TilemapSettings>();
  const sys::SettingsReport report = sys::ReadSettings(text, *s);
  if (error) *error = report.Describe();
  // Errors in single members still return the settings, so a non-null result does not mean that
  // the error text is empty.
  return report.object ? s : nullptr;
}

}  // namespace Utility

#include "engine/core/Debug.h"
#include "engine/files/SettingsFile.h"
#include "engine/resources/Resources.h"

namespace Utility {

std::shared_ptr<TilemapSettings> TilemapSettings::LoadResource() {
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(kResourcePath);
  if (!asset) {
    engine::Debug::LogError(std::string("TilemapSettings: resource \"") + kResourcePath + "\" not found");
    return nullptr;
  }
  std::string error;
  auto settings = FromJsonText(asset->text(), &error);
  engine::LogSettingsError("TilemapSettings", std::string("resource ") + kResourcePath, engine::LogType::Error, error,
                           settings ? "what cannot be read keeps its default" : "the grids have no settings");
  return settings;
}

}  // namespace Utility
