#pragma once
// What the scene skeleton (SkeletonAnimation) and the UI skeleton (SkeletonGraphic) share: the
// skeleton data they show, the Skeleton and AnimationState built from it by Initialize, the
// starting animation and skin, and the time scale. The components call Tick from their Update
// with the frame's time (scaled unless unscaledTime is set).
//
//   sk->SetSkeletonDataAsset(data);
//   sk->Initialize(true);                     // a fresh skeleton and state (listeners dropped)
//   sk->AnimationState()->SetAnimation(0, "idle", true);
//
// Code that takes "a skeleton" of either kind takes a SkeletonPlayer*.
#include <memory>
#include <string>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/SkeletonDataAsset.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
class ComponentFields;
template <class T>
class FieldList;
}

namespace engine::skeleton {

class SkeletonPlayer {
 public:
  // Template fields shared by both components: "skeletonDataAsset" (an address, loaded at once
  // and held until the component goes), "initialSkinName", "startingAnimation", "startingLoop",
  // "timeScale", "unscaledTime", "freeze" (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<SkeletonPlayer>& f);
  SkeletonPlayer();
  virtual ~SkeletonPlayer();

  SkeletonDataAsset* skeletonDataAsset() const { return data_.Get(); }
  // Takes effect at the next Initialize(true) (or the first Initialize).
  void SetSkeletonDataAsset(SkeletonDataAsset* data);
  void SetSkeletonDataAsset(const Ref<SkeletonDataAsset>& data);

  // Null until initialised with data.
  skeleton::AnimationState* AnimationState() const { return state_.get(); }
  skeleton::AnimationState* state() const { return state_.get(); }
  skeleton::Skeleton* Skeleton() const { return skeleton_.get(); }
  // Initialised with data.
  bool valid() const { return state_ != nullptr; }

  // Builds the skeleton and its state from the data, wearing initialSkinName and playing the
  // starting animation on track 0. Does nothing when already valid, unless `overwrite`; a
  // rebuild drops the old state with its listeners and tracks (they raise nothing more).
  void Initialize(bool overwrite = false);
  // Empties every track and puts the skeleton back in its setup pose.
  void ClearState();

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  // A frozen skeleton does not advance.
  bool freeze() const { return freeze_; }
  void SetFreeze(bool freeze) { freeze_ = freeze; }
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  const std::string& initialSkinName() const { return initialSkinName_; }
  void SetInitialSkinName(std::string name) { initialSkinName_ = std::move(name); }
  // The animation played on track 0 at initialisation, and whether it loops.
  const std::string& startingAnimation() const { return startingAnimation_; }
  void SetStartingAnimation(std::string name) { startingAnimation_ = std::move(name); }
  bool startingLoop() const { return startingLoop_; }
  void SetStartingLoop(bool loop) { startingLoop_ = loop; }

  // The name of track 0's current animation ("" when none). Setting a name plays it on track 0
  // (looping as startingLoop says) unless it is already playing there; "" clears track 0.
  std::string AnimationName() const;
  void SetAnimationName(const std::string& name);

  // Wears the skin (logs an error for an unknown one); also used by later initialisations.
  bool SetSkin(const std::string& skinName);
  bool HasAnimation(const std::string& animationName) const;
  // Seconds; 0 when there is no such animation or no data.
  float GetAnimationDuration(const std::string& animationName) const;

  // Advances the state by `delta` x timeScale.
  void Tick(float delta);

 protected:
  // Name used in log lines.
  virtual std::string PlayerName() const = 0;
  void ReleaseHeldData();

 private:
  void HoldAddress(const std::string& address);

  Ref<SkeletonDataAsset> data_;
  std::shared_ptr<skeleton::Skeleton> skeleton_;
  std::shared_ptr<skeleton::AnimationState> state_;
  float timeScale_ = 1.0f;
  bool freeze_ = false;
  bool unscaledTime_ = false;
  std::string initialSkinName_;
  std::string startingAnimation_;
  bool startingLoop_ = false;
  // The load that holds the data when a template named it.
  std::string heldAddress_;
  AsyncOperationHandle<SkeletonDataAsset> held_;
};

}  // namespace engine::skeleton
