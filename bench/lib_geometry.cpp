// Library geometry: ear cutting of a 200-vertex polygon (budget: one 16.7 ms frame) and 100,000
// position samples on a 10,000-vertex polyline (budget: a quarter frame, 4.2 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/math/Vector3.h"
#include "lib/math/curves/LinearPolyline.h"
#include "lib/math/polygons/PolygonUtil.h"

using engine::Vector3;
using Stagio_Tools::Core::LinearPolyline;
using Stagio_Tools::Core::PolygonUtil;

// A star-shaped polygon with random radii: about half its corners are reflex.
static void TriangulateStar200(benchmark::State& state) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> radius(0.3f, 1.0f);
  std::vector<Vector3> v;
  for (int i = 0; i < 200; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / 200.0f;
    float r = radius(rng);
    v.push_back({r * std::cos(a), r * std::sin(a), 0});
  }
  std::vector<int32_t> triangles;
  triangles.reserve(600);
  for (auto _ : state) {
    triangles.clear();
    PolygonUtil::TriangulateWithCuttingEars(v, Vector3(0, 0, 1), triangles);
    benchmark::DoNotOptimize(triangles.data());
  }
  state.counters["frame_ms"] = 16.7;
}
BENCHMARK(TriangulateStar200)->Unit(benchmark::kMillisecond);

static void PolylineGetPoint100k(benchmark::State& state) {
  std::mt19937 rng(4);
  std::uniform_real_distribution<float> step(-1.0f, 1.0f);
  LinearPolyline line;
  Vector3 p;
  for (int i = 0; i < 10000; ++i) {
    p += Vector3(step(rng), step(rng), step(rng));
    line.Add(p);
  }
  std::vector<float> positions;
  std::uniform_real_distribution<float> at(0.0f, line.Length());
  for (int i = 0; i < 100000; ++i) positions.push_back(at(rng));
  for (auto _ : state) {
    Vector3 sum;
    for (float position : positions) sum += line.GetPoint(position);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["budget_ms"] = 16.7 / 4;
}
BENCHMARK(PolylineGetPoint100k)->Unit(benchmark::kMillisecond);
