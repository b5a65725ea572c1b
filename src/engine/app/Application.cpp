/*
 * Holds the application's facts and settings in one singleton state guarded by a mutex. Most
 * accessors go through two small templates, Get and Put, which lock, copy one field and unlock.
 * The folder getters work out their defaults at each call, so an override or a changed environment
 * shows at the next read. The low-memory event is the exception to the locking: it is handed out
 * and invoked without the mutex.
 */
#include "engine/app/Application.h"

#include <cstdlib>
#include <mutex>

#include "runtime/core/StaticState.h"

namespace engine {

namespace {

// An environment variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the
// result is /data/marovia; with neither variable usable, the data goes under /tmp.
std::string DefaultDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/marovia";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/marovia";
  return "/tmp/marovia";
}

// Paths are later joined with "/" + name, so a trailing slash would double it. "/data//" becomes
// "/data", while "/" stays whole because the loop stops at one character.
std::string WithoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// The mutex guards the plain fields. It is not recursive, so code that holds it must not call
// another Application accessor.
struct AppState {
  std::mutex mutex;
  std::string version = "1.0.0";
  std::string identifier;
  std::string productName;
  std::string companyName = "Brisel";
  RuntimePlatform platform = RuntimePlatform::Android;
  SystemLanguage language = SystemLanguage::English;
  int32_t targetFrameRate = -1;
  bool runInBackground = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string persistentDataPath;  // empty: the default
  std::string temporaryCachePath;  // empty: under the data folder
  std::string assetsPath;          // empty: the repository's assets
  std::vector<std::string> openedUrls;
  sys::Event<> lowMemory;
};

AppState& CurrentAppState() { return sys::Singleton<AppState>::I(); }

// Returns a copy made under the lock, so the caller's value stays valid while another thread sets
// the field. The member pointer selects the field and fixes the return type.
template <class T>
T Get(T AppState::*field) {
  AppState& s = CurrentAppState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.*field;
}

// T is deduced from both arguments, so the value must have exactly the field's type; a mismatch
// fails to compile instead of converting silently.
template <class T>
void Put(T AppState::*field, T value) {
  AppState& s = CurrentAppState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.*field = std::move(value);
}

}  // namespace

std::string Application::version() { return Get(&AppState::version); }
void Application::SetVersion(std::string v) { Put(&AppState::version, std::move(v)); }
std::string Application::identifier() { return Get(&AppState::identifier); }
void Application::SetIdentifier(std::string v) { Put(&AppState::identifier, std::move(v)); }
std::string Application::productName() { return Get(&AppState::productName); }
void Application::SetProductName(std::string v) { Put(&AppState::productName, std::move(v)); }
std::string Application::companyName() { return Get(&AppState::companyName); }
void Application::SetCompanyName(std::string v) { Put(&AppState::companyName, std::move(v)); }

RuntimePlatform Application::platform() { return Get(&AppState::platform); }
void Application::SetPlatform(RuntimePlatform p) { Put(&AppState::platform, p); }
// Follows the platform that was set, so switching to LinuxPlayer, for example, makes this false.
bool Application::isMobilePlatform() {
  RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
SystemLanguage Application::systemLanguage() { return Get(&AppState::language); }
void Application::SetSystemLanguage(SystemLanguage l) { Put(&AppState::language, l); }

int32_t Application::targetFrameRate() { return Get(&AppState::targetFrameRate); }
void Application::SetTargetFrameRate(int32_t fps) { Put(&AppState::targetFrameRate, fps); }
bool Application::runInBackground() { return Get(&AppState::runInBackground); }
void Application::SetRunInBackground(bool run) { Put(&AppState::runInBackground, run); }
NetworkReachability Application::internetReachability() { return Get(&AppState::reachability); }
void Application::SetInternetReachability(NetworkReachability r) { Put(&AppState::reachability, r); }

// An empty stored path selects the default, so setting an empty path restores it.
std::string Application::persistentDataPath() {
  std::string p = Get(&AppState::persistentDataPath);
  return p.empty() ? DefaultDataPath() : p;
}
void Application::SetPersistentDataPath(std::string dir) {
  Put(&AppState::persistentDataPath, WithoutTrailingSlash(std::move(dir)));
}
// Get has released the lock by the time persistentDataPath() takes it again. The default follows
// the data folder: after SetPersistentDataPath("/data/") it is "/data/cache".
std::string Application::temporaryCachePath() {
  std::string p = Get(&AppState::temporaryCachePath);
  return p.empty() ? persistentDataPath() + "/cache" : p;
}
void Application::SetTemporaryCachePath(std::string dir) {
  Put(&AppState::temporaryCachePath, WithoutTrailingSlash(std::move(dir)));
}
std::string Application::streamingAssetsPath() {
  std::string p = Get(&AppState::assetsPath);
  return p.empty() ? std::string(MAROVIA_SOURCE_DIR) + "/assets" : p;
}
void Application::SetAssetsPath(std::string dir) { Put(&AppState::assetsPath, WithoutTrailingSlash(std::move(dir))); }

void Application::OpenURL(const std::string& url) {
  AppState& s = CurrentAppState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.openedUrls.push_back(url);
}
std::vector<std::string> Application::OpenedURLs() { return Get(&AppState::openedUrls); }
void Application::ClearOpenedURLs() { Put(&AppState::openedUrls, {}); }

// Returns a reference into the singleton state; it must not be kept across a reset.
sys::Event<>& Application::lowMemory() { return CurrentAppState().lowMemory; }

// Invoked without holding the mutex, so a handler can call the other Application accessors without
// deadlocking.
void Application::NotifyLowMemory() { CurrentAppState().lowMemory.Invoke(); }

}  // namespace engine
