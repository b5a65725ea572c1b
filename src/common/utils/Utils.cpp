/*
 * Implements the non-template half of the shared static helpers, from storage mode and random
 * picks to hit tests and the store review flow. What must outlive a call sits in one shared state
 * object: storage flags, cached first version, hit buffer and review information. Storage helpers
 * take their mode from the flags there, so reads, writes and deletes by key agree. The review flow
 * runs as routines that start a Java call, poll a shared request once a frame until its listener
 * marks it done, then keep the information or fall back to the store page.
 */
#include "common/utils/Utils.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include <algorithm>
#include <atomic>

#include "common/bridges/DeviceIdentifier.h"
#include "common/i18n/I18n.h"
#include "common/records/SavedRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/app/Application.h"
#include "engine/app/SystemLanguage.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/routine/TaskSource.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/tilemap/SortingGroup.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/Device.h"
#include "framework/json/JsonUtils.h"
#include "runtime/core/StaticState.h"
#include "runtime/text/Base64.h"
#include "runtime/text/NumberParse.h"
#include "runtime/text/Strings.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia {

// One request to the store's review service, answered on a later frame. Not in the anonymous
// namespace: the review routines' frames hold it, and a frame may not hold a type of that
// namespace when this source compiles inside a batch.
namespace utils_review {
// Shared by the Java callback and the polling routine. The error is a plain string, so it may be
// read only after `done` has been seen true; the atomic store and load make the finished text
// visible to the reader. An empty error means success.
struct ReviewRequest {
  std::atomic<bool> done{false};
  std::string error;  // written before `done`
};
}  // namespace utils_review

namespace {

using utils_review::ReviewRequest;

// The store's review library, by its Java names.
constexpr const char* kReviewManagerClass = "com.store.review.ReviewManager";
constexpr const char* kReviewListener = "com.store.review.OnReviewCompleteListener";

// Answer of the store's review library, possibly from its thread.
class ReviewCompleteListener : public platform::AndroidJavaProxy {
 public:
  // Shares ownership of the request, so a late answer still has somewhere to write when the
  // routine that asked has already been stopped.
  explicit ReviewCompleteListener(std::shared_ptr<ReviewRequest> request)
      : AndroidJavaProxy(kReviewListener), request_(std::move(request)) {
    // A callback without arguments counts as success, because it leaves the error empty; otherwise
    // the first argument is the error text.
    OnVoid("onComplete", [this](const sys::Args& a) {
      request_->error = a.empty() ? std::string() : sys::ArgAt<std::string>(a, 0);
      // Must stay the last write: the polling routine reads the error as soon as it sees this
      // flag.
      request_->done = true;
    });
  }

 private:
  std::shared_ptr<ReviewRequest> request_;
};

// The store's review manager, reached through its Java class; a call that fails (no such
// library, not on the device) completes at once with the Java error.
class ReviewManager {
 public:
  std::shared_ptr<ReviewRequest> RequestReviewFlow() { return Call("requestReviewFlow"); }
  std::shared_ptr<ReviewRequest> LaunchReviewFlow() { return Call("launchReviewFlow"); }

 private:
  // Returns without waiting for the answer. The request is made before the Java call so that the
  // listener and the catch block complete the same object, and callers need only one way to wait,
  // whether the call worked or threw.
  static std::shared_ptr<ReviewRequest> Call(const char* method) {
    auto request = std::make_shared<ReviewRequest>();
    try {
      platform::AndroidJavaClass manager(kReviewManagerClass);
      manager.CallStatic(method, platform::Device::CurrentActivity(),
                         std::make_shared<ReviewCompleteListener>(request));
    } catch (const platform::AndroidJavaException& e) {
      // Same order as in the listener: the error first, then the flag.
      request->error = e.what();
      request->done = true;
    }
    return request;
  }
};

struct UtilsState {
  // Held only for the two storage flags, `isStorageByFile` and `checkSaveVer`; the other members
  // are used without it.
  std::mutex mutex;
  sys::Random sysRandom;
  bool isUserRestoreData = false;
  bool isStorageByFile = false;
  bool checkSaveVer = true;
  std::optional<std::string> firstVer;
  // Sized in advance because the raycast fills existing elements and does not grow the vector; the
  // size is therefore the most hits one test can see.
  std::vector<engine::RaycastHit2D> UGUIHits = std::vector<engine::RaycastHit2D>(Utils::UGUIHitsSize);
  std::vector<engine::RaycastHit2D> UGUIHitsList;
  std::shared_ptr<ReviewManager> reviewManager;
  std::shared_ptr<ReviewRequest> playReviewInfo;  // the request whose information is kept
  // The last flow request started by LaunchReview, kept so that the next one can stop it if it is
  // still running.
  engine::Coroutine reviewRoutine;
};

UtilsState& UtilsShared() { return sys::Singleton<UtilsState>::I(); }

int32_t VersionPart(const std::string& part) {
  int32_t v = 0;
  // A part that is not a number counts as 0.
  return sys::TryParseInt32(part, v) ? v : 0;
}

}  // namespace

// One generator for all callers, used by the header's weighted choice and random enum value. It is
// handed out by reference and without the lock.
sys::Random& Utils::SysRandom() { return UtilsShared().sysRandom; }

bool Utils::IsStorageByFile() {
  auto& s = UtilsShared();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Runs once, on the first question. After that `isStorageByFile` is true and nothing here sets
  // it back, so Mode() keeps answering File.
  if (s.checkSaveVer) {
    s.isStorageByFile = true;
    s.checkSaveVer = false;
  }
  return s.isStorageByFile;
}

void Utils::HandleIsStorageByFile() {
  auto& s = UtilsShared();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.isStorageByFile = true;
}

// Asks with the same mode and encryption as SaveDataByVer and ReadDataByVer; with other values a
// saved key could be reported as absent.
bool Utils::HasKey(Vosk::StorageSystem& storageSystem, const std::string& path) {
  return storageSystem.HasKey(path, Mode(), Vosk::EEncrypt::None);
}

void Utils::DeleteDataByVer(Vosk::StorageSystem& storageSystem, const std::string& path) {
  storageSystem.DeleteData(path, Mode());
}

bool Utils::IsUserRestoreData() {
  // The file is read directly: what this frame saved is written first.
  Vosk::StorageSystem::FlushAllWrites();
  std::filesystem::path file = engine::Application::persistentDataPath() + "/SaveData/RestoreSaveDataPath.json";
  std::error_code ec;
  // The error-code overload makes a failed check count as a missing file instead of throwing.
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!text.str().empty()) {
      auto record = Vosk::JsonUtils::ToObject<std::shared_ptr<RestoreSaveData>>(text.str());
      // Text that yields no record leaves the last value standing, so a bad file does not reset
      // the mark to false.
      if (record) UtilsShared().isUserRestoreData = record->IsRestore;
    }
  }
  return UtilsShared().isUserRestoreData;
}

std::string Utils::FirstVer() {
  auto& s = UtilsShared();
  if (!s.firstVer) {
    // The save file may be read directly below, past the storage service, so writes still waiting
    // have to reach it first.
    Vosk::StorageSystem::FlushAllWrites();
    std::string text = engine::PlayerPrefs::GetString(UserData::SaveKey, "");
    if (text.empty()) {
      std::ifstream in(engine::Application::persistentDataPath() + "/SaveData/" + UserData::SaveKey + ".json",
                       std::ios::binary);
      if (in) {
        std::stringstream content;
        content << in.rdbuf();
        text = content.str();
      }
    }
    // The fallback is set first and replaced only when a profile can be read from the text. The
    // result is cached, so a profile saved after a successful first call does not change the
    // answer.
    s.firstVer = engine::Application::version();
    if (!text.empty()) {
      if (auto user = Vosk::JsonUtils::ToObject<std::shared_ptr<UserData>>(text)) s.firstVer = user->FirstVersion;
    }
  }
  return s.firstVer.value_or("");
}

std::vector<int32_t> Utils::RandomNum(sys::HashSet<int32_t>& values, int32_t wantNum, int32_t dataCount, bool) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < wantNum; ++i) {
    // `values` remembers draws between calls. Once it holds `dataCount` numbers it is emptied and
    // a new round starts: with `dataCount` 3 and 0, 1, 2 already in it, the next draw may give any
    // of them again.
    if (static_cast<int64_t>(values.Count()) >= dataCount) values.Clear();
    int32_t n = engine::Random::Range(0, dataCount);
    if (!values.Contains(n)) {
      values.Add(n);
      out.push_back(n);
    }
  }
  return out;
}

std::vector<int32_t> Utils::RandomNum(int32_t wantNum, int32_t dataCount, bool repeat) {
  std::vector<int32_t> out;
  if (wantNum <= 0 || dataCount <= 0) return out;
  // Distinct numbers cannot be had when more are wanted than exist, so that case draws with
  // repeats even if `repeat` is false.
  if (repeat || dataCount < wantNum) {
    for (int32_t i = 0; i < wantNum; ++i) out.push_back(engine::Random::Range(0, dataCount));
    return out;
  }
  // Draws without replacement by erasing each pick from the pool. With `dataCount` 5 and a first
  // index of 1, the pick is 1 and the pool becomes 0, 2, 3, 4; a second index of 1 then picks 2.
  std::vector<int32_t> pool;
  for (int32_t i = 0; i < dataCount; ++i) pool.push_back(i);
  for (int32_t i = 0; i < wantNum; ++i) {
    int32_t k = engine::Random::Range(0, static_cast<int32_t>(pool.size()));
    out.push_back(pool[static_cast<size_t>(k)]);
    pool.erase(pool.begin() + k);
  }
  return out;
}

// `dataCount` is the exclusive upper bound, not a number of choices: `firstNum` 1 and `dataCount`
// 4 draw from 1 to 3. The draw is repeated while it equals `lastNum`, so the previous pick is
// normally avoided.
int32_t Utils::RandomNum(int32_t lastNum, int32_t dataCount, int32_t firstNum) {
  int32_t n = engine::Random::Range(firstNum, dataCount);
  if (dataCount <= 1) return n;
  // Bounded: a range holding only lastNum would otherwise never end.
  for (int guard = 0; n == lastNum && guard < 1000; ++guard) n = engine::Random::Range(firstNum, dataCount);
  return n;
}

bool Utils::JudgeProbability(int32_t pro) {
  int32_t clamped = pro < 0 ? 0 : (pro > 100 ? 100 : pro);
  return engine::Random::Range(0, 101) <= clamped;
}

// Picks an index with a chance proportional to its weight. Weights 2, 3, 5 sum to 10 and own the
// bands 0 to 1, 2 to 4 and 5 to 9, so a draw of 4 answers index 1. A zero weight has an empty band
// and is passed over. An empty list or a sum of zero or less answers 0, which callers cannot tell
// from a real pick of the first entry.
int32_t Utils::GetRandomByListArr(const std::vector<int32_t>& tempList) {
  int64_t sum = 0;
  for (int32_t w : tempList) sum += w;
  if (sum <= 0) return 0;
  // Summed in 64 bits and capped here, because the generator takes a 32-bit bound.
  int32_t r = engine::Random::Range(0, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
  int64_t low = 0;
  for (size_t i = 0; i < tempList.size(); ++i) {
    int64_t high = low + tempList[i];
    if (low <= r && r < high) return static_cast<int32_t>(i);
    low = high;
  }
  return 0;
}

std::string Utils::GetDateTimeStr(sys::DateTime time) { return time.ToString(); }

sys::DateTime Utils::StringToDateTime(const std::string& dateTime) {
  sys::DateTime result;
  sys::DateTime::TryParse(dateTime, result);
  return result;
}

sys::DateTime Utils::ToShortDate(sys::DateTime dt) {
  // Cuts off the ticks since midnight, which leaves the start of the same day; the kind is passed
  // on so that a UTC or local date stays one.
  return sys::DateTime(dt.Ticks() - dt.Ticks() % 864000000000LL, dt.Kind());
}

// Reads six hex digits as red, green, blue, with or without a leading #. "#FF8247" gives 255, 130
// and 71, each divided by 255; alpha is always 1.
engine::Color Utils::GetColor(const std::string& color) {
  std::string hex = sys::Contains(color, '#') ? color.substr(1) : color;
  uint32_t value = 0;
  try {
    value = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
  } catch (const std::exception&) {
    value = 0;  // unreadable text: black
  }
  return engine::Color(((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f, 1.0f);
}

double Utils::Distance(engine::Vector2 a, engine::Vector2 b) {
  // Widened before subtracting, so the difference is not rounded to float.
  double dx = static_cast<double>(a.x) - b.x;
  double dy = static_cast<double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Compares part by part as numbers, so "1.10" is newer than "1.9" although it sorts lower as text.
// Answers 1 when `v1` is newer, -1 when `v2` is, and 0 when they match or either text is empty.
int32_t Utils::CompareVersion(const std::string& v1, const std::string& v2) {
  if (v1.empty() || v2.empty() || v1 == v2) return 0;
  auto a = sys::Split(v1, '.');
  auto b = sys::Split(v2, '.');
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int32_t x = VersionPart(a[i]), y = VersionPart(b[i]);
    if (x > y) return 1;
    if (x < y) return -1;
  }
  for (size_t i = n; i < a.size(); ++i)
    if (VersionPart(a[i]) > 0) return 1;
  for (size_t i = n; i < b.size(); ++i)
    if (VersionPart(b[i]) > 0) return -1;
  return 0;
}

bool Utils::IsChinese() {
  const int32_t language = StagioSDK::I18n::Instance().CurrentLanguage();
  return language == static_cast<int32_t>(engine::SystemLanguage::Chinese) ||
         language == static_cast<int32_t>(engine::SystemLanguage::ChineseSimplified) ||
         language == static_cast<int32_t>(engine::SystemLanguage::ChineseTraditional);
}

std::string Utils::DeviceID() { return StagioSDK::Identifier::DeviceIdentifier::RequestIdentifier().Id; }

// Merges into the destination: files of the same name are overwritten, and files found only there
// stay. Entries that are neither folders nor regular files are skipped. The filesystem calls used
// here throw on failure, which can leave a partly made copy.
void Utils::CopyDirectory(const std::string& sourceDir, const std::string& destinationDir) {
  namespace fs = std::filesystem;
  fs::create_directories(destinationDir);
  for (const auto& entry : fs::directory_iterator(sourceDir)) {
    fs::path target = fs::path(destinationDir) / entry.path().filename();
    if (entry.is_directory()) {
      CopyDirectory(entry.path().string(), target.string());
    } else if (entry.is_regular_file()) {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
  }
}

std::string Utils::StringToBase64(const std::string& input) { return sys::Base64Encode(std::string_view(input)); }

std::string Utils::Base64ToString(const std::string& base64String) {
  std::string out;
  if (!sys::Base64Decode(base64String, out)) return std::string();
  return out;
}

std::string Utils::StandaloneReadFile(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path root = fs::weakly_canonical(engine::Application::streamingAssetsPath());
  // Resolving both paths before comparing them removes ".." steps and follows links. "a/../b.txt"
  // ends up as "b.txt" under the root and is read, while "../b.txt" has a relative path starting
  // with ".." and answers an empty string.
  fs::path file = fs::weakly_canonical(root / path);
  auto rel = file.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") return std::string();
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string();
  std::stringstream text;
  text << in.rdbuf();
  return sys::Trim(text.str());
}

void Utils::OnClick(engine::Button* btn, std::function<void()> cb) {
  if (!btn) return;
  // Clearing first lets a panel call this each time it opens; otherwise handlers would pile up and
  // one tap would run several callbacks.
  btn->onClick().RemoveAllListeners();
  btn->onClick().AddListener([cb = std::move(cb)] {
    if (!Utility::GlobalClickedUtils::AllowClicked()) return;
    if (cb) cb();
  });
}

engine::RectTransform* Utils::rectTransform(const engine::Component* cp) {
  return cp ? dynamic_cast<engine::RectTransform*>(cp->transform()) : nullptr;
}

void Utils::ForceRebuildLayoutImmediate(engine::RectTransform* rt) {
  if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

void Utils::SetAnchoredPosX(engine::RectTransform* rt, float x) {
  if (!rt) return;
  engine::Vector2 p = rt->anchoredPosition();
  rt->SetAnchoredPosition(engine::Vector2(x, p.y));
}

void Utils::SetAnchoredPosY(engine::RectTransform* rt, float y) {
  if (!rt) return;
  engine::Vector2 p = rt->anchoredPosition();
  rt->SetAnchoredPosition(engine::Vector2(p.x, y));
}

void Utils::SetWidthWithCurrentAnchors(engine::RectTransform* rt, float width) {
  if (rt) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void Utils::SetHeightWithCurrentAnchors(engine::RectTransform* rt, float height) {
  if (rt) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void Utils::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
  if (!renderer) return;
  engine::Color c = renderer->color();
  c.a = alpha;
  renderer->SetColor(c);
}

void Utils::SetAlpha(engine::Graphic* graphic, float alpha) {
  if (!graphic) return;
  engine::Color c = graphic->color();
  c.a = alpha;
  graphic->SetColor(c);
}

// Keeps the order of the raycast, on which UIHitted relies when it takes the first object with the
// wanted component. Hits without an object are left out.
std::vector<engine::GameObject*> Utils::UIHitObjects(engine::Vector3 pos) {
  std::vector<engine::GameObject*> out;
  engine::EventSystem* system = engine::EventSystem::current();
  if (!system) return out;
  for (const auto& hit : system->RaycastAll(engine::Vector2(pos.x, pos.y)))
    if (engine::GameObject* go = hit.gameObject.Get()) out.push_back(go);
  return out;
}

engine::GameObject* Utils::NGUIHitObject(const std::string& layerName, engine::Vector3 pos,
                                         const std::function<bool(engine::GameObject*)>& has) {
  auto& s = UtilsShared();
  // A zero direction turns the ray into a test of the single point.
  const int32_t count = engine::Physics2D::RaycastNonAlloc(engine::Vector2(pos.x, pos.y), engine::Vector2::zero, s.UGUIHits);
  s.UGUIHitsList.clear();
  for (int32_t i = 0; i < count; ++i) {
    const auto& hit = s.UGUIHits[static_cast<size_t>(i)];
    // A fraction of 0 means the collider covers the point itself; the first other hit ends the
    // scan.
    if (hit.fraction != 0.0f) break;
    engine::Collider2D* collider = hit.collider.Get();
    // Filtering before sorting means that a sprite on top without the wanted component does not
    // hide one below that has it.
    if (collider && has(collider->gameObject())) s.UGUIHitsList.push_back(hit);
  }
  if (s.UGUIHitsList.empty()) return nullptr;
  // A lone hit is returned without a look at its layer; `layerName` only settles the order among
  // several.
  if (s.UGUIHitsList.size() > 1) {
    auto order = [&layerName](const engine::RaycastHit2D& hit) {
      engine::GameObject* go = hit.collider.Get()->gameObject();
      auto* group = go->GetComponent<engine::SortingGroup>();
      // A group in another layer does not decide; the object's own renderer is tried next. An
      // object with neither in the layer gets -2, so it loses to an object in the layer with order
      // 0 but would beat one with order -3.
      if (group && group->sortingLayerName() == layerName) return group->sortingOrder();
      auto* renderer = go->GetComponent<engine::SpriteRenderer>();
      if (renderer && renderer->sortingLayerName() == layerName) return renderer->sortingOrder();
      return -2;
    };
    // Equal orders keep the cast's order.
    std::stable_sort(s.UGUIHitsList.begin(), s.UGUIHitsList.end(),
                     [&order](const engine::RaycastHit2D& a, const engine::RaycastHit2D& b) { return order(a) > order(b); });
  }
  return s.UGUIHitsList.front().collider.Get()->gameObject();
}

bool Utils::HadAnimation(const engine::skeleton::SkeletonPlayer* skeleton, const std::string& animName) {
  if (!skeleton || !skeleton->AnimationState()) return false;
  const engine::SkeletonDataAsset* data = skeleton->AnimationState()->Data();
  return data && data->FindAnimation(animName) != nullptr;
}

float Utils::AnimDua(const engine::skeleton::SkeletonPlayer* skeleton, const std::string& animName) {
  if (!HadAnimation(skeleton, animName)) return 0.0f;
  // HadAnimation has already checked the skeleton, its state and its data, so this chain needs no
  // null checks of its own.
  return skeleton->AnimationState()->Data()->GetAnimationDuration(animName);
}

engine::Task<std::any> Utils::GetAwaiter(engine::AsyncOperation& asyncOp) {
  engine::TaskSource<std::any> source;
  // The callback holds its own copy of the source, since the local one is gone by the time a
  // pending operation completes.
  asyncOp.OnCompleted([source](engine::AsyncOperation&) mutable { source.SetResult(std::any()); });
  return source.task();
}

// The local pointer keeps the request alive across frames. On an error nothing new is kept, and
// without `force` the routine simply ends.
engine::Routine Utils::InitReview(bool force) {
  if (!UtilsShared().reviewManager) UtilsShared().reviewManager = std::make_shared<ReviewManager>();
  std::shared_ptr<ReviewRequest> request = UtilsShared().reviewManager->RequestReviewFlow();
  // Polled: a capturing predicate inside the awaited expression is not kept safely by g++ 12.
  while (!request->done) co_await engine::NextFrame{};
  if (request->error.empty()) {
    UtilsShared().playReviewInfo = request;
  } else if (force) {
    DirectlyOpen();
  }
}

engine::Routine Utils::LaunchReview(engine::MonoBehaviour* host) {
  if (!UtilsShared().playReviewInfo && host) {
    // Stops a flow request still running from an earlier call, so that only the new one goes on to
    // store its information.
    if (UtilsShared().reviewRoutine.IsRunning()) UtilsShared().reviewRoutine.state()->Stop();
    engine::Coroutine init = host->StartCoroutine(InitReview(true));
    UtilsShared().reviewRoutine = init;
    co_await init;
  }
  // The manager can still be missing here, because without a host InitReview was not run.
  if (!UtilsShared().reviewManager) UtilsShared().reviewManager = std::make_shared<ReviewManager>();
  // Launched even when the request failed: the store then reports the error.
  std::shared_ptr<ReviewRequest> launch = UtilsShared().reviewManager->LaunchReviewFlow();
  while (!launch->done) co_await engine::NextFrame{};
  // Dropped whether or not the launch succeeded, so the next call with a host asks for a new flow.
  UtilsShared().playReviewInfo = nullptr;
  if (!launch->error.empty()) DirectlyOpen();
}

bool Utils::HasReviewInfo() { return UtilsShared().playReviewInfo != nullptr; }

void Utils::DirectlyOpen() {
  // The page is found by the running application's own identifier, so no id has to be kept here.
  engine::Application::OpenURL(std::string(StoreDetailsAddress) + "?id=" + engine::Application::identifier());
}

}  // namespace Marovia
