#pragma once
// Reads of boxed values that may be null, over the one checked reader (Unbox and ArgAt, Args.h):
// code never probes a box with std::any_cast and goes on when it holds something else.
//
// A box read as a type it does not hold is a programming fault wherever it happens, even where a
// caller catches the BadArgCast: the error is logged ("boxed value read as the wrong type: ...")
// and kept, so that the test fixture fails the test in which it happened.
#include <any>
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/core/Args.h"

namespace sys {

// Logs and keeps one fault; every BadArgCast reports itself this way.
void ReportBoxFault(const std::string& what);
// The faults reported since the last call, oldest first (a bounded number); clears them.
std::vector<std::string> TakeBoxFaults();

// The value as T; `fallback` when the box is null. A value of another type is a BadArgCast.
template <class T>
T UnboxOr(const std::any& value, T fallback) {
  if (!value.has_value()) return fallback;
  return Unbox<T>(value);
}

// Optional argument i: `fallback` when missing or null; a value of another type is a BadArgCast.
template <class T>
T ArgOr(const Args& args, size_t i, T fallback) {
  if (i >= args.size() || !args[i].has_value()) return fallback;
  return Unbox<T>(args[i], i);
}

// Whether the box holds exactly a T: only for the receivers that document two forms of one
// argument; the form chosen is then read with ArgAt or Unbox.
template <class T>
bool Holds(const std::any& value) {
  return value.type() == typeid(T);
}

}  // namespace sys
