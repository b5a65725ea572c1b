/*
 * Runs the in-app review flow against a simulated store. Review information is fetched by a
 * request, kept, and used up by one launch; when a step fails, the flow can open the store page
 * instead. The coroutines run on a host object and advance only as frames are stepped, so each
 * test starts one, steps enough frames and then reads the simulator's counters and the opened
 * addresses. The last test covers waiting on an engine operation as a task.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/routine/AsyncOperation.h"
#include "platform/sim/ReviewSim.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

using platform::ReviewSim;

// Exists only to have a component that can run coroutines.
class Host : public engine::MonoBehaviour {};

class UtilsReviewTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    host = engine::GameObject::Create("host")->AddComponent<Host>();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(1.0f / 30.0f);
  }
  // The address the fallback is expected to open, built from the application's own identifier.
  static std::string StorePage() { return "market://details?id=" + engine::Application::identifier(); }
  Host* host = nullptr;
};

TEST_F(UtilsReviewTest, LaunchWithoutKeptInformationAsksFirstThenShowsTheCard) {
  auto running = host->StartCoroutine(Utils::LaunchReview(host));
  // Enough frames for both the request and the launch after it.
  Frames(6);
  EXPECT_FALSE(running.IsRunning());
  EXPECT_EQ(ReviewSim::RequestCount(), 1);
  EXPECT_EQ(ReviewSim::CardsShown(), 1);
  EXPECT_FALSE(Utils::HasReviewInfo());  // used once
  EXPECT_TRUE(engine::Application::OpenedURLs().empty());

  // The next launch asks again.
  host->StartCoroutine(Utils::LaunchReview(host));
  Frames(6);
  EXPECT_EQ(ReviewSim::RequestCount(), 2);
  EXPECT_EQ(ReviewSim::CardsShown(), 2);
}

TEST_F(UtilsReviewTest, KeptInformationIsLaunchedWithoutAskingAgain) {
  // Without force, the request only stores its result for a later launch.
  host->StartCoroutine(Utils::InitReview(false));
  Frames(3);
  EXPECT_TRUE(Utils::HasReviewInfo());
  ReviewSim::SetLaunchError("launch failed");
  host->StartCoroutine(Utils::LaunchReview(host));
  Frames(3);
  // Still the one request from the preparation, so the launch used what was kept.
  EXPECT_EQ(ReviewSim::RequestCount(), 1);
  // Used up even though the launch failed, so another attempt would have to ask afresh.
  EXPECT_FALSE(Utils::HasReviewInfo());
  EXPECT_EQ(engine::Application::OpenedURLs(), std::vector<std::string>{StorePage()});
}

TEST_F(UtilsReviewTest, AFailedRequestOpensTheStorePageOnlyWhenForced) {
  ReviewSim::SetRequestError("store unavailable");
  host->StartCoroutine(Utils::InitReview(false));
  Frames(3);
  EXPECT_FALSE(Utils::HasReviewInfo());
  // Unforced, a failed request stays quiet.
  EXPECT_TRUE(engine::Application::OpenedURLs().empty());

  // Launching asks with force: the failed request opens the page, and the launch that follows
  // without information fails and opens it again.
  host->StartCoroutine(Utils::LaunchReview(host));
  Frames(6);
  EXPECT_EQ(ReviewSim::CardsShown(), 0);
  EXPECT_EQ(engine::Application::OpenedURLs(), (std::vector<std::string>{StorePage(), StorePage()}));
}

TEST_F(UtilsReviewTest, AwaiterCompletesWithTheOperation) {
  auto op = std::make_shared<engine::AsyncOperation>();
  engine::Task<std::any> task = Utils::GetAwaiter(*op);
  Frames(2);
  EXPECT_FALSE(task.IsCompleted());
  // No frame is stepped before the next check, so the task must complete within this call.
  op->Complete();
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_FALSE(task.Result().has_value());  // null

  // An operation already done completes at once.
  EXPECT_TRUE(Utils::GetAwaiter(*op).IsCompletedSuccessfully());

  // An operation dropped before it completes cancels the wait rather than leaving it hanging.
  auto dropped = std::make_shared<engine::AsyncOperation>();
  engine::Task<std::any> orphan = Utils::GetAwaiter(*dropped);
  // Drops the only owner, which destroys the operation with the wait still pending.
  dropped.reset();
  EXPECT_TRUE(orphan.IsCanceled());
}

}  // namespace
}  // namespace Marovia
