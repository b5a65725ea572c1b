#include "common/utils/Utils.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "common/bridges/DeviceIdentifier.h"
#include "common/records/SavedRecords.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "framework/json/JsonUtils.h"
#include "runtime/core/StaticState.h"
#include "runtime/text/Base64.h"
#include "runtime/text/NumberParse.h"
#include "runtime/text/Strings.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia {

namespace {

struct UtilsState {
  std::mutex mutex;
  sys::Random sysRandom;
  bool isUserRestoreData = false;
  bool isStorageByFile = false;
  bool checkSaveVer = true;
};

UtilsState& S() { return sys::Singleton<UtilsState>::I(); }

int32_t VersionPart(const std::string& part) {
  int32_t v = 0;
  // A part that is not a number counts as 0.
  return sys::TryParseInt32(part, v) ? v : 0;
}

}  // namespace

sys::Random& Utils::SysRandom() { return S().sysRandom; }

bool Utils::IsStorageByFile() {
  auto& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.checkSaveVer) {
    s.isStorageByFile = true;
    s.checkSaveVer = false;
  }
  return s.isStorageByFile;
}

void Utils::HandleIsStorageByFile() {
  auto& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.isStorageByFile = true;
}

bool Utils::HasKey(Vosk::StorageSystem& storageSystem, const std::string& path) {
  return storageSystem.HasKey(path, Mode(), Vosk::EEncrypt::None);
}

void Utils::DeleteDataByVer(Vosk::StorageSystem& storageSystem, const std::string& path) {
  storageSystem.DeleteData(path, Mode());
}

bool Utils::IsUserRestoreData() {
  std::filesystem::path file = engine::Application::persistentDataPath() + "/SaveData/RestoreSaveDataPath.json";
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!text.str().empty()) {
      auto record = Vosk::JsonUtils::ToObject<std::shared_ptr<RestoreSaveData>>(text.str());
      if (record) S().isUserRestoreData = record->IsRestore;
    }
  }
  return S().isUserRestoreData;
}

std::vector<int32_t> Utils::RandomNum(sys::HashSet<int32_t>& values, int32_t wantNum, int32_t dataCount, bool) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < wantNum; ++i) {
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
  if (repeat || dataCount < wantNum) {
    for (int32_t i = 0; i < wantNum; ++i) out.push_back(engine::Random::Range(0, dataCount));
    return out;
  }
  std::vector<int32_t> pool;
  for (int32_t i = 0; i < dataCount; ++i) pool.push_back(i);
  for (int32_t i = 0; i < wantNum; ++i) {
    int32_t k = engine::Random::Range(0, static_cast<int32_t>(pool.size()));
    out.push_back(pool[static_cast<size_t>(k)]);
    pool.erase(pool.begin() + k);
  }
  return out;
}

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

int32_t Utils::GetRandomByListArr(const std::vector<int32_t>& tempList) {
  int64_t sum = 0;
  for (int32_t w : tempList) sum += w;
  if (sum <= 0) return 0;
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
  return sys::DateTime(dt.Ticks() - dt.Ticks() % 864000000000LL, dt.Kind());
}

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
  double dx = static_cast<double>(a.x) - b.x;
  double dy = static_cast<double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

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

std::string Utils::DeviceID() { return StagioSDK::Identifier::DeviceIdentifier::RequestIdentifier().Id; }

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
  btn->onClick().RemoveAllListeners();
  btn->onClick().AddListener([cb = std::move(cb)] {
    if (!Utility::GlobalClickedUtils::AllowClicked()) return;
    if (cb) cb();
  });
}

}  // namespace Marovia
