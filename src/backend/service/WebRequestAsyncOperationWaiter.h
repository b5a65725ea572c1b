#pragma once
// Sends an engine web request and turns its completion into a task of T. The request must be
// complete (URL, method, headers, body, handlers) before the waiter is made; the waiter sends it at
// once. A failed transfer or an HTTP error status fails the task with NetworkException (status,
// the engine's error text, the answer's body); a result that cannot be read fails it with
// NetworkException (status, the reading error's message, empty body, the reading error inside).
// The task completes even when the waiter itself is dropped: the completion keeps what it needs.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/core/FirebaseExceptions.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskSource.h"
#include "engine/web/WebRequest.h"

namespace FirebaseExt::Service {

template <class T>
class WebRequestAsyncOperationWaiter {
 public:
  using ResultReader = T (*)(engine::WebRequest& request);

  virtual ~WebRequestAsyncOperationWaiter() = default;
  WebRequestAsyncOperationWaiter(const WebRequestAsyncOperationWaiter&) = delete;
  WebRequestAsyncOperationWaiter& operator=(const WebRequestAsyncOperationWaiter&) = delete;

  const std::shared_ptr<engine::WebRequest>& Request() const { return core_->request; }
  engine::Task<T> Task() const { return core_->completion.task(); }
  engine::TaskStatus Status() const { return Task().status(); }
  // The waiter itself can be awaited.
  auto operator co_await() const { return Task().operator co_await(); }

  // Before the request has finished: the task ends cancelled and the request is aborted.
  // Afterwards nothing changes.
  void Cancel() {
    if (asyncOp_->isDone() || core_->request->isDone() || !core_->registered) return;
    core_->registered = false;
    core_->completion.SetCanceled();
    core_->request->Abort();
  }

  // The T made from the finished request (the concrete form's reading).
  T GetResult() { return core_->reader(*core_->request); }

 protected:
  WebRequestAsyncOperationWaiter(std::shared_ptr<engine::WebRequest> request, ResultReader reader)
      : core_(std::make_shared<Core>()) {
    core_->request = std::move(request);
    core_->reader = reader;
    asyncOp_ = core_->request->SendWebRequest();
    std::shared_ptr<Core> core = core_;
    asyncOp_->OnCompleted([core](engine::AsyncOperation&) { CompletedAction(*core); });
  }

 private:
  struct Core {
    std::shared_ptr<engine::WebRequest> request;
    ResultReader reader = nullptr;
    engine::TaskSource<T> completion;
    bool registered = true;
  };

  static void CompletedAction(Core& core) {
    if (!core.registered) return;
    core.registered = false;
    engine::WebRequest& request = *core.request;
    try {
      if (request.result() != engine::WebRequestResult::Success) {
        core.completion.SetException(std::make_exception_ptr(
            NetworkException(request.responseCode(), request.error(), request.text().value_or(""))));
        return;
      }
      core.completion.SetResult(core.reader(request));
    } catch (const std::exception& e) {
      core.completion.SetException(std::make_exception_ptr(
          NetworkException(request.responseCode(), e.what(), std::string(), std::current_exception())));
    }
  }

  std::shared_ptr<Core> core_;
  std::shared_ptr<engine::WebRequestAsyncOperation> asyncOp_;
};

}  // namespace FirebaseExt::Service
