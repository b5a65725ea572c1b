/*
 * Ties the collection book's views to the game scope through their scope type.
 */
#include "progression/collection/BookViewBase.h"

#include "framework/scope/GameScopeType.h"

namespace Marovia {

BookViewBase::~BookViewBase() = default;
std::type_index BookViewBase::LifeScopeType() const { return Vosk::GameScopeType(); }

}  // namespace Marovia
