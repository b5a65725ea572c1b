/*
 * Gathers the names of the role and loop interfaces as compile-time string views, so that code can
 * match types by text without including the interface headers.
 */
#pragma once
// The full names on which a scope's build dispatches.
#include <string_view>

#include "runtime/core/TypeName.h"

namespace Vosk {

class Scope;

struct TypeHelper {
  static const sys::TypeInfo& TypeScope();

  // Each constant must equal the full name its type declares in SYS_TYPE, as "Vosk.ITick" does for
  // ITick; renaming one side alone would break the match.
  static constexpr std::string_view NameScope = "Vosk.Scope";
  static constexpr std::string_view NameISystem = "Vosk.ISystem";
  static constexpr std::string_view NameIModel = "Vosk.IModel";
  static constexpr std::string_view NameIExecutor = "Vosk.IExecutor";
  static constexpr std::string_view NameIUtility = "Vosk.IUtility";
  static constexpr std::string_view NameIInitialized = "Vosk.IInitialized";
  static constexpr std::string_view NameIStart = "Vosk.IStart";
  static constexpr std::string_view NameIUpdate = "Vosk.IUpdate";
  static constexpr std::string_view NameIFixedUpdate = "Vosk.IFixedUpdate";
  static constexpr std::string_view NameILateUpdate = "Vosk.ILateUpdate";
  static constexpr std::string_view NameITick = "Vosk.ITick";
  static constexpr std::string_view NameILateTick = "Vosk.ILateTick";
};

}  // namespace Vosk
