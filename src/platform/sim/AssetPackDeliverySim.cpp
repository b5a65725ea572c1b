/*
 * Simulates asset-pack downloads frame by frame, copying a finished pack from the store folder to
 * the delivery folder. A download adds a transfer to the shared state and makes sure a tick is
 * scheduled. Each tick advances the transfers, collects their statuses, schedules the next tick
 * while transfers remain, and then runs the callbacks. The script decides pace, waiting and
 * outcome, and in manual mode the test's own calls do.
 */
#include "platform/sim/AssetPackDeliverySim.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FileTree.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/core/StaticState.h"

namespace platform {

namespace {

// One running download. The script sets failing or canceling at the start for an end halfway,
// while cancelled is the game's own request and ends the transfer at the next tick. The manual
// values wait here until a tick in manual mode takes them.
struct Transfer {
  AssetPackDelivery::StatusCallback callback;
  float progress = 0.0f;
  bool failing = false;
  bool canceling = false;
  bool cancelled = false;
  bool wifiAsked = false;
  uint64_t total = 0;
  std::optional<float> manualProgress;
  std::optional<bool> manualEnd;
  uint64_t generation = 0;
};

struct DeliveryState {
  AssetPackDelivery::Script script;
  std::map<std::string, Transfer> transfers;
  bool ticking = false;
  bool mobileAllowed = false;
  int32_t started = 0;
  int32_t questions = 0;
  int32_t removed = 0;
  uint64_t generation = 0;
};

DeliveryState& S() { return sys::Singleton<DeliveryState>::I(); }

// Sums the file sizes in the pack's store folder. The scripted size is used when the folder is
// missing or its files add up to zero, so a stored pack reports its real size.
uint64_t StoreBytes(const std::string& name, uint64_t fallback) {
  const std::string folder = engine::FileSystem::Combine(AssetPackDelivery::StoreFolder(), name);
  if (!engine::FileSystem::DirectoryExists(folder)) return fallback;
  uint64_t total = 0;
  for (const std::string& f : engine::FileSystem::ListFiles(folder, true)) {
    const int64_t size = engine::FileSystem::FileSize(f);
    if (size > 0) total += static_cast<uint64_t>(size);
  }
  return total > 0 ? total : fallback;
}

// Clears the earlier delivery first, so files of an old pack do not mix with the new ones. A pack
// without a store folder still gets a delivery folder, with one text file holding its name.
bool Deliver(const std::string& name) {
  const std::string to = engine::FileSystem::Combine(AssetPackDelivery::DeliveryFolder(), name);
  engine::FileSystem::DeleteDirectory(to);
  const std::string from = engine::FileSystem::Combine(AssetPackDelivery::StoreFolder(), name);
  if (engine::FileSystem::DirectoryExists(from)) return engine::CopyDirectory(from, to);
  return engine::FileSystem::CreateDirectory(to) &&
         engine::FileSystem::WriteAllText(engine::FileSystem::Combine(to, "pack.txt"), name);
}

void Tick();

// Keeps at most one tick pending. Without the flag, two downloads started in one frame would
// schedule two ticks and advance at double speed.
void EnsureTicking() {
  DeliveryState& s = S();
  if (s.ticking || s.transfers.empty()) return;
  s.ticking = true;
  SimRuntime::I().Schedule(Delivery::Frames(1), [] { Tick(); });
}

// One frame of every running transfer; each reports one status.
void Tick() {
  DeliveryState& s = S();
  s.ticking = false;
  std::vector<std::pair<AssetPackDelivery::StatusCallback, AssetPackDownloadState>> reports;
  const float dt = engine::Time::unscaledDeltaTime();
  for (auto it = s.transfers.begin(); it != s.transfers.end();) {
    Transfer& t = it->second;
    AssetPackDownloadState st{it->first, AssetPackStatus::Downloading, 0, t.total};
    bool ended = false;
    if (t.cancelled) {
      st.status = AssetPackStatus::Canceled;
      ended = true;
    } else if (s.script.pending) {
      st.status = AssetPackStatus::Pending;
    } else if (s.script.waitForWifi && !s.mobileAllowed) {
      // The wait for Wi-Fi is reported once. Later ticks skip the transfer silently but keep it in
      // the map, so it goes on once mobile data is allowed.
      if (t.wifiAsked) {
        ++it;
        continue;
      }
      t.wifiAsked = true;
      st.status = AssetPackStatus::WaitingForWifi;
    } else {
      std::optional<bool> end;
      if (s.script.manual) {
        // The exchange empties the stored value, so each manual step or end is used by one tick.
        if (t.manualProgress) t.progress = std::clamp(*std::exchange(t.manualProgress, std::nullopt), 0.0f, 1.0f);
        end = std::exchange(t.manualEnd, std::nullopt);
      } else {
        // With seconds = 2 and a frame of 0.1 s the step is 0.05, about twenty ticks in all. Zero
        // or negative seconds finish in one tick, which also avoids dividing by zero.
        const double step = s.script.seconds <= 0.0 ? 1.0 : dt / s.script.seconds;
        t.progress = std::min(1.0f, t.progress + static_cast<float>(step));
        // The halfway end is tested before completion, so a transfer scripted to fail still fails
        // when a single step takes it straight to 1.0.
        if ((t.failing || t.canceling) && t.progress >= 0.5f) end = false;
        else if (t.progress >= 1.0f) end = true;
      }
      st.bytesDownloaded = static_cast<uint64_t>(static_cast<double>(t.total) * t.progress);
      if (end) {
        ended = true;
        if (!*end) {
          st.status = t.canceling ? AssetPackStatus::Canceled : AssetPackStatus::Failed;
        } else {
          // A manual completion may come at any progress, so the byte count is raised to the total
          // here.
          st.bytesDownloaded = t.total;
          const bool delivered = !s.script.deliverFolder || Deliver(it->first);
          st.status = delivered ? AssetPackStatus::Completed : AssetPackStatus::Failed;
        }
      }
    }
    reports.emplace_back(t.callback, st);
    it = ended ? s.transfers.erase(it) : std::next(it);
  }
  // Runs before the callbacks, after the map has been walked. A callback may therefore start a
  // download, even of the same pack, without upsetting the loop or scheduling a second tick.
  EnsureTicking();
  for (auto& [cb, st] : reports)
    if (cb) cb(st);
}

}  // namespace

std::string AssetPackDelivery::StoreFolder() {
  return engine::FileSystem::Combine(engine::Application::streamingAssetsPath(), "assetpacks");
}

std::string AssetPackDelivery::DeliveryFolder() {
  return engine::FileSystem::Combine(engine::Application::persistentDataPath(), "AssetPackDelivery");
}

void AssetPackDelivery::DownloadAssetPackAsync(const std::string& name, StatusCallback callback) {
  DeliveryState& s = S();
  Transfer t;
  t.callback = std::move(callback);
  t.total = StoreBytes(name, s.script.totalBytes);
  t.generation = ++s.generation;
  // Failures are used up before cancellations: with both counters at 1, the first download fails
  // and the second is cancelled.
  if (s.script.failNext > 0) {
    --s.script.failNext;
    t.failing = true;
  } else if (s.script.cancelNext > 0) {
    --s.script.cancelNext;
    t.canceling = true;
  }
  // A download under a name already running replaces that transfer: progress starts again from
  // zero and the earlier callback hears nothing more.
  s.transfers[name] = std::move(t);
  ++s.started;
  EnsureTicking();
}

void AssetPackDelivery::RequestToUseMobileDataAsync(std::function<void(bool)> callback) {
  DeliveryState& s = S();
  ++s.questions;
  // The answer is fixed when the question is asked, but takes effect a frame later. A refusal does
  // not withdraw a permission given earlier.
  const bool allowed = s.script.allowMobileData;
  SimRuntime::I().Schedule(Delivery::Frames(1), [allowed, cb = std::move(callback)] {
    if (allowed) S().mobileAllowed = true;
    if (cb) cb(allowed);
  });
}

void AssetPackDelivery::CancelAssetPackDownload(const std::string& name) {
  auto it = S().transfers.find(name);
  if (it != S().transfers.end()) it->second.cancelled = true;
}

std::optional<std::string> AssetPackDelivery::GetAssetPackPath(const std::string& name) {
  const std::string folder = engine::FileSystem::Combine(DeliveryFolder(), name);
  if (!engine::FileSystem::DirectoryExists(folder)) return std::nullopt;
  return folder;
}

void AssetPackDelivery::RemoveAssetPack(const std::string& name) {
  // Counts requests, including those for a pack that was not delivered.
  ++S().removed;
  engine::FileSystem::DeleteDirectory(engine::FileSystem::Combine(DeliveryFolder(), name));
}

AssetPackDelivery::Script& AssetPackDelivery::script() { return S().script; }

void AssetPackDelivery::SetProgress(float progress) {
  // Reaches the transfers running now; one started later does not get the value.
  for (auto& [name, t] : S().transfers) t.manualProgress = progress;
}
void AssetPackDelivery::Complete() {
  for (auto& [name, t] : S().transfers) t.manualEnd = true;
}
void AssetPackDelivery::Fail() {
  for (auto& [name, t] : S().transfers) t.manualEnd = false;
}
int32_t AssetPackDelivery::Started() { return S().started; }
int32_t AssetPackDelivery::MobileDataQuestions() { return S().questions; }
int32_t AssetPackDelivery::Removed() { return S().removed; }

std::vector<std::string> AssetPackDelivery::Running() {
  std::vector<std::string> names;
  for (const auto& [name, t] : S().transfers) names.push_back(name);
  return names;
}

}  // namespace platform
