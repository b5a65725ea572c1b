#include "common/widgets/Line2CirArcTransformator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using MapLineSegmentToIsometricArc::Line2CirArcTransformator;
using engine::Vector2;

constexpr double kPi = 3.14159265358979323846;

double Dist(Vector2 a, Vector2 b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }
double Dist(std::complex<double> a, Vector2 b) { return std::hypot(a.real() - b.x, a.imag() - b.y); }
// Arc length between two points of a circle of centre o and radius r, going through `via`.
double ArcThrough(Vector2 o, double r, Vector2 from, Vector2 to, Vector2 via) {
  auto angle = [&](Vector2 p) { return std::atan2(double(p.y) - o.y, double(p.x) - o.x); };
  auto ccw = [](double a, double b) { return std::fmod(b - a + 4 * kPi, 2 * kPi); };
  double span = ccw(angle(from), angle(to));
  bool viaInside = ccw(angle(from), angle(via)) < span;
  return r * (viaInside ? span : 2 * kPi - span);
}

TEST(Line2CirArcTransformatorTest, ShortSegmentBendsOverTheTopOfTheCircle) {
  Vector2 a{-10, 0}, a1{10, 0}, o{0, -50}, mid{0, 0};
  Line2CirArcTransformator t(a, a1, o, mid);
  EXPECT_DOUBLE_EQ(t.Radius(), 50.0);
  Vector2 m = t.MapLinePoint(mid);
  EXPECT_NEAR(m.x, 0.0, 1e-5);
  EXPECT_NEAR(m.y, 0.0, 1e-5);
  Vector2 left = t.MapLinePoint(a);
  Vector2 right = t.MapLinePoint(a1);
  EXPECT_NEAR(Dist(t.B1(), left), 0.0, 1e-4);
  EXPECT_NEAR(Dist(t.B(), right), 0.0, 1e-4);
  EXPECT_LT(left.x, 0.0f);
  EXPECT_GT(right.x, 0.0f);
  EXPECT_NEAR(Dist(left, o), 50.0, 1e-4);
  EXPECT_NEAR(Dist(right, o), 50.0, 1e-4);
  EXPECT_NEAR(ArcThrough(o, 50.0, left, right, m), 20.0, 1e-3);
}

TEST(Line2CirArcTransformatorTest, PointsOfTheSegmentLandOnTheArcInOrder) {
  Vector2 o{0, -50};
  Line2CirArcTransformator t({-10, 0}, {10, 0}, o, {0, 0});
  float lastX = -1e9f;
  for (float x = -10.0f; x <= 10.0f; x += 2.5f) {
    Vector2 p = t.MapLinePoint({x, 0});
    EXPECT_NEAR(Dist(p, o), 50.0, 1e-4) << x;
    EXPECT_GT(p.x, lastX) << x;
    lastX = p.x;
  }
  // Off the line, off the arc.
  EXPECT_GT(std::abs(Dist(t.MapLinePoint({0, 5}), o) - 50.0), 1.0);
}

TEST(Line2CirArcTransformatorTest, SegmentLongerThanHalfTheCircumferenceTakesTheMajorArc) {
  Vector2 o{0, -10}, mid{0, 0};
  double r = 10.0;
  double length = 1.5 * kPi * r;  // three quarters of the circle
  Vector2 a{static_cast<float>(-length / 2), 0}, a1{static_cast<float>(length / 2), 0};
  Line2CirArcTransformator t(a, a1, o, mid);
  // The inversion centre sits on the minor arc, opposite the arc's middle.
  EXPECT_NEAR(Dist(t.N(), {0, -20}), 0.0, 1e-3);
  Vector2 top = t.MapLinePoint(mid);
  EXPECT_NEAR(Dist(top, mid), 0.0, 1e-3);
  Vector2 left = t.MapLinePoint(a), right = t.MapLinePoint(a1);
  EXPECT_NEAR(ArcThrough(o, r, left, right, top), length, 1e-2);
  // A point between the middle and the second end lands on the arc's half between them.
  Vector2 q = t.MapLinePoint({static_cast<float>(length / 4), 0});
  EXPECT_NEAR(Dist(q, o), r, 1e-3);
  EXPECT_NEAR(ArcThrough(o, r, top, right, q), length / 2, 1e-2);
}

TEST(Line2CirArcTransformatorTest, EndPointFormKeepsTheEndsAndPutsTheCentreOnTheRight) {
  struct Case {
    bool major;
    double expectedNy;
  };
  // Chord from (10, 0) to (-10, 0) with radius sqrt(200): centre (0, 10), to the right of the
  // direction of travel.
  for (Case c : {Case{false, 10.0 + std::sqrt(200.0)}, Case{true, 10.0 - std::sqrt(200.0)}}) {
    Line2CirArcTransformator t({-5, 0}, {5, 0}, {10, 0}, {-10, 0}, std::sqrt(200.0), c.major);
    EXPECT_NEAR(t.O().real(), 0.0, 1e-9);
    EXPECT_NEAR(t.O().imag(), 10.0, 1e-9);
    EXPECT_NEAR(t.N().imag(), c.expectedNy, 1e-9) << c.major;
    EXPECT_NEAR(Dist(t.B1(), t.MapLinePoint({-5, 0})), 0.0, 1e-4);
    EXPECT_NEAR(Dist(t.B(), t.MapLinePoint({5, 0})), 0.0, 1e-4);
    EXPECT_NEAR(std::abs(t.InversionCircleRadius() - std::abs(t.B1() - t.N())), 0.0, 1e-9);
  }
}

}  // namespace
