/*
 * Gives each time scheme its own singleton type, so the two speed and pause settings stay separate
 * objects.
 */
#include "common/timers/LTimerScheme.h"

#include "runtime/core/StaticState.h"

namespace Marovia {

namespace {
struct SchemeA : LTimerSchemeConfig {};
struct SchemeB : LTimerSchemeConfig {};
}  // namespace

LTimerSchemeConfig& LTimerScheme::A() { return sys::Singleton<SchemeA>::I(); }
LTimerSchemeConfig& LTimerScheme::B() { return sys::Singleton<SchemeB>::I(); }

}  // namespace Marovia
