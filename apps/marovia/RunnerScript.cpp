#include "RunnerScript.h"

#include <algorithm>
#include <sstream>

#include "data/save/MaroviaSaveModel.h"
#include "engine/input/UiTestDriver.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "runtime/text/NumberParse.h"
#include "runtime/text/Strings.h"

namespace runner {

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = sys::Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string at, verb;
    words >> at >> verb;
    std::string argument;
    std::getline(words, argument);
    argument = sys::Trim(argument);
    ScriptCommand c;
    c.line = lineNo;
    if (!sys::TryParseDouble(at, c.at) || c.at < 0) {
      error = "line " + std::to_string(lineNo) + ": expected a time in seconds, got '" + at + "'";
      return std::nullopt;
    }
    if (verb == "tap" && !argument.empty()) {
      c.verb = verb;
      c.argument = argument;
    } else if (verb == "back" && argument.empty()) {
      c.verb = verb;
    } else if (int32_t amount = 0; verb == "exp" && sys::TryParseInt32(argument, amount) && amount > 0) {
      c.verb = verb;
      c.argument = argument;
    } else {
      error = "line " + std::to_string(lineNo) + ": expected 'tap PATH', 'back' or 'exp AMOUNT', got '" + line + "'";
      return std::nullopt;
    }
    commands.push_back(c);
  }
  std::stable_sort(commands.begin(), commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
  return commands;
}

std::string RunCommand(const ScriptCommand& command, float frameTime) {
  if (command.verb == "back") {
    engine::UiTestDriver::PressBack(frameTime);
    return "back";
  }
  if (command.verb == "exp") {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* save = game ? game->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
    if (!save || !save->PropertySaveData) return "exp " + command.argument + " -> no game yet";
    int32_t amount = 0;
    sys::TryParseInt32(command.argument, amount);
    const bool levelled = save->AddExp(amount, true);
    return "exp " + command.argument + " -> level " + std::to_string(save->GetLv()) + (levelled ? ", levelled up" : "");
  }
  // A scene object (no rectangle of its own) is tapped where the camera shows it.
  engine::GameObject* target = engine::UiTestDriver::Find(command.argument);
  engine::GameObject* hit = target && !engine::UiTestDriver::ScreenCenter(target)
                                ? engine::UiTestDriver::TapWorld(target, frameTime)
                                : engine::UiTestDriver::Tap(command.argument, frameTime);
  return "tap " + command.argument + (hit ? " -> " + hit->name() : " -> nothing");
}

}  // namespace runner
