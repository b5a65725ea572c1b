/*
 * Builds the shared curves once, on the first call, and hands out the same constant object for the
 * rest of the run.
 */
#include "ui/deck/PopUpProgressCurve.h"

namespace Marovia {

const PopUpProgressCurve& PopUpProgressCurve::Shared() {
  static const PopUpProgressCurve curve = [] {
    // The peak is 1.08 at 0.7 of the time, so 0.14 s into a 0.2 s pop-in.
    PopUpProgressCurve c;
    // A small overshoot past full size before settling.
    c.Curve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.5f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    c.ElasticCurve1 = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.15f}, {0.75f, 0.95f}, {1.0f, 1.0f}});
    c.ElasticCurve2 = engine::AnimationCurve({{0.0f, 0.0f}, {0.4f, 1.2f}, {0.7f, 0.9f}, {1.0f, 1.0f}});
    return c;
  }();
  return curve;
}

}  // namespace Marovia
