#pragma once
// One load of the asset store whatever its result type: the loader's runners measure it and the
// asset sets give it back.
#include <functional>
#include <memory>

#include "engine/assets/Addressables.h"

namespace Vosk {

class LoadHandle {
 public:
  LoadHandle() = default;
  template <class R>
  explicit LoadHandle(engine::AsyncOperationHandle<R> handle)
      : impl_(std::make_shared<Typed<R>>(std::move(handle))) {}

  bool IsDone() const { return impl_ && impl_->IsDone(); }
  float PercentComplete() const { return impl_ ? impl_->PercentComplete() : 0.0f; }
  bool IsValid() const { return impl_ && impl_->IsValid(); }
  // Gives the load back to the store (nothing when it is no longer valid).
  void Release() const {
    if (IsValid()) impl_->Release();
  }
  explicit operator bool() const { return static_cast<bool>(impl_); }

 private:
  struct Impl {
    virtual ~Impl() = default;
    virtual bool IsDone() const = 0;
    virtual float PercentComplete() const = 0;
    virtual bool IsValid() const = 0;
    virtual void Release() const = 0;
  };
  template <class R>
  struct Typed : Impl {
    explicit Typed(engine::AsyncOperationHandle<R> h) : handle(std::move(h)) {}
    bool IsDone() const override { return handle.IsDone(); }
    float PercentComplete() const override { return handle.PercentComplete(); }
    bool IsValid() const override { return handle.IsValid(); }
    void Release() const override { engine::Addressables::Release(handle); }
    engine::AsyncOperationHandle<R> handle;
  };
  std::shared_ptr<Impl> impl_;
};

// A queued load: run by the loader's runner, it starts the load and returns its handle.
using LoadTask = std::function<LoadHandle()>;

}  // namespace Vosk
