#pragma once
// One skeleton data set a component keeps at hand to put on a skeleton later (a panel that
// shows one of several characters): loaded at once from its address, held until the hold is
// reset or goes. A template names it by address:
//
//   "santaClausSkData": "MaroviaCore/Spine/Christmas/SantaClaus.asset"
//   santaClausSkData.Load(f.GetString("santaClausSkData"));   // in ReadFields
//   sk->SetSkeletonDataAsset(santaClausSkData.Get()); sk->Initialize(true);
#include <string>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Ref.h"

namespace engine::skeleton {

class SkeletonDataHold {
 public:
  SkeletonDataHold() = default;
  SkeletonDataHold(const SkeletonDataHold&) = delete;
  SkeletonDataHold& operator=(const SkeletonDataHold&) = delete;
  ~SkeletonDataHold() { Reset(); }

  // An empty address holds nothing; an address the store cannot load logs (the store does) and
  // holds nothing. A new load gives back what was held before.
  bool Load(const std::string& address);
  void Reset();

  // Null when nothing is held.
  SkeletonDataAsset* Get() const { return data_.Get(); }
  const std::string& address() const { return address_; }

 private:
  Ref<SkeletonDataAsset> data_;
  std::string address_;
  AsyncOperationHandle<SkeletonDataAsset> handle_;
};

}  // namespace engine::skeleton
