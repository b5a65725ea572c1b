#pragma once
// A polyline through its vertices, with the cumulative arc length at every vertex kept current by
// each edit (so sampling by position is a binary search). A zero-length span samples as its
// start, with a zero tangent. List index errors are ArgumentOutOfRange ("index").
#include <cstdint>
#include <span>
#include <vector>

#include "lib/math/curves/IPolyline.h"

namespace Stagio_Tools::Core {

class LinearPolyline final : public IPolyline {
 public:
  LinearPolyline();
  explicit LinearPolyline(std::span<const engine::Vector3> points);
  ~LinearPolyline() override;

  // Rebuilds every cumulative distance from the vertices.
  void RecalculateLength();
  // The cumulative arc length at each vertex ([0] while there is none).
  const std::vector<double>& Distances() const { return distances_; }

  int32_t Count() const { return static_cast<int32_t>(points_.size()); }
  bool IsReadOnly() const { return false; }
  engine::Vector3 operator[](int32_t index) const;
  // Moving a vertex by less than 1e-3 changes nothing.
  void Set(int32_t index, engine::Vector3 value);
  std::vector<engine::Vector3>::const_iterator begin() const { return points_.begin(); }
  std::vector<engine::Vector3>::const_iterator end() const { return points_.end(); }
  void CopyTo(std::span<engine::Vector3> array, int32_t arrayIndex) const;
  // Exact component equality.
  int32_t IndexOf(engine::Vector3 point) const;
  bool Contains(engine::Vector3 point) const { return IndexOf(point) >= 0; }
  void Add(engine::Vector3 point);
  void Insert(int32_t index, engine::Vector3 point);
  void RemoveAt(int32_t index);
  bool Remove(engine::Vector3 point);
  void Clear();

  float Length() override { return static_cast<float>(distances_.back()); }
  // Without vertices these raise InvalidOperationException; GetPoint and GetTangent raise
  // ArgumentOutOfRange ("position") outside [0, Length].
  engine::Vector3 ClosestPoint(engine::Vector3 point) override;
  float ClosestPosition(engine::Vector3 point) override;
  engine::Vector3 GetPoint(float position) override;
  engine::Vector3 GetTangent(float position) override;

 private:
  void CheckIndex(int32_t index, int32_t count) const;
  void CheckNotEmpty() const;
  // The segment (from vertex i to i + 1) holding the position; at least two vertices.
  int32_t SegmentAt(float position) const;
  // The segment end index i of the nearest point c.
  int32_t ClosestSegment(engine::Vector3 point, engine::Vector3& closest) const;
  void Shift(int32_t from, double delta);

  std::vector<engine::Vector3> points_;
  std::vector<double> distances_;
};

}  // namespace Stagio_Tools::Core
