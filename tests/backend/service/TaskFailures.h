#pragma once
// What a failed task failed with, for the backend tests.
#include <exception>
#include <memory>
#include <string>

#include "backend/core/FirebaseExceptions.h"
#include "engine/routine/Task.h"

namespace backendtest {

// The error a task failed with, as E (null when it did not fail, or failed with something else).
template <class E, class T>
std::unique_ptr<E> FailureOf(const engine::Task<T>& task) {
  if (!task.IsFaulted()) return nullptr;
  try {
    std::rethrow_exception(task.Exception());
  } catch (const E& e) {
    return std::make_unique<E>(e);
  } catch (...) {
  }
  return nullptr;
}

// The message of that error, or a note saying why there is none.
template <class E, class T>
std::string FailureMessage(const engine::Task<T>& task) {
  if (!task.IsFaulted()) return "(not failed)";
  auto e = FailureOf<E>(task);
  return e ? std::string(e->what()) : "(another error)";
}

// True when the error's inner error is an E.
template <class E>
bool InnerIs(const FirebaseExt::FirebaseError& e) {
  if (!e.InnerException()) return false;
  try {
    std::rethrow_exception(e.InnerException());
  } catch (const E&) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace backendtest
