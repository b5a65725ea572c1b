/*
 * Both constructors work out the radius, the centre and the arc's ends, then hand over to
 * Initialise, which derives the similarity and the inversion that MapLinePoint applies.
 * MapLinePoint reads just those derived values, so changing an end or the radius through a setter
 * does not alter the mapping.
 */
#include "common/widgets/Line2CirArcTransformator.h"

#include <cmath>
#include <iostream>
#include <string>

#include "runtime/text/NumberFormat.h"

namespace MapLineSegmentToIsometricArc {

namespace {

std::string Describe(std::complex<double> c) {
  return "(" + sys::ToString(c.real()) + ", " + sys::ToString(c.imag()) + ")";
}

}  // namespace

Line2CirArcTransformator::Line2CirArcTransformator(engine::Vector2 A, engine::Vector2 A1, engine::Vector2 O,
                                                   engine::Vector2 MapMidPoint) {
  float r = (O - MapMidPoint).magnitude();
  radius_ = r;
  double length = (A - A1).magnitude();
  double half = length / 2.0;
  double theta = std::atan2(static_cast<double>(MapMidPoint.y) - O.y, static_cast<double>(MapMidPoint.x) - O.x);
  Complex o = VectorAsComplex(O);
  // Half the length divided by the radius is the angle to each side of the middle: length 2 on
  // radius 1 puts the ends 1 radian away from it.
  b_ = o + radius_ * Complex(std::cos(theta - half / radius_), std::sin(theta - half / radius_));
  b1_ = o + radius_ * Complex(std::cos(theta + half / radius_), std::sin(theta + half / radius_));
  Initialise(VectorAsComplex(A), VectorAsComplex(A1), o, length > radius_ * 3.1415927);
}

Line2CirArcTransformator::Line2CirArcTransformator(engine::Vector2 A, engine::Vector2 A1, engine::Vector2 B,
                                                   engine::Vector2 B1, double Radius, bool isMajorArc) {
  radius_ = Radius;
  b_ = VectorAsComplex(B);
  b1_ = VectorAsComplex(B1);
  Complex d = (b1_ - b_) / 2.0;
  double a = std::abs(d);
  double k = std::sqrt(radius_ * radius_ - a * a);
  // For B (0, 0), B1 (2, 0) and a squared radius of 2, a and k are both 1 and the centre is (1,
  // -1).
  Complex o = (b_ + b1_) / 2.0 + Complex(d.imag(), -d.real()) * (k / a);
  Initialise(VectorAsComplex(A), VectorAsComplex(A1), o, isMajorArc);
  std::cout << "B: " << Describe(b_) << "\nB1:" << Describe(b1_) << "\n";
}

void Line2CirArcTransformator::Initialise(Complex A, Complex A1, Complex O, bool isMajorArc) {
  // The first given end is kept as A1.
  a1_ = A;
  a_ = A1;
  o_ = O;
  lineMid_ = (a_ + a1_) / 2.0;
  bbMid_ = (b_ + b1_) / 2.0;
  double chord = std::abs(b_ - b1_);
  // Scales the centre-to-chord vector to the radius, so n_ lies on the arc's circle, across from
  // the arc's middle. With radius 5 and chord 6, a minor arc gets k = -10 / 8 = -1.25, which takes
  // the distance 4 to 5 on the far side.
  double k = radius_ * (isMajorArc ? 2.0 : -2.0) / std::sqrt(4.0 * radius_ * radius_ - chord * chord);
  n_ = o_ + k * (bbMid_ - o_);
  inversionRadius_ = std::abs(b_ - n_);
  factor_ = (b1_ - b_) / (a1_ - a_);
}

engine::Vector2 Line2CirArcTransformator::MapLinePoint(engine::Vector2 point) const {
  Complex p = bbMid_ + factor_ * (VectorAsComplex(point) - lineMid_);
  Complex image = n_ + inversionRadius_ * inversionRadius_ / (std::conj(p) - std::conj(n_));
  return {static_cast<float>(image.real()), static_cast<float>(image.imag())};
}

}  // namespace MapLineSegmentToIsometricArc
