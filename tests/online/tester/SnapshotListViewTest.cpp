// The tester panel's snapshot list on a local server that plays the repository contents API:
// the two lists never share an entry, locking moves an entry across, a download restores the
// whole save through the cloud save, a delete fetches the index again, and a refused request
// leaves the list as it was.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/web/WebRequest.h"
#include "online/cloudsave/CloudHttpsServer.h"
#include "online/cloudsave/CloudSaveTestScope.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/tester/ModifierAllSavedView.h"
#include "runtime/json/JsonConvert.h"
#include "support/BundledTemplate.h"

namespace cloudtest {
namespace {

// Repository files by path, Base64 bodies and a sha per write.
class TesterSnapshotRepo {
 public:
  // Handle cuts this off by length without comparing it, so request paths must begin with it. What
  // remains, such as "Saved/b.json", is the same key that Put and Has use.
  static constexpr const char* Prefix = "/api/v5/repos/team/saves/contents/";
  void Handle(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string path = req.path.substr(std::string(Prefix).size());
    // Refusal comes before the body is read or a file touched, so a refused write changes nothing.
    // Just the method is compared, and an empty refuse lets everything through.
    if (!refuse.empty() && req.method == refuse) {
      res.status = 422;
      res.set_content(R"({"messages":["refused"]})", "application/json");
      return;
    }
    const sys::Json body = req.body.empty() ? sys::Json::object() : sys::Json::parse(req.body);
    auto it = files_.find(path);
    if (req.method == "GET") {
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(sys::Json({{"content", it->second.first}, {"sha", it->second.second}}).dump(), "application/json");
    } else if (req.method == "POST" || req.method == "PUT") {
      // The content is kept as it arrives, already in Base64, so a later GET can return it
      // unchanged. The counter moves on with each write and is not wound back by a delete, so a
      // rewritten file never gets an earlier sha again.
      files_[path] = {body.value("content", ""), "sha" + std::to_string(++shas_)};
      res.status = req.method == "POST" ? 201 : 200;
    } else if (req.method == "DELETE") {
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      files_.erase(it);
      res.status = 200;
    }
  }
  // Seeds a file directly, without passing through refuse. It encodes the plain text itself, so
  // seeded and uploaded files have the same stored form.
  void Put(const std::string& path, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_[path] = {Marovia::Utils::StringToBase64(text), "sha" + std::to_string(++shas_)};
  }
  bool Has(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return files_.count(path) != 0;
  }
  std::string refuse;

 private:
  std::map<std::string, std::pair<std::string, std::string>> files_;
  int shas_ = 0;
  std::mutex mutex_;
};

// Joins the real list view to the in-memory repository through a local HTTPS server. A test calls
// a view method, lets Settle run the resulting requests to their end, then compares the visible
// rows or the repository's files. The repository is a member declared before the server, so it
// outlives the server whose handler refers to it.
class SnapshotListViewTest : public CloudSaveTest {
 protected:
  void SetUp() override {
    CloudSaveTest::SetUp();
    server = std::make_unique<CloudHttpsServer>(TempDir());
    server->UseForRepository();
    server->SetHandler([this](const httplib::Request& req, httplib::Response& res) { repo.Handle(req, res); });
    Boot();
    // The levels are chosen so that level order differs from name order: among the unlocked
    // entries b (1) comes before a (3), and among locked ones c (2) will come before a once a is
    // locked.
    repo.Put("FileNames.json",
             R"({"a":{"Name":"a","Lv":3,"IsLocked":false},"b":{"Name":"b","Lv":1,"IsLocked":false},)"
             R"("c":{"Name":"c","Lv":2,"IsLocked":true}})");
    // The booted save's own data serves as the download, so restoring it has a complete save to
    // work on. The file for b can be an empty object because the tests only delete it.
    repo.Put("Saved/c.json", Cloud().GetInternalDataJson());
    repo.Put("Saved/b.json", "{}");
    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/ModifierPanel.prefab");
    ASSERT_TRUE(tpl);
    root = tpl->Instantiate();
    engine::GameObject* viewObject = root->transform()->Find("allSavedView")->gameObject();
    view = viewObject->GetComponent<Marovia::ModifierAllSavedView>();
    ASSERT_NE(view, nullptr);
  }
  // The view goes first, with one step for the engine to process its removal, then the scope, and
  // the server last, so it is still there while its users shut down. The check on root matters
  // when SetUp stopped early, since TearDown runs even then.
  void TearDown() override {
    if (root) engine::Destroy(root);
    engine::Engine::Step(0.02f);
    Shutdown();
    server.reset();
    CloudSaveTest::TearDown();
  }
  // Alternates between waiting for transfers and stepping the engine, because an operation may
  // chain several requests. It gives up silently after 400 rounds, leaving the caller's
  // expectations to fail. The extra step also runs when nothing was pending.
  void Settle() {
    for (int i = 0; i < 400 && view->IsRequseting; ++i) {
      engine::WebRequest::WaitForTransfers();
      engine::Engine::Step(0.02f);
    }
    engine::Engine::Step(0.02f);
  }
  // The names of the rows shown, in order.
  std::vector<std::string> Rows() const {
    // Hidden items are skipped, so the result is what a user would see and not every item the view
    // holds.
    std::vector<std::string> names;
    for (const auto& item : view->Items())
      if (item && item->gameObject()->activeSelf()) names.push_back(item->fileNameText->text());
    return names;
  }
  // Unlike Rows, this also searches hidden items. It gives null for an unknown name.
  std::shared_ptr<Marovia::InternalGameSavingFileInfo> Entry(const std::string& name) const {
    for (const auto& item : view->Items())
      if (item && item->Entry() && item->Entry()->Name == name) return item->Entry();
    return nullptr;
  }

  TesterSnapshotRepo repo;
  std::unique_ptr<CloudHttpsServer> server;
  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
  Marovia::ModifierAllSavedView* view = nullptr;
};

TEST_F(SnapshotListViewTest, TheTwoListsShareNoEntryAndLockingMovesOne) {
  view->Show(scope.get());
  Settle();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b", "a"})) << "unlocked, ascending level";
  // Changing the toggle needs no Settle: the other list is expected at once, from entries already
  // fetched.
  view->lockToggle->SetIsOn(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"c"}));
  view->unlockToggle->SetIsOn(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b", "a"})) << "each entry once after switching back";

  // Locking does need Settle, as the entry moves only after the repository has answered.
  view->OnLockFileItem(Entry("a"));
  Settle();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b"}));
  view->lockToggle->SetIsOn(true);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"c", "a"}));
}

TEST_F(SnapshotListViewTest, ADownloadRestoresTheSaveAndADeleteFetchesTheIndexAgain) {
  view->Show(scope.get());
  Settle();
  view->lockToggle->SetIsOn(true);
  // This only opens the confirmation view; the request waits for the confirm button. Download and
  // delete share that button, so the title is checked to show which operation is pending.
  view->OnDownloadFileItem(Entry("c"));
  EXPECT_TRUE(view->savedOperationView->activeSelf());
  EXPECT_EQ(view->savedOperationTitleText->text(), "同步存档");
  view->OnSavedOperationConfirmBtnClick();
  Settle();
  EXPECT_FALSE(view->savedOperationView->activeSelf());
  EXPECT_TRUE(Cloud().InLogout) << "the downloaded map was applied";
  EXPECT_EQ(scope->Get<Marovia::InternalGameSavingManager>(false)->CurSavedFileName(), "c");

  // Back to the unlocked list, where b is. After the delete only a may remain in it; c is locked
  // and stays out.
  view->unlockToggle->SetIsOn(true);
  view->OnDeleteFileItem(Entry("b"));
  EXPECT_EQ(view->savedOperationTitleText->text(), "删除存档");
  view->OnSavedOperationConfirmBtnClick();
  Settle();
  EXPECT_FALSE(repo.Has("Saved/b.json"));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a"}));
}

TEST_F(SnapshotListViewTest, ARefusedLockLeavesTheListAsItWas) {
  view->Show(scope.get());
  Settle();
  // Locking writes with PUT, so this makes the repository answer 422 to it while the index can
  // still be read.
  repo.refuse = "PUT";
  view->OnLockFileItem(Entry("a"));
  Settle();
  // Both the rows and the entry's own flag are checked, since a flag left set would move the entry
  // at the next switch of lists.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b", "a"}));
  EXPECT_FALSE(Entry("a")->IsLocked) << "the flag is restored";
}

}  // namespace
}  // namespace cloudtest
