/*
 * Gives a player a scheme for a named test and keeps it in a dictionary saved as JSON in the
 * preferences. GetScheme looks there first; only a test without an entry goes through the remote
 * description, and whichever branch decides also stores its result. Init has to run before that,
 * since it links the user and tracking managers and loads the saved entries. The feature switches
 * are separate values set by Init and don't follow the stored schemes.
 */
#include "data/abtest/ABTestManager.h"

#include <memory>
#include <vector>

#include "common/bridges/Pexo.h"
#include "common/utils/Utils.h"
#include "data/abtest/ABTestRecords.h"
#include "data/profile/UserManager.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "framework/json/JsonUtils.h"
#include "framework/scope/ILifeScope.h"
#include "online/track/TrackManager.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

namespace {

struct ABTestState {
  // Held weakly: the game scope may be disposed while the static state lives on.
  std::weak_ptr<UserManager> userManager;
  std::weak_ptr<TrackManager> trackManager;
  sys::Dictionary<std::string, std::string> abTestInfoDic;
  ::Marovia::ABType_Checkin checkin = ::Marovia::ABType_Checkin::A;
  ::Marovia::ABType_Certificate certificate = ::Marovia::ABType_Certificate::A;
  ::Marovia::ABType_MergeUnlock mergeUnlock = ::Marovia::ABType_MergeUnlock::A;
};

ABTestState& State() { return sys::Singleton<ABTestState>::I(); }

// Writes the whole dictionary each time, so it must already hold every entry worth keeping.
void SaveInfo() {
  engine::PlayerPrefs::SetString(ABTestManager::ABTestInfoSaveKey, Vosk::JsonUtils::ToJson(State().abTestInfoDic));
}

void LoadInfo() {
  auto& state = State();
  std::string text = engine::PlayerPrefs::GetString(ABTestManager::ABTestInfoSaveKey, "");
  // With nothing stored yet, the empty dictionary is written at once.
  if (text.empty()) {
    state.abTestInfoDic = {};
    SaveInfo();
    return;
  }
  auto parsed = Vosk::JsonUtils::ToObject<std::shared_ptr<sys::Dictionary<std::string, std::string>>>(text);
  if (parsed) {
    state.abTestInfoDic = std::move(*parsed);
  } else {
    // Unreadable: start empty; the text stays in the preference until the next assignment.
    engine::Debug::LogWarning("[ABTest] stored assignments unreadable, starting empty");
    state.abTestInfoDic = {};
  }
}

const std::string* Stored(const std::string& testName) { return State().abTestInfoDic.Find(testName); }

// Whether the player's first start was made with another version than the running one. Without
// a profile the player counts as new.
bool IsOldUser() {
  auto user = State().userManager.lock();
  return user && user->UserData && user->UserData->OldUser(engine::Application::version());
}

std::string PickOrDefault(const std::vector<std::string>& candidates, const std::string& defaultScheme) {
  if (candidates.empty()) return defaultScheme;
  // The index is used unchecked, which relies on the upper bound being exclusive: three candidates
  // give 0, 1 or 2.
  int32_t index = engine::Random::Range(0, static_cast<int32_t>(candidates.size()));
  return candidates[static_cast<size_t>(index)];
}

}  // namespace

void ABTestManager::Init(Vosk::ILifeScope* lifeScope) {
  auto& state = State();
  state.userManager = lifeScope ? lifeScope->GetShared<UserManager>(false) : nullptr;
  state.trackManager = lifeScope ? lifeScope->GetShared<TrackManager>(false) : nullptr;
  // Loading comes before the assignment below; otherwise GetScheme would miss a stored scheme and
  // choose again.
  LoadInfo();
  auto user = state.userManager.lock();
  // Without a user manager this is false, so the player is assigned like a new one.
  bool earlyPlayer = user && user->FirstVersionLowThan(CurTestFirstVersion);
  if (!earlyPlayer) GetScheme(Name_MergeUnlock, ABTYPE_B);
  // The merge-unlock assignment is stored and reported, but its switch stays A.
  state.checkin = ::Marovia::ABType_Checkin::B;
  state.certificate = ::Marovia::ABType_Certificate::B;
  state.mergeUnlock = ::Marovia::ABType_MergeUnlock::A;
}

std::string ABTestManager::GetScheme(const std::string& testName, const std::string& defaultScheme) {
  // A stored scheme ends the search, so later changes to the remote description don't move the
  // player, and nothing is reported again.
  if (const std::string* stored = Stored(testName)) {
    Utils::LogG("ABTest take ", testName, " ", *stored);
    return *stored;
  }
  std::string online = Brisel::Pexo::Pexo::GetOnlineParam(ABTestOnlineKey);
  Utils::LogG("ABTest OnlineJSON ", online);
  auto model = Vosk::JsonUtils::ToObject<std::shared_ptr<ABTestModel>>(online);
  // Without a readable description the default is stored as well. It then counts as the player's
  // assignment, even if a description for this test arrives later.
  if (!model) {
    TakePartInSchemeLocal(testName, defaultScheme);
    return defaultScheme;
  }
  const ABTestInfo* info = nullptr;
  if (model->abList) {
    for (const auto& entry : *model->abList) {
      if (entry.name == testName) {
        // If a name is listed twice, the first entry counts.
        info = &entry;
        break;
      }
    }
  }
  if (!info) {
    TakePartInSchemeLocal(testName, defaultScheme);
    return defaultScheme;
  }
  const std::string appVersion = engine::Application::version();
  // A player left out by this rule or the version rule below still gets the default stored, but
  // nothing goes to tracking.
  if (info->isOnlyNew && IsOldUser()) {
    AddABTestInfo(testName, defaultScheme);
    return defaultScheme;
  }
  // A result of -1 is taken to mean that the running version is below the entry's minimum.
  if (Utils::CompareVersion(appVersion, info->appVer) == -1) {
    AddABTestInfo(testName, defaultScheme);
    return defaultScheme;
  }
  // A final scheme ends the draw: the candidates are not looked at.
  if (!info->final.empty()) {
    TakePartInScheme(testName, info->final);
    return info->final;
  }
  std::vector<std::string> candidates;
  if (info->schemes) {
    if (info->schemes->scheme) candidates = *info->schemes->scheme;
    const auto& specified = info->schemes->specified;
    if (specified && !specified->empty()) {
      // The version must match a key exactly; with no match, the general list read above remains.
      if (auto it = specified->find(appVersion); it != specified->end()) candidates = it->second;
    }
  } else if (info->data) {
    // This list is read only when schemes is absent; a schemes object without candidates still
    // keeps it out. Repeated values stay in, so A, A, B makes A twice as likely as B.
    for (const auto& map : *info->data) {
      for (const auto& [key, value] : map) {
        if (key == testName) candidates.push_back(value);
      }
    }
  }
  // With no candidates the default is taken, and unlike the exclusions above it is reported as a
  // normal participation.
  std::string scheme = PickOrDefault(candidates, defaultScheme);
  TakePartInScheme(testName, scheme);
  return scheme;
}

std::string ABTestManager::GetABTest(const std::string& name, const std::string& defaultScheme) {
  const std::string* stored = Stored(name);
  return stored ? *stored : defaultScheme;
}

std::string ABTestManager::CurABTestScheme() { return GetABTest(CUR_ABTEST_NAME, ""); }

void ABTestManager::AddABTestInfo(const std::string& testName, const std::string& scheme) {
  auto& dic = State().abTestInfoDic;
  // The first assignment wins. Returning here also spares the preference a needless write.
  if (dic.ContainsKey(testName)) return;
  dic.Add(testName, scheme);
  SaveInfo();
}

void ABTestManager::TakePartInScheme(const std::string& testName, const std::string& scheme) {
  AddABTestInfo(testName, scheme);
  // The label joins test and scheme with an underscore, so test T with scheme B is sent as T_B. If
  // the tracking manager is gone, the assignment is still stored but not reported.
  if (auto track = State().trackManager.lock()) track->SetABTest(testName + "_" + scheme);
  Utils::LogG("[ABTest] SetScheme " + testName + " " + scheme);
}

void ABTestManager::TakePartInSchemeLocal(const std::string& testName, const std::string& scheme) {
  AddABTestInfo(testName, scheme);
  if (auto track = State().trackManager.lock()) track->SetABTestLocal(testName + "_" + scheme);
  Utils::LogG("[ABTest] SetSchemeLocal " + testName + " " + scheme);
}

::Marovia::ABType_Checkin ABTestManager::ABType_Checkin() { return State().checkin; }
::Marovia::ABType_Certificate ABTestManager::ABType_Certificate() { return State().certificate; }
::Marovia::ABType_MergeUnlock ABTestManager::ABType_MergeUnlock() { return State().mergeUnlock; }

}  // namespace Marovia
