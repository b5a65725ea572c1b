#pragma once
// The frame the tween tests step the loop by (60 frames a second).

namespace testsupport {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace testsupport
