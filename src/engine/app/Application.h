#pragma once
// Facts and settings of the running application: version and identity, platform, device
// language, frame-rate target, the data folders. All are settable (by the runner and by tests)
// and go back to their defaults on a StaticState reset.
//
// Folders: persistentDataPath() defaults to $XDG_DATA_HOME/marovia, or ~/.local/share/marovia
// when that is unset; temporaryCachePath() defaults to persistentDataPath() + "/cache";
// streamingAssetsPath() (also dataPath()) is the assets folder, by default the repository's
// assets/.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/SystemLanguage.h"
#include "engine/core/Engine.h"
#include "runtime/core/EnumNames.h"
#include "runtime/core/Event.h"

namespace engine {

// Values as the engine numbers them.
SYS_ENUM(RuntimePlatform, int32_t,
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17
)

SYS_ENUM(NetworkReachability, int32_t,
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
)

class Application {
 public:
  static std::string version();  // "1.0.0"
  static void SetVersion(std::string version);
  // The application's identifier and product name: empty until the platform names them from its
  // settings before the first scene.
  static std::string identifier();
  static void SetIdentifier(std::string identifier);
  static std::string productName();
  static void SetProductName(std::string name);
  static std::string companyName();
  static void SetCompanyName(std::string name);

  // Android unless set otherwise.
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool isEditor() { return false; }
  static bool isMobilePlatform();
  static bool isPlaying() { return true; }
  // The device language; English unless set.
  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);

  // -1 (the platform's default rate) until set.
  static int32_t targetFrameRate();
  static void SetTargetFrameRate(int32_t fps);
  static bool runInBackground();
  static void SetRunInBackground(bool run);
  // Reachable over a local network unless set.
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
  static bool isFocused() { return Engine::HasFocus(); }

  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string dir);
  static std::string temporaryCachePath();
  static void SetTemporaryCachePath(std::string dir);
  static std::string streamingAssetsPath();
  static std::string dataPath() { return streamingAssetsPath(); }
  static void SetAssetsPath(std::string dir);

  // Quits: OnApplicationQuit everywhere, then the engine's quit hooks (preferences saved).
  static void Quit() { Engine::Quit(); }

  // The system's request to free memory. Handlers run on the main thread, from NotifyLowMemory
  // (called by whoever plays the system: the runner, tests); they stay until a reset.
  static sys::Event<>& lowMemory();
  static void NotifyLowMemory();

  // Nothing opens here: the addresses are recorded in order for tests and the runner.
  static void OpenURL(const std::string& url);
  static std::vector<std::string> OpenedURLs();
  static void ClearOpenedURLs();
};

}  // namespace engine
