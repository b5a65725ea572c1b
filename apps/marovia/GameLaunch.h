#pragma once
// Starts the game as the engine does on a device: the before-first-scene hooks, the first scene
// with its main camera, then the game's start. The runner and the play-through suite both start
// the game through it.

namespace runner {

void LaunchGame();

// One frame of the runner's: the frames run far faster than real time, so a web answer (the
// connectivity page the runner serves, before a purchase) could land any number of frames late, or
// after the run, on a loaded machine; the frame first waits for the transfers running, and an
// answer arrives at the frame after its request whatever the load. Then the engine's step.
void StepFrame(float frame);

}  // namespace runner
