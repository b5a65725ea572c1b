#pragma once
// Maps the points of a straight segment onto a circular arc of the same length: a similarity
// takes the segment onto the arc's chord, then an inversion in a circle centred on the arc's
// circle bends the chord onto the arc. The arc's end points lie on the inversion circle and stay
// put. Radius 0, a zero-length segment or a chord longer than the diameter have no mapping.
#include <complex>

#include "engine/math/Vector2.h"

namespace MapLineSegmentToIsometricArc {

class Line2CirArcTransformator {
 public:
  using Complex = std::complex<double>;

  // The arc on the circle of centre `O` through `MapMidPoint`, centred on `MapMidPoint`, as long
  // as the segment A–A1.
  Line2CirArcTransformator(engine::Vector2 A, engine::Vector2 A1, engine::Vector2 O, engine::Vector2 MapMidPoint);
  // The arc of radius `Radius` from `B` to `B1` (the major one when `isMajorArc`); its centre is
  // to the right of the direction from B to B1. Prints both end points.
  Line2CirArcTransformator(engine::Vector2 A, engine::Vector2 A1, engine::Vector2 B, engine::Vector2 B1, double Radius,
                           bool isMajorArc);

  engine::Vector2 MapLinePoint(engine::Vector2 point) const;
  static Complex VectorAsComplex(engine::Vector2 vector) { return {vector.x, vector.y}; }

  Complex A1() const { return a1_; }
  void SetA1(Complex v) { a1_ = v; }
  Complex A() const { return a_; }
  void SetA(Complex v) { a_ = v; }
  Complex LineMidPoint() const { return lineMid_; }
  void SetLineMidPoint(Complex v) { lineMid_ = v; }
  Complex B() const { return b_; }
  void SetB(Complex v) { b_ = v; }
  Complex B1() const { return b1_; }
  void SetB1(Complex v) { b1_ = v; }
  Complex BBMidPoint() const { return bbMid_; }
  void SetBBMidPoint(Complex v) { bbMid_ = v; }
  Complex O() const { return o_; }
  void SetO(Complex v) { o_ = v; }
  double Radius() const { return radius_; }
  void SetRadius(double v) { radius_ = v; }
  Complex N() const { return n_; }
  void SetN(Complex v) { n_ = v; }
  double InversionCircleRadius() const { return inversionRadius_; }
  void SetInversionCircleRadius(double v) { inversionRadius_ = v; }
  Complex FactorForP() const { return factor_; }
  void SetFactorForP(Complex v) { factor_ = v; }

 private:
  void Initialise(Complex A, Complex A1, Complex O, bool isMajorArc);

  Complex a1_, a_, lineMid_, b_, b1_, bbMid_, o_, n_, factor_;
  double radius_ = 0.0;
  double inversionRadius_ = 0.0;
};

}  // namespace MapLineSegmentToIsometricArc
