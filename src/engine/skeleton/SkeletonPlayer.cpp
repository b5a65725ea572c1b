/*
 * Builds a skeleton and its animation state from one data asset and advances them through Tick.
 * The data comes from code through SetSkeletonDataAsset, or from a template address through
 * HoldAddress, which also keeps a load handle to give back. New data does not touch a running
 * skeleton until Initialize(true) rebuilds it.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"

namespace engine::skeleton {

SkeletonPlayer::SkeletonPlayer() = default;
SkeletonPlayer::~SkeletonPlayer() {
  // A component's OnDestroy may already have done both steps; the release then finds an invalid
  // handle and skips it.
  if (state_) state_->Abandon();
  ReleaseHeldData();
}

void SkeletonPlayer::SetSkeletonDataAsset(SkeletonDataAsset* data) { SetSkeletonDataAsset(Ref<SkeletonDataAsset>(data)); }

void SkeletonPlayer::SetSkeletonDataAsset(const Ref<SkeletonDataAsset>& data) {
  // Data set by code replaces what a template named; the template's hold is given back.
  if (held_.IsValid() && data.Get() != held_.Result().Get()) ReleaseHeldData();
  data_ = data;
}

void SkeletonPlayer::Initialize(bool overwrite) {
  if (valid() && !overwrite) return;
  // Abandoned before the pointer is dropped, because a Tick in progress may still hold this state
  // through its own shared pointer.
  if (state_) state_->Abandon();
  state_.reset();
  skeleton_.reset();
  // Without data the player ends up invalid, even if it was valid before an overwrite.
  if (!data_) return;
  skeleton_ = std::make_shared<skeleton::Skeleton>(data_);
  if (!initialSkinName_.empty() && initialSkinName_ != skeleton_->Skin()) skeleton_->SetSkin(initialSkinName_);
  state_ = std::make_shared<skeleton::AnimationState>(data_, PlayerName());
  if (!startingAnimation_.empty()) state_->SetAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonPlayer::ClearState() {
  if (state_) state_->ClearTracks();
  if (skeleton_) skeleton_->SetToSetupPose();
}

std::string SkeletonPlayer::AnimationName() const {
  if (!state_) return {};
  auto current = state_->GetCurrent(0);
  return current ? current->Animation().Name : std::string();
}

void SkeletonPlayer::SetAnimationName(const std::string& name) {
  if (!state_) {
    Debug::LogError("AnimationName: the skeleton '" + PlayerName() + "' is not initialised (animation '" + name + "')");
    return;
  }
  auto current = state_->GetCurrent(0);
  if (name.empty()) {
    state_->ClearTrack(0);
    return;
  }
  // Compared by name alone, so setting the current name again neither restarts the animation nor
  // applies a changed startingLoop_.
  if (current && current->Animation().Name == name) return;
  state_->SetAnimation(0, name, startingLoop_);
}

bool SkeletonPlayer::SetSkin(const std::string& skinName) {
  // Before initialisation the name is only stored, unchecked, so true does not mean that the skin
  // exists. Afterwards an unknown skin leaves initialSkinName_ as it was.
  if (!skeleton_) {
    initialSkinName_ = skinName;
    return true;
  }
  if (!skeleton_->SetSkin(skinName)) return false;
  initialSkinName_ = skinName;
  skeleton_->SetSlotsToSetupPose();
  return true;
}

// Asks the data set now, which can differ from what the running state was built from until the
// next rebuild.
bool SkeletonPlayer::HasAnimation(const std::string& animationName) const {
  SkeletonDataAsset* d = data_.Get();
  return d && d->HasAnimation(animationName);
}

float SkeletonPlayer::GetAnimationDuration(const std::string& animationName) const {
  SkeletonDataAsset* d = data_.Get();
  return d ? d->GetAnimationDuration(animationName) : 0.0f;
}

void SkeletonPlayer::Tick(float delta) {
  if (!state_ || freeze_) return;
  // A listener may rebuild the state while it updates; keep the running one alive.
  std::shared_ptr<skeleton::AnimationState> running = state_;
  running->Update(delta * timeScale_);
}

void SkeletonPlayer::DeclareFields(FieldList<SkeletonPlayer>& f) {
  // An address, loaded at once and held until the component goes; a copy takes its own hold.
  f.Field(
      "skeletonDataAsset",
      [](SkeletonPlayer& c, const ComponentFields& fields, const std::string& name) {
        std::string address = fields.GetString(name);
        if (!address.empty()) c.HoldAddress(address);
      },
      [](const SkeletonPlayer& source, SkeletonPlayer& copy) {
        // Loading again gives the copy a handle of its own, so either player can release without
        // touching the other's. Data without a held address is shared by Ref.
        if (!source.heldAddress_.empty()) {
          copy.HoldAddress(source.heldAddress_);
        } else {
          copy.data_ = source.data_;
        }
      });
  f.Value("initialSkinName", &SkeletonPlayer::initialSkinName_);
  f.Value("startingAnimation", &SkeletonPlayer::startingAnimation_);
  f.Value("startingLoop", &SkeletonPlayer::startingLoop_);
  f.Value("timeScale", &SkeletonPlayer::timeScale_);
  f.Value("unscaledTime", &SkeletonPlayer::unscaledTime_);
  f.Value("freeze", &SkeletonPlayer::freeze_);
}

void SkeletonPlayer::HoldAddress(const std::string& address) {
  ReleaseHeldData();
  auto handle = Addressables::LoadAssetAsync<SkeletonDataAsset>(address);
  Ref<SkeletonDataAsset> data = handle.WaitForCompletion();
  if (!data) {
    // The store has logged why; the skeleton stays without data.
    Addressables::Release(handle);
    return;
  }
  held_ = handle;
  heldAddress_ = address;
  data_ = data;
}

// Gives back the load handle but leaves data_ set; clearing the handle keeps a second call from
// releasing it twice.
void SkeletonPlayer::ReleaseHeldData() {
  if (held_.IsValid()) Addressables::Release(held_);
  held_ = {};
  heldAddress_.clear();
}

}  // namespace engine::skeleton
