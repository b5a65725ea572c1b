#pragma once
// Anything that can be triangulated: indexed vertices and a triangulation into indices of its own
// vertices, appended to the caller's list.
#include <cstdint>
#include <vector>

namespace Stagio_Tools::Core {

template <class T>
class IPolygon {
 public:
  virtual ~IPolygon() = default;
  virtual T operator[](int32_t index) const = 0;
  virtual int32_t VertexCount() const = 0;
  virtual void Triangulate(std::vector<int32_t>& triangles) const = 0;
};

}  // namespace Stagio_Tools::Core
