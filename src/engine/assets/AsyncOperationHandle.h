#pragma once
// Handle on one operation of the asset store (a load, a label load, an instantiation, the
// catalogue start). Handles are values: copies refer to the same operation. An operation is
// valid from its start until it is released (Addressables::Release); releasing gives back what
// it loaded, and handles of it read IsValid() false afterwards.
//
//   auto h = Addressables::LoadAssetAsync<SpriteAtlas>("Atlas/Icons.spriteatlas");
//   h.Completed([](AsyncOperationHandle<SpriteAtlas> done) { ... done.Result() ... });
//   Ref<SpriteAtlas> atlas = co_await h;        // inside a Task or a Routine
//   Ref<SpriteAtlas> now = h.WaitForCompletion();  // completes at once
//
// Asynchronous operations complete on a later frame (their progress rises once per frame before
// that) and never throw to the caller: a failure completes with Status() Failed, an empty
// result and an error in the log. Result() is Ref<T> for an asset type T (null until succeeded
// and after release), std::shared_ptr<Sprite> for a sprite, and the value itself for other
// result types (lists, sizes, locations).
// Main thread only.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskSource.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

template <class R>
class AsyncOperationHandle;

namespace detail {

template <class R>
struct HandleResult {
  using type = std::conditional_t<std::is_base_of_v<Object, R>, Ref<R>, R>;
};
template <>
struct HandleResult<Sprite> {
  using type = std::shared_ptr<Sprite>;
};

// What every operation shares, whatever its result type. Owned by the store while it runs or is
// valid, and by the handles.
class AssetOperation : public std::enable_shared_from_this<AssetOperation> {
 public:
  virtual ~AssetOperation() = default;

  uint64_t id = 0;
  std::string key;          // address, label or "catalog"
  AsyncOperationStatus status = AsyncOperationStatus::None;
  bool done = false;
  bool released = false;    // given back: the handle is no longer valid
  bool isInstance = false;  // made by InstantiateAsync
  int32_t startFrame = -1;  // frame the operation started in (it advances from the next one)
  int32_t refCount = 1;     // releases needed before the operation gives back what it holds
  int32_t totalFrames = 1;  // frames until an asynchronous operation completes
  int32_t framesRun = 0;
  std::string error;

  // Carries out the work (reads the files, instantiates); sets status, result and error.
  std::function<void(AssetOperation&)> work;
  // Gives back what the work took (asset references, instances).
  std::function<void()> giveBack;

  float PercentComplete() const;
  // Runs the work now (if not done yet) and then the completion callbacks.
  void Complete();
  // Releases one reference; at zero the operation gives back what it holds.
  void ReleaseOne();
  // The asset (or instance) the operation produced; null for other results.
  virtual Object* ResultObject() const = 0;

 protected:
  // Typed completion: the task source and the callbacks; `canceled` when released unfinished.
  virtual void Notify(bool canceled) = 0;
  virtual void DropResult() = 0;
};

template <class R>
class TypedOperation : public AssetOperation {
 public:
  using ResultType = typename HandleResult<R>::type;
  ResultType result{};
  std::vector<std::function<void(AsyncOperationHandle<R>)>> callbacks;
  std::unique_ptr<TaskSource<ResultType>> source;

  Task<ResultType> GetTask() {
    if (!source) {
      source = std::make_unique<TaskSource<ResultType>>();
      if (done) source->SetResult(result);
      else if (released) source->SetCanceled();
    }
    return source->task();
  }

 protected:
  void Notify(bool canceled) override;
  void DropResult() override { result = ResultType{}; }

 public:
  Object* ResultObject() const override {
    if constexpr (std::is_base_of_v<Object, R>) {
      return result.Get();
    } else {
      return nullptr;
    }
  }
};

// Releases one reference of an operation (see Addressables::Release).
void ReleaseOperation(AssetOperation* op);
void LogHandleMisuse(const char* what);

}  // namespace detail

template <class R>
class AsyncOperationHandle {
 public:
  using ResultType = typename detail::HandleResult<R>::type;

  AsyncOperationHandle() = default;
  explicit AsyncOperationHandle(std::shared_ptr<detail::TypedOperation<R>> op) : op_(std::move(op)) {}

  // The operation exists and has not been released.
  bool IsValid() const { return op_ && !op_->released; }
  bool IsDone() const { return op_ && op_->done; }
  // 0 to 1; 1 once done.
  float PercentComplete() const { return op_ ? op_->PercentComplete() : 0.0f; }
  AsyncOperationStatus Status() const { return op_ && !op_->released ? op_->status : AsyncOperationStatus::None; }
  // Why it failed (empty otherwise).
  std::string OperationException() const { return op_ ? op_->error : std::string(); }
  // The key the operation was started with.
  std::string DebugName() const { return op_ ? op_->key : std::string(); }

  // The result once succeeded; empty before, on failure and after release.
  ResultType Result() const { return op_ && op_->done && !op_->released ? op_->result : ResultType{}; }

  // Completes at once (on the main thread) and gives the result.
  ResultType WaitForCompletion() const {
    if (!IsValid()) {
      detail::LogHandleMisuse("WaitForCompletion");
      return {};
    }
    op_->Complete();
    return Result();
  }

  // Runs `callback` when the operation completes; at once when it has already. Callbacks of an
  // operation released before it completed never run.
  void Completed(std::function<void(AsyncOperationHandle)> callback) const {
    if (!op_ || !callback) return;
    if (op_->done) {
      if (!op_->released) callback(*this);
      return;
    }
    if (!op_->released) op_->callbacks.push_back(std::move(callback));
  }

  // The result as a task: succeeds with the result when the operation completes (a failure gives
  // the empty result, never an exception); cancelled when the operation is released unfinished.
  Task<ResultType> ToTask() const {
    if (!op_) return Task<ResultType>::FromResult({});
    return op_->GetTask();
  }
  auto operator co_await() const { return ToTask().operator co_await(); }

  // Operations are equal when they are the same operation.
  friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) { return a.op_ == b.op_; }

  const std::shared_ptr<detail::TypedOperation<R>>& operation() const { return op_; }

 private:
  std::shared_ptr<detail::TypedOperation<R>> op_;
};

namespace detail {

template <class R>
void TypedOperation<R>::Notify(bool canceled) {
  if (canceled) {
    callbacks.clear();
    if (source) source->SetCanceled();
    return;
  }
  auto self = std::static_pointer_cast<TypedOperation<R>>(shared_from_this());
  auto list = std::move(callbacks);
  callbacks.clear();
  for (auto& cb : list) {
    if (released) break;  // a callback released the operation: the rest see nothing
    try {
      cb(AsyncOperationHandle<R>(self));
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException("unknown", "exception in an asset completion callback");
    }
  }
  if (source) source->SetResult(released ? ResultType{} : result);
}

}  // namespace detail

}  // namespace engine
