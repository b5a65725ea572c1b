#pragma once
// The type of the scope that assembles the game, for the scene components that belong to it
// (their LifeScopeType). That scope sits above everything it registers, so those components name
// it through this call instead of including it; the assembling scope defines it beside itself.
#include <typeindex>

namespace Vosk {

std::type_index GameScopeType();

}  // namespace Vosk
