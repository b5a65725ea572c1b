#pragma once
// The shared helpers of the common code. Most important are the storage operations through which
// every saved record is written and read by key (file mode, no encryption; writes stop once the
// storage service's StopSaving is set); the rest are small helpers: random choices, dates,
// version comparison, UI layout and colour setters, hit tests, skeleton queries, Base64, folders,
// the device identifier and the app store's review flow.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/collections/HashSet.h"
#include "runtime/core/EnumNames.h"
#include "runtime/random/Random.h"
#include "runtime/time/DateTime.h"

namespace engine {
class AsyncOperation;
class Button;
class Graphic;
class MonoBehaviour;
class RectTransform;
class SpriteRenderer;
namespace skeleton {
class SkeletonPlayer;
}
}  // namespace engine

namespace Marovia {

class Utils {
 public:
  static constexpr const char* LOG_LEVEL_DEBUG_G = "<color=#35B164>{0}</color>";
  static constexpr const char* LOG_LEVEL_DEBUG_O = "<color=#FF8247>{0}</color>";

  static sys::DateTime ZeroTime() { return sys::DateTime(1970, 1, 1); }
  static sys::Random& SysRandom();

  // ---- storage by key ----
  // Decided on first use (and then always true): records are files in the save folder.
  static bool IsStorageByFile();
  static void HandleIsStorageByFile();
  static bool HasKey(Vosk::StorageSystem& storageSystem, const std::string& path);
  template <class T>
  static void SaveDataByVer(Vosk::StorageSystem& storageSystem, const std::string& path, const T& data) {
    if (storageSystem.StopSaving) return;
    storageSystem.SaveData(path, data, Mode(), Vosk::EEncrypt::None);
  }
  template <class T>
  static T ReadDataByVer(Vosk::StorageSystem& storageSystem, const std::string& path) {
    return storageSystem.ReadData<T>(path, Mode(), Vosk::EEncrypt::None);
  }
  static void DeleteDataByVer(Vosk::StorageSystem& storageSystem, const std::string& path);
  // Content-folder writes go on even while saving is stopped.
  template <class T>
  static void SaveDataByRemoteAsset(Vosk::StorageSystem& storageSystem, const std::string& path, const T& data) {
    storageSystem.SaveData(path, data, Vosk::ESaveMode::RemoteAsset, Vosk::EEncrypt::None);
  }
  template <class T>
  static T ReadDataByRemoteAsset(Vosk::StorageSystem& storageSystem, const std::string& path) {
    return storageSystem.ReadData<T>(path, Vosk::ESaveMode::RemoteAsset, Vosk::EEncrypt::None);
  }
  // The restore mark read from its file; the last value read (false at start) when the file is
  // missing, empty or unreadable.
  static bool IsUserRestoreData();
  // The first-installed version of the player's profile (the preference "UserDataPath", else its
  // save file), cached once found; the application version when there is no profile, "" when the
  // profile names none (then the next call looks again).
  static std::string FirstVer();

  // ---- random helpers ----
  static std::vector<int32_t> RandomNum(sys::HashSet<int32_t>& values, int32_t wantNum, int32_t dataCount, bool repeat);
  static std::vector<int32_t> RandomNum(int32_t wantNum, int32_t dataCount, bool repeat);
  static int32_t RandomNum(int32_t lastNum, int32_t dataCount, int32_t firstNum);
  static bool JudgeProbability(int32_t pro);
  static int32_t GetRandomByListArr(const std::vector<int32_t>& tempList);
  template <class T>
  static T SelectOptionByWeight(const std::vector<T>& options, const std::vector<float>& weights, T defalutValue) {
    double total = 0;
    for (float w : weights) total += w;
    double r = SysRandom().NextDouble() * total;
    for (size_t i = 0; i < options.size() && i < weights.size(); ++i) {
      r -= weights[i];
      if (r <= 0) return options[i];
    }
    return defalutValue;
  }
  template <class T>
  static void ListRandom(std::vector<T>& sources) {
    if (sources.size() < 2) return;
    if (sources.size() == 2) {
      if (engine::Random::Range(0, 2) == 1) std::swap(sources[0], sources[1]);
      return;
    }
    int32_t n = static_cast<int32_t>(sources.size());
    // One generator for the whole shuffle: generators made within one clock tick share their seed,
    // so one per index would draw the same index every time and only rotate the list.
    sys::Random random;
    for (int32_t i = 0; i < n; ++i) {
      int32_t a = random.Next(0, n - 1);
      if (a != i) std::swap(sources[static_cast<size_t>(i)], sources[static_cast<size_t>(a)]);
    }
  }
  template <sys::HasEnumNames E>
  static E RandomEnumValue() {
    auto values = sys::EnumValues<E>();
    return values[static_cast<size_t>(SysRandom().Next(static_cast<int32_t>(values.size())))];
  }

  // ---- dates ----
  static std::string GetDateTimeStr(sys::DateTime time);
  // The default date when the text cannot be read.
  static sys::DateTime StringToDateTime(const std::string& dateTime);
  static sys::DateTime ToShortDate(sys::DateTime dt);

  // ---- small helpers ----
  static engine::Color GetColor(const std::string& color);
  static double Distance(engine::Vector2 a, engine::Vector2 b);
  // Replaces every click handler of the button with one that asks the global click throttle
  // (a tap attempt) and, when it lets the click through, calls `cb` if set. A null button is
  // ignored.
  static void OnClick(engine::Button* btn, std::function<void()> cb);
  static int32_t CompareVersion(const std::string& v1, const std::string& v2);
  // The current language is Chinese, simplified or traditional.
  static bool IsChinese();
  static std::string DeviceID();
  static int32_t ConvertUniversalShred(int32_t Fragment) { return Fragment / 2; }
  static void CopyDirectory(const std::string& sourceDir, const std::string& destinationDir);
  static std::string StringToBase64(const std::string& input);
  // "" for text that is not Base64.
  static std::string Base64ToString(const std::string& base64String);
  static std::string PlatformName() { return "Android"; }
  static std::string AssetBundlesDataFileName() { return "AssetBundlesData_" + PlatformName(); }
  static std::string AssetPacksUrlFileName() { return "AssetPacksUrl_" + PlatformName(); }
  static bool IsIOSVersionOrHigher(const std::string&) { return false; }
  // The trimmed text of a file under the streaming-assets folder; "" when it cannot be read or
  // the path would leave that folder.
  static std::string StandaloneReadFile(const std::string& path);
  template <class... A>
  static void LogG(A&&...) {}
  template <class... A>
  static void LogO(A&&...) {}

  // ---- UI layout and colours (null targets are ignored) ----
  // The component's transform when it is a rectangle, else null.
  static engine::RectTransform* rectTransform(const engine::Component* cp);
  static void ForceRebuildLayoutImmediate(engine::RectTransform* rt);
  static void SetAnchoredPosX(engine::RectTransform* rt, float x);
  static void SetAnchoredPosY(engine::RectTransform* rt, float y);
  static void SetWidthWithCurrentAnchors(engine::RectTransform* rt, float width);
  static void SetHeightWithCurrentAnchors(engine::RectTransform* rt, float height);
  // Keeps the colour, sets the alpha (images, texts and the rich-text renderer are graphics).
  static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
  static void SetAlpha(engine::Graphic* graphic, float alpha);

  // ---- hit tests (main thread; they share one hit buffer) ----
  // The component T of the first UI object under the screen point (x, y) that has one, through
  // the current event system; null when none (or no event system).
  template <class T>
  static T* UIHitted(engine::Vector3 pos) {
    for (engine::GameObject* go : UIHitObjects(pos))
      if (T* c = go->GetComponent<T>()) return c;
    return nullptr;
  }
  // The component T of the scene sprite at (x, y): of the colliders at the point whose object
  // has a T, the one sorted highest in the layer `layerName` (a sorting group of that layer
  // first, else a sprite renderer of that layer, else -2); null when none.
  template <class T>
  static T* NGUIHitted(const std::string& layerName, engine::Vector3 pos) {
    engine::GameObject* go =
        NGUIHitObject(layerName, pos, [](engine::GameObject* o) { return o->GetComponent<T>() != nullptr; });
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Hits kept in the shared buffer (15 slots) by the last scene hit test.
  static constexpr size_t UGUIHitsSize = 15;

  // ---- skeletons ----
  // The skeleton has an animation state whose data holds an animation of that name.
  static bool HadAnimation(const engine::skeleton::SkeletonPlayer* skeleton, const std::string& animName);
  // That animation's duration in seconds; 0 when the skeleton, its state or the animation is
  // missing.
  static float AnimDua(const engine::skeleton::SkeletonPlayer* skeleton, const std::string& animName);

  // A task that completes (with null) when the operation completes; at once when it is done.
  static engine::Task<std::any> GetAwaiter(engine::AsyncOperation& asyncOp);

  // ---- app-store review (routines run by a host component) ----
  // Asks the store for the review flow and keeps its information; on an error with `force` the
  // store page is opened instead.
  static engine::Routine InitReview(bool force);
  // Shows the store's review card, asking for the flow first (on `host`) when nothing is kept;
  // the kept information is used once. A failed launch opens the store page.
  static engine::Routine LaunchReview(engine::MonoBehaviour* host);
  // Opens the store's details page of this application.
  static void DirectlyOpen();
  static constexpr const char* StoreDetailsAddress = "market://details";
  // Review information is kept (a request succeeded and no launch has used it yet).
  static bool HasReviewInfo();

 private:
  static std::vector<engine::GameObject*> UIHitObjects(engine::Vector3 pos);
  static engine::GameObject* NGUIHitObject(const std::string& layerName, engine::Vector3 pos,
                                           const std::function<bool(engine::GameObject*)>& has);

  static Vosk::ESaveMode Mode() { return IsStorageByFile() ? Vosk::ESaveMode::File : Vosk::ESaveMode::Preferences; }
};

}  // namespace Marovia
