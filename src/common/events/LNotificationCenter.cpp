/*
 * Keeps a table of named callbacks, each holding either a function that answers a value or a
 * procedure that answers none. Post runs procedures and CallRaw runs functions; a name of the
 * other kind gets a warning in the log and is not run.
 */
#include "common/events/LNotificationCenter.h"

#include "engine/core/Debug.h"

namespace Marovia {

const sys::Args& LNotificationCenter::EmptyArgs() {
  static const sys::Args empty;
  return empty;
}

void LNotificationCenter::Init() { initialised_ = true; }

void LNotificationCenter::Add(const std::string& name, std::function<std::any(const sys::Args&)> func) {
  // try_emplace leaves an existing entry untouched, so replacing a callback takes a Remove before
  // the Add.
  _eventDic.try_emplace(name, LNotificationEvent{name, std::move(func), nullptr});
}

void LNotificationCenter::Add(const std::string& name, std::function<void(const sys::Args&)> action) {
  _eventDic.try_emplace(name, LNotificationEvent{name, nullptr, std::move(action)});
}

void LNotificationCenter::Post(const std::string& name, const sys::Args& args) {
  auto it = _eventDic.find(name);
  if (it == _eventDic.end()) return;
  if (!it->second.Action) {
    // A function entry posted to: a programming error that must not stop the game.
    engine::Debug::LogWarning("LNotificationCenter: \"" + name + "\" holds a function, not a procedure");
    return;
  }
  auto action = it->second.Action;  // the procedure may remove its own name
  action(args);
}

std::any LNotificationCenter::CallRaw(const std::string& name, const sys::Args& args) {
  auto it = _eventDic.find(name);
  if (it == _eventDic.end()) return {};
  if (!it->second.Func) {
    engine::Debug::LogWarning("LNotificationCenter: \"" + name + "\" holds a procedure, not a function");
    return {};
  }
  // Copied for the same reason as in Post: erasing the entry during the call would destroy the
  // function while it runs.
  auto func = it->second.Func;
  return func(args);
}

void LNotificationCenter::Remove(const std::string& name) { _eventDic.erase(name); }

void LNotificationCenter::WarnWrongResult(const std::string& name) {
  engine::Debug::LogWarning("LNotificationCenter: \"" + name + "\" answered a value of another type");
}

}  // namespace Marovia
