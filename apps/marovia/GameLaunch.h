#pragma once
// Starts the game as the engine does on a device: the before-first-scene hooks, the first scene
// with its main camera, then the game's start. The runner and the play-through suite both start
// the game through it.

namespace runner {

void LaunchGame();

}  // namespace runner
