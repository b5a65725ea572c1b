// The tester panel's content-pack view against a local download host: each row names its pack
// with its state and source; the check marks for each
// pack whether its archive answers and whether the host's bundle list matches the build's, a
// second press while it runs asks nothing more, a view destroyed mid-check asks nothing more, and
// the check shows only for the sources that download from the host.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/web/WebRequest.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/tester/ModifierSubViews.h"
#include "runtime/core/StaticState.h"
#include "support/BundledTemplate.h"
#include "support/ContentPacks.h"
#include "support/WorldTest.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia {
namespace {

constexpr const char* PackCheckFolder = "/v0/b/marovia/o/packs%2F";

class ContentPackCheckTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    // No pause between presses: the view's own guard is what is tested.
    Utility::GlobalClickedUtils::SetDelay(0);
    http_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      // Matched as sent: the addresses keep their "%2F".
      const std::string path = req.target.substr(0, req.target.find('?'));
      {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back(req.method + " " + path);
      }
      // A held host answers only once released (or the test ends).
      for (int waited = 0; hold && !closing_ && waited < 5000; waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = files_.find(path);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    for (int i = 0; i < 2000 && !http_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(http_.is_running());
    tpl_ = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/ModifierPanel.prefab");
    ASSERT_TRUE(tpl_);
  }
  void TearDown() override {
    DropView();
    sys::StaticState::ResetAll();
    closing_ = true;
    http_.stop();
    thread_.join();
    WorldTest::TearDown();
  }

  // Packs of the build: their bundle lists, and an archive address for those the host serves.
  void UsePacks(RemoteAssetType source, const std::function<void(RemoteAssetPackMgr&)>& before = {}) {
    std::map<std::string, std::string> urls;
    for (const char* pack : {"Remote_Floor2", "Remote_Floor3", "Remote_Port"})
      urls[pack] = "http://127.0.0.1:" + std::to_string(port_) + PackCheckFolder + pack + ".zip?alt=media";
    testsupport::SetContentPacks(source, {{"Remote_Floor2", {"b1", "b2"}}, {"Remote_Floor3", {"c1"}}, {"Remote_Port", {"p1"}}},
                                 false, urls);
    scope_ = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [](vosktest::RootScope& sc) {
      sc.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      sc.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem, Vosk::IFixedUpdate>();
      sc.Register(std::make_shared<RemoteAssetPackMgr>()).As<Vosk::IExecutor, Vosk::IUpdate>();
    });
    if (before) before(*scope_->Get<RemoteAssetPackMgr>(false));
    root_ = tpl_->Instantiate();
    view_ = root_->transform()->Find("assetPackView")->gameObject()->GetComponent<ModifierAssetPackView>();
    ASSERT_NE(view_, nullptr);
    view_->Show(scope_.get());
  }
  void DropView() {
    if (root_) engine::Destroy(root_);
    root_ = nullptr;
    view_ = nullptr;
    engine::Engine::Step(0.02f);
    if (scope_) scope_->Dispose();
    scope_.reset();
  }
  void Serve(const std::string& path, std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[path] = std::move(body);
  }
  std::vector<std::string> Seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }
  int Count(const std::string& request) {
    int n = 0;
    for (const std::string& s : Seen()) n += s == request;
    return n;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::WebRequest::WaitForTransfers();
      engine::Engine::Step(0.02f);
    }
  }
  // Frames while the host holds its answers (waiting for the transfers would wait for the host).
  void HeldFrames(int n) {
    for (int i = 0; i < n; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      engine::Engine::Step(0.02f);
    }
  }
  void SettleCheck() {
    for (int i = 0; i < 400 && view_->IsCheckingUrl(); ++i) Frames(1);
  }
  // The two marks of a pack's row: "-" hidden, "G" green, "R" red.
  std::string Marks(AssetDeliveryType type) const {
    ModifierAssetPackInfoItem* item = view_->Item(type);
    if (!item) return "no row";
    auto mark = [](engine::Image* img) -> std::string {
      if (!img || !img->gameObject()->activeSelf()) return "-";
      return img->color().g > 0.5f ? "G" : img->color().r > 0.5f ? "R" : "?";
    };
    return mark(item->remoteExistsImg.Get()) + mark(item->remoteCorrectImg.Get());
  }
  void PressCheck() { view_->checkBtn->onClick().Invoke(); }

  std::atomic<bool> hold{false};
  ModifierAssetPackView* view_ = nullptr;

 private:
  httplib::Server http_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> closing_{false};
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::vector<std::string> seen_;
  std::unique_ptr<engine::Template> tpl_;
  engine::GameObject* root_ = nullptr;
  std::shared_ptr<vosktest::RootScope> scope_;
};

const std::string PackCheckList = std::string("GET ") + PackCheckFolder + "AssetBundlesData_Android.json";
std::string PackCheckHead(const std::string& pack) { return std::string("HEAD ") + PackCheckFolder + pack + ".zip"; }

TEST_F(ContentPackCheckTest, TheCheckMarksEachPackAndASecondPressAsksNothingMore) {
  UsePacks(RemoteAssetType::FireBase);
  Serve(std::string(PackCheckFolder) + "Remote_Floor2.zip", "zip");
  Serve(std::string(PackCheckFolder) + "Remote_Port.zip", "zip");
  // Floor 3's archive is missing; the port's list differs from the build's.
  Serve(std::string(PackCheckFolder) + "AssetBundlesData_Android.json",
        R"({"Remote_Floor2":["b2","b1"],"Remote_Port":["p2"],"Remote_Floor3":["c1"]})");
  EXPECT_EQ(Marks(AssetDeliveryType::Remote_Floor2), "--") << "no marks before a check";

  hold = true;
  PressCheck();
  HeldFrames(3);
  EXPECT_TRUE(view_->IsCheckingUrl());
  PressCheck();  // ignored while the first runs
  hold = false;
  SettleCheck();
  ASSERT_FALSE(view_->IsCheckingUrl());

  struct Row {
    AssetDeliveryType type;
    const char* marks;
  } const rows[] = {
      {AssetDeliveryType::Remote_Floor2, "GG"},    // served, same bundles in another order
      {AssetDeliveryType::Remote_Port, "GR"},      // served, another list
      {AssetDeliveryType::Remote_Floor3, "RR"},    // its archive is missing
      {AssetDeliveryType::Remote_Floor1, "RR"},    // no address in the build
      {AssetDeliveryType::Remote_LowerHold, "RR"},
  };
  for (const Row& row : rows) EXPECT_EQ(Marks(row.type), row.marks) << static_cast<int>(row.type);
  EXPECT_EQ(Count(PackCheckList), 1) << "one check for two presses";
  EXPECT_EQ(Count(PackCheckHead("Remote_Floor2")), 1);
  EXPECT_EQ(Count(PackCheckHead("Remote_Port")), 1);

  // Pressed again once it has ended, it checks again.
  PressCheck();
  SettleCheck();
  EXPECT_EQ(Count(PackCheckList), 2);
  EXPECT_EQ(Marks(AssetDeliveryType::Remote_Port), "GR");
}

TEST_F(ContentPackCheckTest, AViewDestroyedDuringTheCheckAsksNothingMore) {
  UsePacks(RemoteAssetType::GpAndFireBase);
  Serve(std::string(PackCheckFolder) + "AssetBundlesData_Android.json", R"({"Remote_Floor2":["b1","b2"]})");
  hold = true;
  PressCheck();
  for (int i = 0; i < 200 && Count(PackCheckList) == 0; ++i) HeldFrames(1);
  ASSERT_EQ(Count(PackCheckList), 1) << "the list is asked for first";
  engine::Destroy(view_->gameObject());
  view_ = nullptr;
  HeldFrames(2);
  hold = false;
  Frames(20);
  for (const std::string& s : Seen()) EXPECT_EQ(s.rfind("HEAD", 0), std::string::npos) << s;
}

TEST_F(ContentPackCheckTest, EachRowNamesItsPackWithItsStateAndSource) {
  ASSERT_TRUE(testsupport::PlaceContentPack("Remote_Port", {"p1"}, RemoteAssetType::Gp));
  hold = true;  // floor 3's archive stays on its way
  UsePacks(RemoteAssetType::FireBase, [](RemoteAssetPackMgr& packs) {
    packs.DownloadAsset(AssetDeliveryType::Remote_Floor3, RemoteAssetType::FireBase, false, nullptr, nullptr);
  });
  struct Row {
    AssetDeliveryType type;
    const char *name, *state, *source;
  } const rows[] = {
      {AssetDeliveryType::Remote_Floor1, "一层", "未开始", ""},
      {AssetDeliveryType::Remote_Port, "码头", "已下载", "GP"},
      {AssetDeliveryType::Remote_Activity, "活动", "未开始", ""},
      {AssetDeliveryType::Remote_LowerHold, "底仓", "未开始", ""},
      {AssetDeliveryType::Remote_Floor2, "二层", "未开始", ""},
      {AssetDeliveryType::Remote_Floor3, "三层", "下载中", "FireBase"},
  };
  for (const Row& row : rows) {
    ModifierAssetPackInfoItem* item = view_->Item(row.type);
    ASSERT_NE(item, nullptr) << row.name;
    EXPECT_EQ(item->packNameText->text(), row.name);
    EXPECT_EQ(item->stateText->text(), row.state) << row.name;
    EXPECT_EQ(item->sourceText->text(), row.source) << row.name;
  }
  hold = false;
}

TEST_F(ContentPackCheckTest, TheCheckShowsOnlyForTheSourcesThatDownloadFromTheHost) {
  struct Row {
    RemoteAssetType source;
    bool shown;
  } const rows[] = {{RemoteAssetType::FireBase, true},
                    {RemoteAssetType::GpAndFireBase, true},
                    {RemoteAssetType::Gp, false},
                    {RemoteAssetType::None, false}};
  for (const Row& row : rows) {
    UsePacks(row.source);
    EXPECT_EQ(view_->checkBtn->gameObject()->activeSelf(), row.shown) << static_cast<int>(row.source);
    EXPECT_EQ(view_->fileExistsText->activeSelf(), row.shown) << static_cast<int>(row.source);
    EXPECT_EQ(view_->fileCorrectText->activeSelf(), row.shown) << static_cast<int>(row.source);
    DropView();
  }
}

}  // namespace
}  // namespace Marovia
