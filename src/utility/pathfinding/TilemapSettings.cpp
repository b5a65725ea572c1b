#include "utility/pathfinding/TilemapSettings.h"

#include "engine/math/Mathf.h"
#include "runtime/json/JsonConvert.h"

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
  return y * (x * z);
}

bool ReadFloat(const sys::Json& j, const char* key, float& out, std::string& error) {
  if (!j.contains(key)) return true;
  const auto& v = j[key];
  if (!v.is_number()) {
    error += std::string(error.empty() ? "" : ", ") + key;
    return false;
  }
  out = v.get<float>();
  return true;
}

template <class V>
void ReadVector(const sys::Json& j, const char* key, V& out, int dims, std::string& error) {
  if (!j.contains(key)) return;
  const auto& v = j[key];
  const char* names[] = {"x", "y", "z"};
  V read = out;
  bool ok = v.is_object();
  for (int i = 0; ok && i < dims; ++i) {
    if (!v.contains(names[i])) continue;
    if (!v[names[i]].is_number()) {
      ok = false;
      break;
    }
    read[i] = v[names[i]].template get<float>();
  }
  if (ok) {
    out = read;
  } else {
    error += std::string(error.empty() ? "" : ", ") + key;
  }
}

}  // namespace

const engine::Matrix4x4& TilemapSettings::MatrixView() const {
  if (!matrixFlag_) {
    matrix4X4_ = engine::Matrix4x4::Scale(CellSize) * RotationZXY(Rotate);
    matrixFlag_ = true;
  }
  return matrix4X4_;
}

int32_t TilemapSettings::DensityOf(ELayer layer) const {
  const auto i = static_cast<size_t>(layer);
  return static_cast<int32_t>(layer) >= 0 && i < Densities.size() ? Densities[i] : 0;
}

std::shared_ptr<TilemapSettings> TilemapSettings::FromJsonText(const std::string& text, std::string* error) {
  sys::Json j = sys::TryParseJson(text);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "not a JSON object";
    return nullptr;
  }
  auto s = std::make_shared<TilemapSettings>();
  std::string bad;
  if (j.contains("Densities")) {
    const auto& d = j["Densities"];
    bool ok = d.is_array();
    std::vector<int32_t> values;
    for (size_t i = 0; ok && i < d.size(); ++i) {
      if (!d[i].is_number_integer()) {
        ok = false;
        break;
      }
      values.push_back(d[i].get<int32_t>());
    }
    if (ok) {
      s->Densities = std::move(values);
    } else {
      bad += "Densities";
    }
  }
  ReadVector(j, "Rotate", s->Rotate, 3, bad);
  ReadVector(j, "CellSize", s->CellSize, 3, bad);
  ReadVector(j, "OriginOffSet", s->OriginOffSet, 2, bad);
  ReadFloat(j, "MoveSpeed", s->MoveSpeed, bad);
  ReadFloat(j, "LayerRate", s->LayerRate, bad);
  ReadFloat(j, "RoleLayerRate", s->RoleLayerRate, bad);
  if (j.contains("SortInterval")) {
    if (j["SortInterval"].is_number_integer()) {
      s->SortInterval = j["SortInterval"].get<int32_t>();
    } else {
      bad += std::string(bad.empty() ? "" : ", ") + "SortInterval";
    }
  }
  if (error) *error = bad.empty() ? std::string() : "wrong type: " + bad;
  return s;
}

}  // namespace Utility

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "runtime/json/JsonConvert.h"

namespace Utility {

std::shared_ptr<TilemapSettings> TilemapSettings::LoadResource() {
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(kResourcePath);
  if (!asset) {
    engine::Debug::LogError(std::string("TilemapSettings: resource \"") + kResourcePath + "\" not found");
    return nullptr;
  }
  std::string error;
  auto settings = FromJsonText(asset->text(), &error);
  if (!settings) {
    engine::Debug::LogError("TilemapSettings: unreadable resource (" + error + ")");
  } else if (!error.empty()) {
    engine::Debug::LogError("TilemapSettings: " + error + "; defaults kept");
  }
  return settings;
}

}  // namespace Utility
