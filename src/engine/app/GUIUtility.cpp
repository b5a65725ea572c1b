/*
 * Keeps the clipboard text in a singleton of this process, with a mutex around each read and
 * write. Reads return a copy, so a later write does not change text already fetched.
 */
#include "engine/app/GUIUtility.h"

#include <mutex>
#include <utility>

#include "runtime/core/StaticState.h"

namespace engine {

namespace {
struct ClipboardState {
  std::mutex mutex;
  std::string text;
};
ClipboardState& CurrentClipboard() { return sys::Singleton<ClipboardState>::I(); }
}  // namespace

std::string GUIUtility::systemCopyBuffer() {
  auto& s = CurrentClipboard();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.text;
}

void GUIUtility::SetSystemCopyBuffer(std::string text) {
  auto& s = CurrentClipboard();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.text = std::move(text);
}

}  // namespace engine
