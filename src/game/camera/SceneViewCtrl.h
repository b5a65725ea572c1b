/*
 * Lets other classes steer the camera through direct calls, since both Invoke handlers are empty
 * and a message sent here has no effect. SetTarSize and SetAstrict only store a value, and the two
 * update callbacks do the per-frame work. Pausing and zoom limiting are separate locks, each with
 * its own flag and owner id. MinDisMoved and ScreenCenter are static and writable, so one
 * assignment changes them for every instance.
 */
#pragma once
// The ship scene's orthographic main camera: one-finger drags pan with inertia, two-finger pinches
// zoom, the view stays inside a world rectangle, every change is smoothed; other parts place it,
// focus it on a point, make it follow an object, or switch input off for one owner at a time.
// Input runs in the scope's update list, bounds, focus and smoothing in its late-update list;
// nothing happens before Ready.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/core/Event.h"

namespace engine {
class Camera;
class Physics2DRaycaster;
class PointerEventData;
}  // namespace engine

namespace Marovia {

class SceneViewCtrl : public Vosk::AbstractExecutor, public virtual Vosk::IUpdate, public virtual Vosk::ILateUpdate {
  SYS_TYPE(SceneViewCtrl, "Marovia.SceneViewCtrl", Vosk::AbstractExecutor, Vosk::IUpdate, Vosk::ILateUpdate)
 public:
  // Initial limits for curSizeMin and curSizeMax; Ready takes its own pair. A smaller size shows
  // less of the world, so the minimum is the closest zoom.
  static constexpr float SizeMinDefault = 4.0f;
  static constexpr float SizeMaxDefault = 9.0f;
  static constexpr float SizeMaxDefault_PoorPerformance = 6.0f;
  static constexpr float DecelerationRate_Close = 0.0f;
  // The nonzero rates double from step to step, 0.135, 0.27, 0.54, and curDecelerationRate starts
  // at the middle one.
  static constexpr float DecelerationRate_Fast = 0.135f;
  static constexpr float DecelerationRate_Default = 0.27f;
  static constexpr float DecelerationRate_Slow = 0.54f;
  static constexpr int32_t DefaultPixelDragThreshold = 10;
  static constexpr int32_t PixelDragThresholdUnit = 5;
  static constexpr float FocusTargetSize = 5.0f;
  static constexpr float FocusVisitorSize = 3.0f;
  // Equal to SizeMaxDefault but a constant of its own, so changing one leaves the other at 9.
  static constexpr float DefaultCameraSize = 9.0f;
  static constexpr float ScaleMulti = 0.5f;
  static constexpr float MoveLerpSpeed = 20.0f;
  static constexpr float ScaleLerpSpeed = 15.0f;
  static constexpr float EqualLimit = 0.005f;
  static constexpr float StationaryThreshold = 0.05f;
  static constexpr const char* LayerName_Default = "Default";
  static constexpr const char* LayerName_Nothing = "Nothing";
  static inline float MinDisMoved = 1.4f;
  static inline engine::Vector3 ScreenCenter;
  // Starting value of lasts2wPos. Its z of -1000 tells a fresh instance from one whose last point
  // is the origin.
  static constexpr engine::Vector3 Lasts2wDefaultPos{0.0f, 0.0f, -1000.0f};

  SceneViewCtrl();
  ~SceneViewCtrl() override;

  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  // The result is an empty any, so a value any_cast on it throws std::bad_any_cast.
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }
  void Update(float deltaTime) override;
  void OnLateUpdate(float deltaTime) override;

  // Anchors: (min x, min y), (min x, max y), (max x, min y), (max x, max y).
  void Ready(float sizeMin, float sizeMax, float deceleration, const std::vector<engine::Vector3>& boundAnchors);
  void Pause(bool pause, const std::string& lockId, bool resetLockId);
  void LimitZoom(bool value, const std::string& lockId, bool resetLockId);
  // Takes no lock id, so the last caller wins, whoever set the flag before.
  void SetAstrict(bool isAs) { _astrict = isAs; }
  void SetMainCamera(engine::Vector3 pos, float size);
  void SetPortMainCameraZ(engine::Vector3 pos, float size);
  void SetMainCameraSize(float size);
  void MoveCamera(float x, float y);
  void Focus(engine::Vector3 tarPos, float targetSize, std::function<void()> completeCb);
  void EventFocus(engine::Vector3 tarPos, std::function<void()> completeCb);
  void CancelFocus();
  // Clears the callback alone; isFocus and focusPos stay as they are, so this call does not end a
  // focus under way.
  void CancelFocusCompleteCb() { focusCompleteCb = nullptr; }
  bool IsFocus() const { return isFocus; }
  void Follow(engine::Transform* followTrans);
  void ExitFollow();
  // Does not look at isFollow, so a non-null result alone does not prove that following is on.
  engine::Transform* FollowTarget() const { return _followTrans.Get(); }
  // limit = (min x, min y, max x, max y).
  void AdjustBoundLimit(engine::Vector4 limit);
  void ResetBoundLimit();
  // Registers a mask panel (once per owner); closeAction becomes the one close action.
  void SetMaskUI(const void* executor, engine::Rect maskArea, std::function<void()> closeAction);
  void RemoveMaskUI(const void* executor);
  // Keyed: listening again under the same key replaces the earlier action.
  void ListenSizeChanged(const sys::EventKey& key, std::function<void(float)> action) { sizeChanged.Set(key, std::move(action)); }
  void RemoveSizeChanged(const sys::EventKey& key) { sizeChanged.Remove(key); }

  engine::Camera* GetMainCamera() const;
  float GetCurSizeMax() const { return curSizeMax; }
  // Stores the size without clamping it to curSizeMin and curSizeMax and without raising
  // sizeChanged: with a maximum of 9, SetTarSize(12) makes TarSize return 12 right away.
  void SetTarSize(float size) { tarSize = size; }
  float TarSize() const { return tarSize; }
  engine::Vector3 CameraLeaderPos() const { return cameraLeaderPos; }
  engine::Vector3 ScreenToWorldPoint(engine::Vector3 screenPos) const;
  bool PointerClickIsValid(const engine::PointerEventData& eventData) const;
  // Static, so it uses neither screen2WorldMatrix nor mainCamera by itself; the caller supplies a
  // matrix and a camera that belong together.
  static engine::Vector3 ManualScreenPointToWorld(const engine::Matrix4x4& matrix, const engine::Camera& cam,
                                                  engine::Vector3 sp);
  static engine::Vector3 ManualWorldToScreenPoint(const engine::Matrix4x4& matrix, const engine::Camera& cam,
                                                  engine::Vector3 wp);

  bool IsReady() const { return _ready; }
  bool IsPaused() const { return _pause; }
  bool IsZoomLimited() const { return _limitZoom; }
  bool IsMove = false;
  bool IsZoom = false;
  int32_t curPixelDragThreshold = DefaultPixelDragThreshold;
  int32_t accelerationState = 0;
  engine::Vector3 curMoveVelocity;
  // Refers to the live list, not a snapshot; take a copy if the corners must outlast a change of
  // bounds.
  const std::vector<engine::Vector3>& BoundLimit() const { return boundLimit; }

 private:
  std::vector<engine::Touch> GetTouches();
  void HandleZoom(float dt, const std::vector<engine::Touch>& touches);
  void EndDrag();
  void RefreshMatrices();
  void BoundLimitStep();
  void MeasureHalfView(bool useCamera);
  void SetSize(float size);

  float curSizeMin = SizeMinDefault;
  float curSizeMax = SizeMaxDefault;
  float curDecelerationRate = DecelerationRate_Default;
  // A per-instance field, unlike the constexpr MoveLerpSpeed and ScaleLerpSpeed, so it can change
  // at run time.
  float FocusLerpSpeed = 8.0f;
  engine::Ref<engine::Camera> mainCamera;
  engine::Vector3 oriPos;
  float tarSize = SizeMaxDefault;
  engine::Vector3 cameraLeaderPos;
  engine::Vector3 s2wPos, lasts2wPos = Lasts2wDefaultPos, lastLeaderPos, tempPos;
  engine::Matrix4x4 screen2WorldMatrix = engine::Matrix4x4::identity;
  engine::Matrix4x4 world2ScreenMatrix = engine::Matrix4x4::identity;
  std::vector<engine::Vector3> boundLimit, oriBoundLimit;
  std::vector<engine::Vector3> screenBound;
  engine::Vector3 screenHalf2World;
  bool zooming = false;
  float DoubleTouchCurrDis = 0.0f, DoubleTouchLastDis = 0.0f, zoomLastSize = 0.0f;
  bool isFocus = false, focuing = false;
  engine::Vector3 focusPos;
  std::function<void()> focusCompleteCb;
  bool isFollow = false;
  engine::Ref<engine::Transform> _followTrans;
  bool _ready = false, _pause = false, _astrict = false, _limitZoom = false;
  // One id per lock, so two pausing owners cannot both be remembered. The pause and the zoom limit
  // may be held by different owners.
  std::string _pauseLockId, _limitZoomId;
  float lastTime = 0.0f;
  engine::Vector2 lastPos;
  int32_t lastForwardX = 0, lastForwardY = 0;
  bool changeForward = false;
  float lastStationaryTime = -1.0f;
  std::vector<std::pair<int32_t, engine::Vector2>> touchBeginPosWithID;
  engine::Ref<engine::Physics2DRaycaster> raycaster;
  int32_t LayerDefault = 0, LayerNothing = 0;
  // Addresses that only identify an owner: a const void pointer neither owns the panel nor keeps
  // it alive.
  std::vector<const void*> maskUIPanels;
  engine::Rect uiMaskArea;
  std::function<void()> closeUIMaskListener;
  sys::Event<float> sizeChanged;
};

}  // namespace Marovia
