// Reads the source tree and fails on an include that crosses the layering, or on a `detail`
// namespace named outside its own layer. The rules live here; the named exceptions below the
// framework live in docs/ARCHITECTURE.md ("Layering"), which this test reads, so the page and the
// tree cannot drift apart; the upward includes above it that remain are frozen in
// UpwardIncludes.txt beside this file, which only shrinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/WorldTest.h"

namespace layering {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = MAROVIA_SOURCE_DIR;

// A file (or a folder, ending in '/') that may include what the rules forbid, or use a form
// that has been replaced.
struct Exception {
  std::string from;
  std::vector<std::string> includes;  // header paths or folder prefixes; "*" for anything
  bool use = false;                   // "may use": `includes` lists retired forms
};

// Forms replaced by one way of doing the same thing, each allowed only in its own definition
// (none: the form is gone).
// The one helper that turns a receiver's id into the number Invoke takes.
const std::string kSendHome = "src/framework/scope/Send.h";

const std::map<std::string, std::string> kRetired = {
    {"SYS_ENUM_NAMES", ""},
};

// Whether `text` uses `name` as a macro or identifier (not as part of a longer one).
bool Uses(const std::string& text, const std::string& name) {
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    bool starts = at == 0 || !word(text[at - 1]);
    bool ends = at + name.size() >= text.size() || !word(text[at + name.size()]);
    if (starts && ends) return true;
  }
  return false;
}

// The folder an include or a source path belongs to for the rules: its first component, with
// platform/sim apart from the rest of the platform.
std::string Layer(const std::string& path) {
  if (path.rfind("platform/sim/", 0) == 0) return "platform/sim";
  return path.substr(0, path.find('/'));
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Why `file` (a path from the checkout's root) may not include `include` (a path from src/), or
// nothing when it may.
std::optional<std::string> Violation(const std::string& file, const std::string& include) {
  if (include.find('/') == std::string::npos) return std::nullopt;  // a neighbour in its own folder
  static const std::map<std::string, std::set<std::string>> kAllowed = {
      {"runtime", {"runtime"}},
      {"engine", {"engine", "runtime"}},
      {"platform", {"platform", "platform/sim", "engine", "runtime"}},
      {"platform/sim", {"platform", "platform/sim", "engine", "runtime"}},
      {"lib", {"lib", "engine", "runtime"}},
      {"framework", {"framework", "engine", "runtime", "platform"}},
  };
  const std::string target = Layer(include);
  bool inTests = StartsWith(file, "tests/");
  std::string from = file.substr(file.find('/') + 1);  // below src/, apps/ or tests/
  std::string layer = Layer(from);
  if (inTests) {
    // The tests of the layers below the game follow their layer; the others may reach anything.
    if (!kAllowed.count(layer) || layer == "framework") return std::nullopt;
    if (target == "support") return std::nullopt;
  } else if (target == "platform/sim" && !StartsWith(layer, "platform")) {
    return "the simulated libraries are reached through their Java class names";
  }
  auto rule = kAllowed.find(layer);
  if (rule == kAllowed.end() || rule->second.count(target)) return std::nullopt;
  return layer + " may not include " + target;
}

// The layers above the framework, from the bottom: data; the ship's world; ui; the features; on
// top, the places that assemble the scopes. A source of one includes its own layer and those
// below. The folders under data (runtime … backend) are not ranked here: their own rules, or none.
enum class Upper { None, Data, World, Ui, Features, Top };

// The activity module and its games: each game includes only the lower layers named here, its
// own folder and the module; the module may include its games.
const std::set<std::string> kActivityGames = {"activities/griddig", "activities/bottlesort", "activities/jigsaw"};
const std::string kActivityModule = "activities/module";
const std::set<std::string> kActivityGamesReach = {"runtime", "engine", "framework", "common", "data"};

// The first two components of a path from src/ ("game/scope" of "game/scope/GameScope.h").
std::string TwoLevels(const std::string& path) {
  size_t first = path.find('/');
  if (first == std::string::npos) return path;
  return path.substr(0, path.find('/', first + 1));
}

Upper UpperLayer(const std::string& path) {
  static const std::map<std::string, Upper> kTop = {
      {"game/scope", Upper::Top}, {"game/module", Upper::Top}, {"framework/startup", Upper::Top}};
  static const std::map<std::string, Upper> kFolders = {
      {"data", Upper::Data},         {"game", Upper::World},          {"facilities", Upper::World},
      {"people", Upper::World},      {"voyage", Upper::World},        {"ui", Upper::Ui},
      {"store", Upper::Features},    {"progression", Upper::Features}, {"merge", Upper::Features},
      {"activities", Upper::Features}, {"seasonal", Upper::Features}, {"events", Upper::Features},
      {"tutorial", Upper::Features}, {"online", Upper::Features}};
  if (auto top = kTop.find(TwoLevels(path)); top != kTop.end()) return top->second;
  auto folder = kFolders.find(path.substr(0, path.find('/')));
  return folder == kFolders.end() ? Upper::None : folder->second;
}

const char* UpperName(Upper layer) {
  switch (layer) {
    case Upper::Data: return "data";
    case Upper::World: return "the world";
    case Upper::Ui: return "ui";
    case Upper::Features: return "a feature";
    case Upper::Top: return "a scope's assembly";
    case Upper::None: break;
  }
  return "a lower layer";
}

// Why `file` (a path from the checkout's root) may not include `include` by the upper layers'
// rules, or nothing when it may. Only src/ is ruled: the runner assembles everything, and the
// tests of the upper layers may reach anything.
std::optional<std::string> UpwardInclude(const std::string& file, const std::string& include) {
  if (!StartsWith(file, "src/") || include.find('/') == std::string::npos) return std::nullopt;
  const std::string from = file.substr(4);
  const std::string fromGroup = TwoLevels(from), toGroup = TwoLevels(include);
  if (kActivityGames.count(fromGroup)) {
    if (toGroup == fromGroup || toGroup == kActivityModule || kActivityGamesReach.count(Layer(include))) {
      return std::nullopt;
    }
    return fromGroup + " (an activity game) may not include " + toGroup;
  }
  if (fromGroup == kActivityModule) {
    if (kActivityGames.count(toGroup) || toGroup == kActivityModule || kActivityGamesReach.count(Layer(include))) {
      return std::nullopt;
    }
    return fromGroup + " (the activity module) may not include " + toGroup;
  }
  Upper fromLayer = UpperLayer(from), toLayer = UpperLayer(include);
  if (fromLayer == Upper::None || toLayer <= fromLayer) return std::nullopt;
  return std::string(UpperName(fromLayer)) + " may not include " + UpperName(toLayer);
}

// Names the detail namespace of another layer (sys::detail outside the runtime …). Spaces
// around "::" are not allowed for: the code is formatted.
std::optional<std::string> DetailUse(const std::string& file, const std::string& text) {
  static const std::map<std::string, std::string> kOwner = {{"sys", "runtime"}, {"engine", "engine"}, {"platform", "platform"}};
  std::string layer = Layer(file.substr(file.find('/') + 1));
  if (layer == "platform/sim") layer = "platform";
  for (const auto& [ns, owner] : kOwner) {
    const std::string needle = ns + "::detail::";
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
      char before = at == 0 ? ' ' : text[at - 1];
      bool partOfName = std::isalnum(static_cast<unsigned char>(before)) || before == '_';
      if (!partOfName && layer != owner) return ns + "::detail is used outside " + owner;
    }
  }
  return std::nullopt;
}

// Where a numbered message goes out with a bare id: `Invoke(` or `InvokeReturn(` given a number or a
// cast as its id instead of a receiver's enumerator through Send. Line comments are skipped.
std::optional<std::string> BareMessageId(const std::string& text) {
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  std::istringstream in(text);
  std::string line, code;
  while (std::getline(in, line)) code += line.substr(0, line.find("//")) + "\n";
  for (const std::string name : {"Invoke(", "InvokeReturn("}) {
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
      if (at > 0 && word(code[at - 1])) continue;
      size_t arg = code.find_first_not_of(" \t\n", at + name.size());
      if (arg == std::string::npos) continue;
      bool number = digit(code[arg]) || (code[arg] == '-' && arg + 1 < code.size() && digit(code[arg + 1]));
      if (number || code.compare(arg, 12, "static_cast<") == 0) return code.substr(at, code.find('\n', arg) - at);
    }
  }
  return std::nullopt;
}

bool Excepted(const std::vector<Exception>& exceptions, const std::string& file, const std::string& include,
              std::set<std::string>* used, bool use = false) {
  for (const auto& e : exceptions) {
    if (e.use != use) continue;
    bool fromMatches = e.from.back() == '/' ? StartsWith(file, e.from) : file == e.from;
    if (!fromMatches) continue;
    for (const auto& allowed : e.includes) {
      if (allowed == "*" || include == allowed || (allowed.back() == '/' && StartsWith(include, allowed))) {
        if (used) used->insert(e.from + " " + allowed);
        return true;
      }
    }
  }
  return false;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The text between the first two backquotes at or after `from`, moving `from` past them.
std::optional<std::string> Quoted(const std::string& line, size_t& from) {
  size_t open = line.find('`', from);
  if (open == std::string::npos) return std::nullopt;
  size_t close = line.find('`', open + 1);
  if (close == std::string::npos) return std::nullopt;
  from = close + 1;
  return line.substr(open + 1, close - open - 1);
}

// The exception lines of the "Layering" section: "- `from` may include `a`, `b`: why".
std::vector<Exception> ReadExceptions(const std::string& page) {
  std::vector<Exception> out;
  std::istringstream in(page);
  std::string line;
  bool inSection = false;
  const std::string kInclude = " may include ", kUse = " may use ";
  while (std::getline(in, line)) {
    if (StartsWith(line, "## ")) inSection = line == "## Layering";
    if (!inSection || !StartsWith(line, "- `")) continue;
    size_t at = 0;
    auto from = Quoted(line, at);
    bool use = from && line.compare(at, kUse.size(), kUse) == 0;
    if (!from || (!use && line.compare(at, kInclude.size(), kInclude) != 0)) continue;
    size_t why = line.find(':', at);
    Exception e{*from, {}, use};
    while (auto item = Quoted(line, at)) {
      if (at > why) break;
      e.includes.push_back(*item);
    }
    out.push_back(std::move(e));
  }
  return out;
}

// The quoted includes of a source with their line numbers, as paths from src/ (a relative one
// resolved against the including file, `file` being a path from the checkout's root).
std::vector<std::pair<int, std::string>> IncludeLines(const std::string& file, const std::string& text) {
  std::vector<std::pair<int, std::string>> out;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') continue;
    size_t word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
    size_t open = line.find('"', word + 7);
    size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) continue;
    std::string include = line.substr(open + 1, close - open - 1);
    if (StartsWith(include, "../") || StartsWith(include, "./")) {
      fs::path resolved = (fs::path(file).parent_path() / include).lexically_normal();
      std::string full = resolved.generic_string();
      include = full.substr(full.find('/') + 1);  // below src/, apps/ or tests/
    }
    out.emplace_back(number, include);
  }
  return out;
}

std::vector<std::string> Includes(const std::string& file, const std::string& text) {
  std::vector<std::string> out;
  for (auto& [line, include] : IncludeLines(file, text)) out.push_back(std::move(include));
  return out;
}

std::vector<std::string> Sources() {
  std::vector<std::string> out;
  for (const char* top : {"src", "apps", "tests"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
      auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) {
        out.push_back(fs::relative(entry.path(), kRoot).generic_string());
      }
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The upward includes of today, frozen in a list beside this test: one "file include" pair a line,
// sorted. The list only shrinks; after moving includes, regenerate it with
//   MAROVIA_WRITE_LAYERING_LIST=1 build/<dir>/tests/layering_tests --gtest_filter='*FrozenList*'
// and review its diff.
const fs::path kFrozenList = kRoot / "tests/layering/UpwardIncludes.txt";
const char* const kFrozenHeader =
    "# Upward includes of src/ that the layering test (LayeringTest.cpp) still allows: one\n"
    "# \"file include\" pair a line. The list only shrinks; regenerate it with\n"
    "#   MAROVIA_WRITE_LAYERING_LIST=1 build/<dir>/tests/layering_tests --gtest_filter='*FrozenList*'\n";

std::set<std::string> ReadFrozenList(const std::string& text) {
  std::set<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') out.insert(line);
  }
  return out;
}

struct Upward {
  std::string file;
  int line = 0;
  std::string include;
  std::string why;
  std::string Key() const { return file + " " + include; }
};

// Every upward include of the tree, with the line it is on.
std::vector<Upward> UpwardIncludes(const std::vector<std::pair<std::string, std::string>>& sources) {
  std::vector<Upward> out;
  for (const auto& [file, text] : sources) {
    if (!StartsWith(file, "src/")) continue;
    for (const auto& [number, include] : IncludeLines(file, text)) {
      if (auto why = UpwardInclude(file, include)) out.push_back({file, number, include, *why});
    }
  }
  return out;
}

// What the frozen list says about the tree: a new upward include (file, line and why), and an
// entry whose include has gone (so that the list shrinks with the tree).
std::vector<std::string> FrozenListFaults(const std::vector<Upward>& found, const std::set<std::string>& frozen) {
  std::vector<std::string> faults;
  std::set<std::string> seen;
  for (const auto& u : found) {
    seen.insert(u.Key());
    if (frozen.count(u.Key())) continue;
    faults.push_back(u.file + ":" + std::to_string(u.line) + ": " + u.include + " (" + u.why + ")");
  }
  for (const auto& entry : frozen) {
    if (!seen.count(entry)) faults.push_back("gone, remove it from the list: " + entry);
  }
  return faults;
}

// The tree's sources and their text, read once for every test of the tree.
const std::vector<std::pair<std::string, std::string>>& SourceTexts() {
  static const auto texts = [] {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& file : Sources()) out.emplace_back(file, ReadFile(kRoot / file));
    return out;
  }();
  return texts;
}

// Headers that many sources include, kept clear of the JSON library: they may name `sys::Json`
// through runtime/json/JsonFwd.h (nlohmann's forward declarations), and the sources that read or
// build values include runtime/json/JsonConvert.h themselves.
const char* const kJsonLibrary = "nlohmann/json.hpp";
const std::vector<std::string> kClearOfJson = {
    "data/assets/AssetsManager.h",   "framework/ui/UIExecutor.h",     "tutorial/TutorialManager.h",
    "framework/res/LoadHandle.h",    "engine/assets/Addressables.h", "engine/templates/Template.h",
};

// The angle-bracket includes of a source ("nlohmann/json.hpp").
std::vector<std::string> SystemIncludes(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') continue;
    size_t word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) continue;
    size_t open = line.find('<', word + 7);
    size_t close = open == std::string::npos ? open : line.find('>', open + 1);
    if (close != std::string::npos) out.push_back(line.substr(open + 1, close - open - 1));
  }
  return out;
}

// The chain of includes by which `header` (a path from src/) reaches the system header `target`
// ("a.h → b.h → <target>"), or nothing. Read from the sources' text, every #include counted
// (those under an #if too), so the answer errs on the side of a reach.
std::optional<std::string> IncludeChain(const std::map<std::string, std::string>& srcTexts, const std::string& header,
                                        const std::string& target) {
  std::map<std::string, std::string> via;  // reached header → the one that included it
  std::vector<std::string> queue = {header};
  via[header] = "";
  auto chain = [&](std::string at) {
    std::string out = "<" + target + ">";
    for (; !at.empty(); at = via[at]) out = at + " → " + out;
    return out;
  };
  for (size_t next = 0; next < queue.size(); ++next) {
    const std::string current = queue[next];
    auto text = srcTexts.find(current);
    if (text == srcTexts.end()) continue;
    for (const auto& system : SystemIncludes(text->second)) {
      if (system == target) return chain(current);
    }
    for (auto include : Includes("src/" + current, text->second)) {
      if (include.find('/') == std::string::npos) {
        include = current.substr(0, current.rfind('/') + 1) + include;  // a neighbour in its folder
      }
      if (via.emplace(include, current).second) queue.push_back(include);
    }
  }
  return std::nullopt;
}

// The sources of src/ by their path from src/.
std::map<std::string, std::string> SrcTexts(const std::vector<std::pair<std::string, std::string>>& sources) {
  std::map<std::string, std::string> out;
  for (const auto& [file, text] : sources) {
    if (StartsWith(file, "src/")) out.emplace(file.substr(4), text);
  }
  return out;
}

using LayeringTest = testsupport::WorldTest;

TEST_F(LayeringTest, UpperLayersTellUpwardIncludes) {
  struct Case {
    const char* file;
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"src/data/save/SaveModel.cpp", "common/utils/Utils.h", true},
      {"src/data/save/SaveModel.cpp", "framework/ui/UISystem.h", true},
      {"src/data/save/SaveModel.cpp", "data/records/ProfileRecords.h", true},
      {"src/data/save/SaveModel.cpp", "ui/hud/UICommon.h", false},
      {"src/data/save/SaveModel.cpp", "game/scene/SceneViewCtrl.h", false},
      {"src/data/save/SaveModel.cpp", "framework/startup/GameManager.h", false},
      {"src/facilities/core/A.cpp", "voyage/ship/B.h", true},
      {"src/game/floor/A.cpp", "data/save/SaveModel.h", true},
      {"src/game/floor/A.cpp", "ui/hud/MainUI.h", false},
      {"src/people/visitors/A.cpp", "tutorial/TutorialManager.h", false},
      {"src/game/floor/A.cpp", "game/scope/MaroviaLifetimeScope.h", false},
      {"src/ui/hud/A.cpp", "people/visitors/B.h", true},
      {"src/ui/hud/A.cpp", "store/shop/B.h", false},
      {"src/store/shop/A.cpp", "tutorial/TutorialManager.h", true},
      {"src/store/shop/A.cpp", "ui/hud/MainUI.h", true},
      {"src/store/shop/A.cpp", "game/module/B.h", false},
      {"src/game/scope/A.cpp", "store/shop/B.h", true},
      {"src/framework/startup/A.cpp", "online/track/TrackManager.h", true},
      {"src/activities/griddig/A.cpp", "data/save/SaveModel.h", true},
      {"src/activities/griddig/A.cpp", "activities/module/B.h", true},
      {"src/activities/griddig/A.cpp", "activities/jigsaw/B.h", false},
      {"src/activities/griddig/A.cpp", "utility/provider/B.h", false},
      {"src/activities/griddig/A.cpp", "game/floor/B.h", false},
      {"src/activities/module/A.cpp", "activities/bottlesort/B.h", true},
      {"src/activities/module/A.cpp", "activities/leaderboard/B.h", false},
      {"src/activities/leaderboard/A.cpp", "activities/jigsaw/B.h", true},
      {"src/data/save/SaveModel.cpp", "Neighbour.h", true},
      {"tests/data/save/A.cpp", "ui/hud/MainUI.h", true},
      {"apps/marovia/main.cpp", "game/scope/MaroviaLifetimeScope.h", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!UpwardInclude(c.file, c.include).has_value(), c.allowed) << c.file << " includes " << c.include;
  }
}

TEST_F(LayeringTest, FrozenListRefusesANewUpwardIncludeAndReportsAGoneOne) {
  const std::vector<std::pair<std::string, std::string>> sources = {
      {"src/data/save/A.cpp", "#include \"data/save/A.h\"\n\n#include \"ui/hud/MainUI.h\"\n"},
      {"src/game/floor/B.cpp", "#include \"tutorial/TutorialManager.h\"\n"},
  };
  auto frozen = ReadFrozenList("# header\nsrc/game/floor/B.cpp tutorial/TutorialManager.h\nsrc/ui/C.cpp store/D.h\r\n");
  EXPECT_EQ(FrozenListFaults(UpwardIncludes(sources), frozen),
            (std::vector<std::string>{"src/data/save/A.cpp:3: ui/hud/MainUI.h (data may not include ui)",
                                      "gone, remove it from the list: src/ui/C.cpp store/D.h"}));
}

TEST_F(LayeringTest, UpwardIncludesStayInTheFrozenList) {
  auto found = UpwardIncludes(SourceTexts());
  if (std::getenv("MAROVIA_WRITE_LAYERING_LIST")) {
    std::set<std::string> keys;
    for (const auto& u : found) keys.insert(u.Key());
    const fs::path temp = kFrozenList.string() + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << kFrozenHeader;
      for (const auto& k : keys) out << k << "\n";
      ASSERT_TRUE(out.good()) << temp;
    }
    fs::rename(temp, kFrozenList);
    std::cout << "wrote " << keys.size() << " upward includes to " << kFrozenList << "\n";
  }
  ASSERT_TRUE(fs::exists(kFrozenList)) << kFrozenList;
  auto faults = FrozenListFaults(found, ReadFrozenList(ReadFile(kFrozenList)));
  std::string report;
  for (const auto& f : faults) report += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << "the upward includes differ from " << kFrozenList.filename()
                              << " (a new one goes down a layer, through a message or an event):" << report;
}

TEST_F(LayeringTest, RulesTellAllowedIncludesFromForbiddenOnes) {
  struct Case {
    const char* file;
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"src/runtime/core/A.cpp", "runtime/text/B.h", true},
      {"src/runtime/core/A.cpp", "engine/core/Debug.h", false},
      {"src/engine/core/A.cpp", "runtime/core/Clock.h", true},
      {"src/engine/core/A.cpp", "platform/android/Device.h", false},
      {"src/engine/ui/A.cpp", "framework/ui/UISystem.h", false},
      {"src/platform/android/A.cpp", "engine/core/Debug.h", true},
      {"src/platform/sim/A.cpp", "platform/android/JavaRegistry.h", true},
      {"src/platform/android/A.cpp", "platform/sim/SimRuntime.h", true},
      {"src/platform/sim/A.cpp", "common/bridges/Pexo.h", false},
      {"src/framework/ui/A.cpp", "platform/android/Device.h", true},
      {"src/framework/ui/A.cpp", "platform/sim/ReviewSim.h", false},
      {"src/framework/ui/A.cpp", "common/i18n/I18n.h", false},
      {"src/common/utils/Utils.cpp", "platform/sim/ReviewSim.h", false},
      {"src/common/utils/Utils.cpp", "data/records/ProfileRecords.h", true},
      {"src/lib/math/A.cpp", "engine/math/Vector2.h", true},
      {"src/lib/math/A.cpp", "utility/provider/StagioObjectUtil.h", false},
      {"apps/marovia/main.cpp", "platform/sim/SimRuntime.h", false},
      {"apps/marovia/main.cpp", "game/scope/MaroviaLifetimeScope.h", true},
      {"tests/common/utils/A.cpp", "platform/sim/ReviewSim.h", true},
      {"tests/engine/core/A.cpp", "support/WorldTest.h", true},
      {"tests/engine/core/A.cpp", "common/utils/Utils.h", false},
      {"tests/runtime/core/A.cpp", "engine/core/Engine.h", false},
      {"src/engine/core/A.cpp", "Neighbour.h", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!Violation(c.file, c.include).has_value(), c.allowed) << c.file << " includes " << c.include;
  }
}

TEST_F(LayeringTest, DetailNamespacesStayInTheirLayer) {
  EXPECT_FALSE(DetailUse("src/runtime/core/Args.h", "sys::detail::IsBoxed<T>"));
  EXPECT_FALSE(DetailUse("src/common/bridges/A.cpp", "flatten_detail::ReadBool(x); detail::Local()"));
  EXPECT_TRUE(DetailUse("src/common/module/A.h", "sys::detail::IsSharedPtr<T>"));
  EXPECT_TRUE(DetailUse("src/common/bridges/A.cpp", "platform::detail::ToJava(x)"));
  EXPECT_FALSE(DetailUse("src/common/bridges/A.cpp", "myplatform::detail::ToJava(x)"));
  EXPECT_TRUE(DetailUse("src/platform/android/A.cpp", "engine::detail::Handle"));
  EXPECT_FALSE(DetailUse("tests/engine/assets/A.cpp", "engine::detail::Handle"));
}

TEST_F(LayeringTest, MessagesGoOutThroughSendWithAReceiversId) {
  struct Case {
    const char* text;
    bool refused;
  };
  const Case cases[] = {
      {"hud->Invoke(5, {});", true},
      {"  if (p) p->InvokeReturn(-1, {});", true},
      {"Invoke(0, sys::MakeArgs(x));", true},
      {"main->Invoke(static_cast<int32_t>(MainPanelMsg::ShowAllMainUI), {});", true},
      {"Send(hud, MainPanelMsg::ShowAllMainUI, false);", false},
      {"SendReturn(hud, MainPanelQuery::GetCoinIcon);", false},
      {"void Invoke(int32_t msgID, const sys::Args& args) override;", false},
      {"if (auto* panel = monoPanel.Get()) panel->Invoke(msgID, args);", false},
      {"changed_.Invoke(this, args);", false},
      {"MainThreadDispatch::Invoke(std::function<void()>([] {}));", false},
      {"ReInvoke(3, {});", false},
      {"diy->Invoke(\n    14, {});", true},
      {"// the shop's message 7 goes out as Invoke(7, {}) elsewhere", false},
  };
  for (const auto& c : cases) EXPECT_EQ(BareMessageId(c.text).has_value(), c.refused) << c.text;
}

TEST_F(LayeringTest, IncludesAreReadAsPathsFromTheSourceRoot) {
  auto includes = Includes("tests/engine/input/A.cpp",
                           "#include <vector>\n#include \"engine/core/Engine.h\"\n  #  include \"../ui/UiFixture.h\"\n"
                           "// #include \"common/x.h\" in a comment line starts with /\n");
  EXPECT_EQ(includes, (std::vector<std::string>{"engine/core/Engine.h", "engine/ui/UiFixture.h"}));
}

TEST_F(LayeringTest, ExceptionsAreReadFromTheArchitecturePage) {
  auto exceptions = ReadExceptions(
      "## Other\n- `src/a/` may include `b/`: not this section\n## Layering\n"
      "- `src/framework/x/A.cpp` may include `common/c/C.h`, `data/`: why\n- plain text\n"
      "- `src/data/y/` may use `OLD_FORM`: why\n## Next\n");
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_TRUE(exceptions[1].use);
  EXPECT_TRUE(Excepted(exceptions, "src/data/y/Z.h", "OLD_FORM", nullptr, true));
  EXPECT_FALSE(Excepted(exceptions, "src/data/y/Z.h", "OLD_FORM", nullptr, false));
  EXPECT_TRUE(Uses("SYS_ENUM_NAMES(Kind, A)", "SYS_ENUM_NAMES"));
  EXPECT_FALSE(Uses("SYS_ENUM_NAMES_ENTRY(Kind, A)", "SYS_ENUM_NAMES"));
  EXPECT_EQ(exceptions[0].from, "src/framework/x/A.cpp");
  EXPECT_EQ(exceptions[0].includes, (std::vector<std::string>{"common/c/C.h", "data/"}));
  EXPECT_TRUE(Excepted(exceptions, "src/framework/x/A.cpp", "data/save/S.h", nullptr));
  EXPECT_FALSE(Excepted(exceptions, "src/framework/x/B.cpp", "data/save/S.h", nullptr));
  EXPECT_FALSE(Excepted(exceptions, "src/framework/x/A.cpp", "common/c/D.h", nullptr));
}

TEST_F(LayeringTest, TheTreeKeepsItsLayering) {
  auto exceptions = ReadExceptions(ReadFile(kRoot / "docs/ARCHITECTURE.md"));
  ASSERT_FALSE(exceptions.empty()) << "no exceptions read from docs/ARCHITECTURE.md";
  std::set<std::string> used;
  std::vector<std::string> faults;
  for (const auto& [file, text] : SourceTexts()) {
    for (const auto& include : Includes(file, text)) {
      auto why = Violation(file, include);
      if (why && !Excepted(exceptions, file, include, &used)) faults.push_back(file + ": " + include + " (" + *why + ")");
    }
    // This test's own cases name detail namespaces and retired forms.
    if (StartsWith(file, "tests/layering/")) continue;
    if (auto why = DetailUse(file, text)) faults.push_back(file + ": " + *why);
    if (!StartsWith(file, "tests/") && file != kSendHome) {
      if (auto call = BareMessageId(text)) faults.push_back(file + ": sends a bare message id (use Send): " + *call);
    }
    for (const auto& [name, home] : kRetired) {
      if (file != home && Uses(text, name) && !Excepted(exceptions, file, name, &used, true)) {
        faults.push_back(file + ": uses " + name + ", which has been replaced");
      }
    }
  }
  for (const auto& e : exceptions) {
    for (const auto& allowed : e.includes) {
      if (!used.count(e.from + " " + allowed)) {
        faults.push_back("unused exception: " + e.from + (e.use ? " may use " : " may include ") + allowed);
      }
    }
  }
  std::string report;
  for (const auto& f : faults) report += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << report;
}

TEST_F(LayeringTest, IncludeChainsAreFollowedToASystemHeader) {
  const std::map<std::string, std::string> texts = {
      {"a/A.h", "#include \"b/B.h\"\n#include <string>\n"},
      {"b/B.h", "#include \"Near.h\"\n#include \"a/A.h\"\n"},
      {"b/Near.h", "#include <nlohmann/json_fwd.hpp>\n  #  include <nlohmann/json.hpp>\n"},
      {"c/C.h", "#include \"b/Missing.h\"\n#include <nlohmann/json_fwd.hpp>\n"},
  };
  EXPECT_EQ(IncludeChain(texts, "a/A.h", kJsonLibrary), "a/A.h → b/B.h → b/Near.h → <nlohmann/json.hpp>");
  EXPECT_EQ(IncludeChain(texts, "c/C.h", kJsonLibrary), std::nullopt);
}

TEST_F(LayeringTest, WidelyIncludedHeadersCarryNoJsonLibrary) {
  const auto texts = SrcTexts(SourceTexts());
  for (const auto& header : kClearOfJson) {
    ASSERT_TRUE(texts.count(header)) << header;
    auto chain = IncludeChain(texts, header, kJsonLibrary);
    EXPECT_FALSE(chain.has_value()) << *chain << " (name sys::Json through runtime/json/JsonFwd.h)";
  }
}

}  // namespace
}  // namespace layering
