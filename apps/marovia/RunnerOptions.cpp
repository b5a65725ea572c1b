#include "RunnerOptions.h"

#include "runtime/text/NumberParse.h"

namespace runner {

std::string Usage() {
  return "usage: marovia [--data-dir DIR] [--assets DIR] [--seconds N] [--fps F] [--script FILE] [--away MINUTES]\n"
         "               [--assets-overlay DIR]\n";
}

std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  RunnerOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto number = [&](double& out, double min) {
      std::string text;
      if (!value(text)) return false;
      double v = 0;
      if (!sys::TryParseDouble(text, v) || !(v >= min)) {
        error = a + ": not a number of at least " + std::to_string(min) + ": " + text;
        return false;
      }
      out = v;
      return true;
    };
    bool ok = true;
    if (a == "--data-dir") ok = value(o.dataDir);
    else if (a == "--assets") ok = value(o.assetsDir);
    else if (a == "--seconds") ok = number(o.seconds, 0.0);
    else if (a == "--fps") ok = number(o.fps, 1.0);
    else if (a == "--script") ok = value(o.scriptFile);
    else if (a == "--away") ok = number(o.awayMinutes, 0.0);
    else if (a == "--assets-overlay") ok = value(o.assetsOverlay);
    else if (a == "--help" || a == "-h") o.help = true;
    else {
      error = "unknown option " + a;
      ok = false;
    }
    if (!ok) return std::nullopt;
  }
  return o;
}

}  // namespace runner
