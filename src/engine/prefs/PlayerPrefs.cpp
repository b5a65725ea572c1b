/*
 * Keeps typed key-value preferences in memory and persists them as one JSON file in the
 * application's data folder. Each public call goes through WithStore, which locks the shared
 * store, loads the file on first use and then runs the operation. Changes stay in memory and set a
 * dirty flag until Save is called or the quit hook writes them. A file that cannot be parsed is
 * moved aside, and the store starts empty.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <map>
#include <mutex>
#include <variant>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace engine {

namespace {

using Value = std::variant<int32_t, float, std::string>;

class Store {
 public:
  // Recursive, so code running under the lock may call PlayerPrefs again on the same thread.
  std::recursive_mutex mutex;

  // Loads on first use; call with the mutex held.
  void EnsureLoaded() {
    if (loaded_) return;
    // Set before the work below, so a nested call does not start a second load, and a failed load
    // is not retried.
    loaded_ = true;
    folder_ = Application::persistentDataPath();
    Engine::AddQuitHook("engine::PlayerPrefs", [] { PlayerPrefs::OnQuit(); });
    Load();
  }

  std::string Path() const { return folder_ + "/" + PlayerPrefs::kFileName; }

  std::map<std::string, Value>& values() { return values_; }
  void MarkDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }

  // Writes one JSON object per value type, so that loading restores the exact type: 1 stored as a
  // float comes back as a float, not an int. Returns false after logging when encoding or writing
  // fails.
  bool Save() {
    sys::Json ints = sys::Json::object();
    sys::Json floats = sys::Json::object();
    sys::Json strings = sys::Json::object();
    for (const auto& [key, value] : values_) {
      if (auto* i = std::get_if<int32_t>(&value)) {
        ints[key] = *i;
      } else if (auto* f = std::get_if<float>(&value)) {
        // JSON has no NaN or infinities: those are written as text and read back.
        if (std::isfinite(*f)) {
          floats[key] = static_cast<double>(*f);
        } else {
          floats[key] = std::isnan(*f) ? "NaN" : (*f > 0 ? "Infinity" : "-Infinity");
        }
      } else {
        strings[key] = std::get<std::string>(value);
      }
    }
    sys::Json doc = {{"version", 1}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
    std::string text;
    try {
      text = sys::DumpJsonStrict(doc);
    } catch (const std::exception& e) {
      // Text that is not UTF-8 cannot be written as JSON.
      Debug::LogError(std::string("PlayerPrefs: cannot encode the preferences: ") + e.what());
      return false;
    }
    if (!FileSystem::CreateDirectory(folder_) || !FileSystem::WriteAllText(Path(), text)) {
      Debug::LogError("PlayerPrefs: cannot save " + Path() + ": " + FileSystem::LastError());
      return false;
    }
    // Reached only after a successful write; after a failure, changes still count as unsaved and
    // OnQuit tries again.
    dirty_ = false;
    return true;
  }

 private:
  void Load() {
    std::string path = Path();
    RemoveStaleTemps();
    if (!FileSystem::FileExists(path)) return;
    auto text = FileSystem::ReadAllText(path);
    if (!text) {
      // Unreadable now (not necessarily broken): keep the file, start empty, do not overwrite it
      // by accident on quit unless something is set.
      Debug::LogError("PlayerPrefs: cannot read " + path + ": " + FileSystem::LastError());
      return;
    }
    // Parsed into a separate map, so a file that fails halfway leaves no partial values in the
    // store.
    std::map<std::string, Value> parsed;
    if (!Parse(*text, parsed)) {
      KeepAside(path);
      return;
    }
    values_ = std::move(parsed);
  }

  // Temporaries of the file that a killed run's saves left: only the file's own, since the data
  // folder holds other things.
  void RemoveStaleTemps() const {
    if (!FileSystem::DirectoryExists(folder_)) return;
    const std::string prefix = std::string(PlayerPrefs::kFileName) + ".tmp-";
    const int64_t self = ::getpid();
    int removed = 0;
    for (const std::string& file : FileSystem::ListFiles(folder_)) {
      const std::string name = FileSystem::GetFileName(file);
      int64_t pid = 0;
      // Files carrying this process's own id are skipped, as they may belong to a save of the
      // current run.
      if (name.rfind(prefix, 0) != 0 || !FileSystem::IsTempFileName(name, &pid) || pid == self) continue;
      if (FileSystem::DeleteFile(file)) ++removed;
    }
    if (removed > 0)
      Debug::LogWarning("PlayerPrefs: removed " + std::to_string(removed) + " temporary files of saves cut short");
  }

  // A missing section is accepted, but one value of the wrong kind rejects the whole text. The
  // sections share one map, so a key found in both "ints" and "strings" ends up as the string. The
  // version number is not consulted.
  static bool Parse(const std::string& text, std::map<std::string, Value>& out) {
    sys::Json doc = sys::TryParseJson(text);
    if (doc.is_discarded() || !doc.is_object()) return false;
    static const char* const kSections[] = {"ints", "floats", "strings"};
    for (const char* section : kSections) {
      auto it = doc.find(section);
      if (it == doc.end()) continue;
      if (!it->is_object()) return false;
      for (const auto& [key, v] : it->items()) {
        // The first letter tells the three sections apart, so a new section needs its own initial
        // and branch.
        if (section[0] == 'i') {
          if (!v.is_number_integer()) return false;
          // Read as 64 bits before narrowing, so 3000000000 is rejected instead of wrapping to a
          // negative int.
          auto n = v.get<int64_t>();
          if (n < INT32_MIN || n > INT32_MAX) return false;
          out[key] = static_cast<int32_t>(n);
        } else if (section[0] == 'f') {
          if (v.is_number()) {
            out[key] = static_cast<float>(v.get<double>());
          } else if (v.is_string() && (v == "NaN" || v == "Infinity" || v == "-Infinity")) {
            std::string s = v.get<std::string>();
            out[key] = s == "NaN" ? NAN : (s == "Infinity" ? INFINITY : -INFINITY);
          } else {
            return false;
          }
        } else {
          if (!v.is_string()) return false;
          out[key] = v.get<std::string>();
        }
      }
    }
    return true;
  }

  static void KeepAside(const std::string& path) {
    std::string aside = path + ".corrupt";
    // Tries ".corrupt", then ".corrupt1" up to ".corrupt999", so files kept earlier are not
    // replaced while a name is free.
    for (int n = 1; FileSystem::Exists(aside) && n < 1000; ++n) aside = path + ".corrupt" + std::to_string(n);
    if (FileSystem::Move(path, aside)) {
      Debug::LogError("PlayerPrefs: " + path + " is not a preferences file; kept as " + aside +
                      " and starting empty");
    } else {
      Debug::LogError("PlayerPrefs: " + path + " is not a preferences file and could not be moved aside (" +
                      FileSystem::LastError() + "); starting empty");
    }
  }

  bool loaded_ = false;
  bool dirty_ = false;
  std::string folder_;
  std::map<std::string, Value> values_;
};

Store& S() { return sys::Singleton<Store>::I(); }

// The lock is taken before the load check, so two threads cannot both load. The result is returned
// by value, so no reference into the map outlives the lock.
template <class F>
auto WithStore(F f) {
  Store& s = S();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.EnsureLoaded();
  return f(s);
}

template <class T>
T GetTyped(const std::string& key, T defaultValue) {
  return WithStore([&](Store& s) {
    auto it = s.values().find(key);
    if (it == s.values().end()) return defaultValue;
    // The stored type must match exactly: an int 3 read through GetFloat yields the default, not
    // 3.0.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
  });
}

template <class T>
void SetTyped(const std::string& key, T value) {
  WithStore([&](Store& s) {
    // Replaces any earlier value of the key, even one of another type, and counts as a change even
    // if the value is equal.
    s.values()[key] = std::move(value);
    s.MarkDirty();
  });
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { SetTyped<int32_t>(key, value); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t d) { return GetTyped<int32_t>(key, d); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { SetTyped<float>(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return GetTyped<float>(key, d); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { SetTyped<std::string>(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
  return GetTyped<std::string>(key, d);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return WithStore([&](Store& s) { return s.values().count(key) > 0; });
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  WithStore([&](Store& s) {
    // Removing an absent key leaves the store unmarked, so it causes no write on quit.
    if (s.values().erase(key) > 0) s.MarkDirty();
  });
}

void PlayerPrefs::DeleteAll() {
  // Only memory is emptied here; the file keeps its contents until the next successful save.
  WithStore([](Store& s) {
    s.values().clear();
    s.MarkDirty();
  });
}

bool PlayerPrefs::Save() {
  return WithStore([](Store& s) { return s.Save(); });
}

void PlayerPrefs::OnQuit() {
  WithStore([](Store& s) {
    // Without changes nothing is written, so a file that could not be read at startup is left as
    // it was.
    if (s.dirty()) s.Save();
  });
}

std::string PlayerPrefs::FilePath() {
  // Goes through WithStore because the folder is known only after the first load.
  return WithStore([](Store& s) { return s.Path(); });
}

}  // namespace engine
