/*
 * Turns touches into camera panning, gliding and pinch zoom over a bounded scene. Update only
 * moves two targets, the leader position cameraLeaderPos and the size tarSize; OnLateUpdate then
 * clamps the leader to the bounds and eases the real camera toward both. Ready must have found a
 * main camera before either does anything. Following a transform takes precedence over touch, and
 * a running focus or a pause also shuts touch out.
 */
#include "game/camera/SceneViewCtrl.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/ui/Camera.h"
#include "runtime/core/StaticState.h"
#include "voyage/ShipAndWharfManager.h"

namespace Marovia {

using engine::Mathf;
using engine::Vector3;

namespace {

// Held by the static state from the first controller on: its reset drops this, which puts the
// class-wide values back to their defaults.
struct ClassWideValues {
  ~ClassWideValues() {
    SceneViewCtrl::MinDisMoved = 1.4f;
    SceneViewCtrl::ScreenCenter = Vector3::zero;
  }
};

}  // namespace

SceneViewCtrl::SceneViewCtrl() { sys::Singleton<ClassWideValues>::I(); }
SceneViewCtrl::~SceneViewCtrl() = default;

void SceneViewCtrl::OnInit() {
  _ready = false;
  _pause = false;
}

// The anchors must come as bottom-left, top-left, bottom-right, top-right, because the bounding
// code reads its minima and maxima by index. With fewer than four, the camera is not bounded.
void SceneViewCtrl::Ready(float sizeMin, float sizeMax, float deceleration, const std::vector<Vector3>& boundAnchors) {
  // The drag threshold grows with screen density, measured against 160 dpi: a 320 dpi screen gets
  // twice PixelDragThresholdUnit, truncated to whole pixels and never less than the default.
  curPixelDragThreshold = Mathf::Max(DefaultPixelDragThreshold,
                                     static_cast<int32_t>(engine::Screen::dpi() * PixelDragThresholdUnit / 160.0f));
  if (engine::EventSystem* es = engine::EventSystem::current()) es->SetPixelDragThreshold(curPixelDragThreshold);
  curDecelerationRate = deceleration;
  curSizeMin = sizeMin;
  curSizeMax = sizeMax;
  boundLimit = boundAnchors;
  // An untouched copy of x and y, from which ResetBoundLimit undoes AdjustBoundLimit.
  oriBoundLimit.clear();
  for (Vector3 a : boundAnchors) oriBoundLimit.emplace_back(a.x, a.y, 0.0f);
  mainCamera = engine::Camera::main();
  if (!mainCamera) {
    engine::Debug::LogError("SceneViewCtrl: the scene has no main camera");
    return;
  }
  oriPos = mainCamera->transform()->position();
  // The view starts out easing from the camera's present size toward the widest one allowed.
  tarSize = sizeMax;
  cameraLeaderPos = tempPos = oriPos;
  IsZoom = IsMove = isFocus = false;
  raycaster = mainCamera->gameObject()->GetComponent<engine::Physics2DRaycaster>();
  if (!raycaster) raycaster = mainCamera->gameObject()->AddComponent<engine::Physics2DRaycaster>();
  LayerDefault = engine::LayerMask::GetMask({LayerName_Default});
  LayerNothing = engine::LayerMask::GetMask({LayerName_Nothing});
  raycaster->SetEventMask(LayerDefault);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  ScreenCenter = Vector3(w / 2.0f, h / 2.0f, 0.0f);
  // Same corner order as the bounds. MeasureHalfView depends on entry 0 being the bottom-left
  // corner.
  screenBound = {Vector3(0, 0, 0), Vector3(0, h, 0), Vector3(w, 0, 0), Vector3(w, h, 0)};
  _ready = true;
}

// Pausing is a lock owned by an id: after a pause by A, a call from B to pause or resume is
// ignored until A resumes. With resetLockId the current owner is discarded first, so the call
// takes effect whoever holds the lock.
void SceneViewCtrl::Pause(bool pause, const std::string& lockId, bool resetLockId) {
  if (resetLockId) _pauseLockId.clear();
  if (_pauseLockId.empty() || lockId == _pauseLockId) {
    _pauseLockId = pause ? lockId : std::string();
    _pause = pause;
  }
}

// Works like Pause with an owner of its own, so a zoom limit and a pause can be held by different
// callers. It stops pinching only; tarSize can still be set by other methods.
void SceneViewCtrl::LimitZoom(bool value, const std::string& lockId, bool resetLockId) {
  if (resetLockId) _limitZoomId.clear();
  if (_limitZoomId.empty() || lockId == _limitZoomId) {
    _limitZoomId = value ? lockId : std::string();
    _limitZoom = value;
  }
}

engine::Camera* SceneViewCtrl::GetMainCamera() const {
  if (engine::Camera* c = mainCamera.Get()) return c;
  return engine::Camera::main();
}

void SceneViewCtrl::SetMainCamera(Vector3 pos, float size) { SetPortMainCameraZ(Vector3(pos.x, pos.y, oriPos.z), size); }

// Moves targets and camera together, so the view jumps without easing. Setting the camera alone
// would not last: OnLateUpdate would pull it back to the old targets.
void SceneViewCtrl::SetPortMainCameraZ(Vector3 pos, float size) {
  cameraLeaderPos = pos;
  tarSize = size;
  if (engine::Camera* cam = GetMainCamera()) {
    cam->transform()->SetPosition(pos);
    cam->orthographicSize = size;
  }
}

// Also immediate, but unlike SetSize it does not raise sizeChanged.
void SceneViewCtrl::SetMainCameraSize(float size) {
  tarSize = size;
  if (engine::Camera* cam = GetMainCamera()) cam->orthographicSize = size;
}

// Shifts only the leader, so the camera eases to the new place over the following frames.
void SceneViewCtrl::MoveCamera(float x, float y) {
  cameraLeaderPos = Vector3(cameraLeaderPos.x + x, cameraLeaderPos.y + y, oriPos.z);
}

// Starts an eased move to a point and size, which OnLateUpdate carries out. Touch is ignored until
// it ends. A focus already running is replaced, and its completion is dropped without being
// called.
void SceneViewCtrl::Focus(Vector3 tarPos, float targetSize, std::function<void()> completeCb) {
  focusPos = Vector3(tarPos.x, tarPos.y, oriPos.z);
  tarSize = targetSize;
  IsMove = IsZoom = false;
  isFocus = true;
  focusCompleteCb = std::move(completeCb);
}

void SceneViewCtrl::EventFocus(Vector3 tarPos, std::function<void()> completeCb) {
  // A focus already under way is left alone; the new request counts as complete at once, so its
  // caller is not left waiting.
  if (isFocus) {
    if (completeCb) completeCb();
    return;
  }
  engine::Camera* cam = GetMainCamera();
  // Passing the present size makes this a pan without zoom.
  Focus(tarPos, cam ? cam->orthographicSize : tarSize, std::move(completeCb));
}

void SceneViewCtrl::CancelFocus() {
  isFocus = false;
  // The completion is discarded, not called.
  focusCompleteCb = nullptr;
}

void SceneViewCtrl::Follow(engine::Transform* followTrans) {
  _followTrans = followTrans;
  isFollow = followTrans != nullptr;
}

void SceneViewCtrl::ExitFollow() {
  _followTrans.Reset();
  isFollow = false;
}

void SceneViewCtrl::SetMaskUI(const void* executor, engine::Rect maskArea, std::function<void()> closeAction) {
  // The executor serves as an identity only, and registering it twice keeps one entry. The mask
  // area and the close action are shared, so the latest caller's replace the earlier ones.
  if (std::find(maskUIPanels.begin(), maskUIPanels.end(), executor) == maskUIPanels.end())
    maskUIPanels.push_back(executor);
  uiMaskArea = maskArea;
  closeUIMaskListener = std::move(closeAction);
}

void SceneViewCtrl::RemoveMaskUI(const void* executor) {
  std::erase(maskUIPanels, executor);
  // Once the last masking panel is gone, a finger still on the screen has to begin its pan or
  // pinch afresh.
  if (maskUIPanels.empty()) IsZoom = IsMove = false;
}

Vector3 SceneViewCtrl::ScreenToWorldPoint(Vector3 screenPos) const {
  engine::Camera* cam = GetMainCamera();
  return cam ? cam->ScreenToWorldPoint(Vector3(screenPos.x, screenPos.y, 0.0f)) : Vector3::zero;
}

// A click counts only if the pointer is still within the drag threshold of where it was pressed,
// so letting go after a pan does not activate what lies beneath.
bool SceneViewCtrl::PointerClickIsValid(const engine::PointerEventData& eventData) const {
  return engine::Vector2::Distance(eventData.pressPosition, eventData.position) <
         static_cast<float>(curPixelDragThreshold);
}

// Expects the inverse view-projection matrix. Pixels are mapped to the range -1 to 1 first: on a
// view 1000 pixels wide, x = 750 becomes 750 / 1000 * 2 - 1 = 0.5. A zero w cannot be divided by
// and yields the zero vector.
Vector3 SceneViewCtrl::ManualScreenPointToWorld(const engine::Matrix4x4& matrix, const engine::Camera& cam, Vector3 sp) {
  const float w = static_cast<float>(cam.pixelWidth()), h = static_cast<float>(cam.pixelHeight());
  engine::Vector4 v(sp.x / w * 2.0f - 1.0f, sp.y / h * 2.0f - 1.0f, cam.nearClipPlane, 1.0f);
  engine::Vector4 r = matrix * v;
  if (r.w == 0.0f) return Vector3::zero;
  return Vector3(r.x / r.w, r.y / r.w, r.z / r.w);
}

// The reverse mapping, given the view-projection matrix: a projected x of 0.5 on a 1000 pixel view
// returns to 750. The z result is the world z, not a depth.
Vector3 SceneViewCtrl::ManualWorldToScreenPoint(const engine::Matrix4x4& matrix, const engine::Camera& cam, Vector3 wp) {
  engine::Vector4 r = matrix * engine::Vector4(wp.x, wp.y, wp.z, 1.0f);
  if (r.w == 0.0f) return Vector3::zero;
  const float w = static_cast<float>(cam.pixelWidth()), h = static_cast<float>(cam.pixelHeight());
  return Vector3((r.x / r.w + 1.0f) / 2.0f * w, (r.y / r.w + 1.0f) / 2.0f * h, wp.z);
}

void SceneViewCtrl::RefreshMatrices() {
  engine::Camera* cam = mainCamera.Get();
  if (!cam) return;
  world2ScreenMatrix = cam->projectionMatrix() * cam->worldToCameraMatrix();
  screen2WorldMatrix = world2ScreenMatrix.inverse();
}

// Returns this frame's touches, with small movements relabelled as Stationary so that a slightly
// trembling finger does not start a pan. Start positions are remembered by finger id between
// calls.
std::vector<engine::Touch> SceneViewCtrl::GetTouches() {
  std::vector<engine::Touch> out = engine::Input::touches();
  auto find = [this](int32_t id) {
    return std::find_if(touchBeginPosWithID.begin(), touchBeginPosWithID.end(),
                        [id](const auto& e) { return e.first == id; });
  };
  for (engine::Touch& t : out) {
    auto it = find(t.fingerId);
    switch (t.phase) {
      case engine::TouchPhase::Began:
        if (it != touchBeginPosWithID.end()) it->second = t.position;
        else touchBeginPosWithID.emplace_back(t.fingerId, t.position);
        break;
      case engine::TouchPhase::Moved:
        // A finger leaves the list as soon as it passes the threshold. From then on its moves are
        // reported as they are, even if it returns close to its starting point.
        if (it != touchBeginPosWithID.end()) {
          // Within the tap threshold of where it went down the finger counts as resting.
          if (engine::Vector2::Distance(t.position, it->second) < static_cast<float>(curPixelDragThreshold))
            t.phase = engine::TouchPhase::Stationary;
          else
            touchBeginPosWithID.erase(it);
        }
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        if (it != touchBeginPosWithID.end()) touchBeginPosWithID.erase(it);
        break;
      default:
        break;
    }
  }
  return out;
}

void SceneViewCtrl::EndDrag() {
  IsMove = false;
  // The default value marks that no anchor has been taken; the next Moved touch tests for it.
  lasts2wPos = Lasts2wDefaultPos;
}

namespace {
int32_t Sign(float v) { return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0); }
}  // namespace

void SceneViewCtrl::Update(float dt) {
  if (_astrict || !_ready) return;
  // Following replaces the leader every frame and returns, so touches, focus and pause are not
  // looked at while it lasts.
  if (engine::Transform* follow = _followTrans.Get()) {
    Vector3 p = follow->position();
    cameraLeaderPos = Vector3(p.x, p.y, oriPos.z);
    return;
  }
  if (isFocus || _pause) return;
  engine::Camera* cam = mainCamera.Get();
  if (!cam) return;
  // At sea in the outside view the ship rocks with the camera's height.
  ShipAndWharfManager::I().SetShipRate(cam->transform()->position().y);
  // Lifting all fingers ends the gesture but leaves accelerationState alone, so a glide goes on in
  // the block at the end.
  if (engine::Input::touchCount() == 0) {
    IsZoom = IsMove = false;
    lasts2wPos = Lasts2wDefaultPos;
  } else {
    std::vector<engine::Touch> touches = GetTouches();
    if (!maskUIPanels.empty()) {
      for (const engine::Touch& t : touches) {
        if (t.phase == engine::TouchPhase::Moved && !uiMaskArea.Contains(t.position)) {
          // The listener is taken out before the call, so it fires once, and a new one set from
          // inside the action is not wiped afterwards.
          auto close = std::move(closeUIMaskListener);
          closeUIMaskListener = nullptr;
          if (close) close();
          return;
        }
      }
      return;
    }
    if (touches.size() == 1) {
      const engine::Touch& t = touches[0];
      const float now = engine::Time::unscaledTime();
      switch (t.phase) {
        case engine::TouchPhase::Began:
          // Touching down stops a running glide and forgets the previous drag directions.
          lastStationaryTime = -1.0f;
          accelerationState = 0;
          lastForwardX = lastForwardY = 0;
          EndDrag();
          break;
        case engine::TouchPhase::Moved: {
          lastStationaryTime = -1.0f;
          const Vector3 sp(t.position.x, t.position.y, 0.0f);
          // While dragging, the matrices from the start of the drag stay in use. Refreshing them
          // would measure the finger against a camera that is itself moving because of the drag,
          // and the motion would feed back on itself.
          if (IsMove) {
            s2wPos = ManualScreenPointToWorld(screen2WorldMatrix, *cam, sp);
          } else {
            RefreshMatrices();
            s2wPos = ManualScreenPointToWorld(screen2WorldMatrix, *cam, sp);
            if (lasts2wPos.Equals(Lasts2wDefaultPos)) lasts2wPos = s2wPos;
            if (Vector3::Distance(s2wPos, lasts2wPos) >= MinDisMoved) {
              // The anchor moves to the current point, so the distance spent on reaching
              // MinDisMoved is not applied as a sudden jump.
              lasts2wPos = s2wPos;
              lastLeaderPos = cameraLeaderPos;
              IsMove = true;
            }
          }
          if (IsMove) {
            // The leader moves opposite to the finger, so the scene appears to stick to it: a
            // finger 2 units right of the anchor puts the leader 2 units left of where it began.
            cameraLeaderPos = Vector3(lastLeaderPos.x - (s2wPos.x - lasts2wPos.x),
                                      lastLeaderPos.y - (s2wPos.y - lasts2wPos.y), oriPos.z);
            if (curDecelerationRate > 0.0f) {
              accelerationState = 1;
              changeForward = false;
              const int32_t sx = Sign(t.deltaPosition.x), sy = Sign(t.deltaPosition.y);
              if (sx != lastForwardX) {
                lastForwardX = sx;
                changeForward = true;
              }
              if (sy != lastForwardY) {
                lastForwardY = sy;
                changeForward = true;
              }
              // A change of direction on either axis restarts the stretch from which the release
              // speed is measured. Swiping left and then right therefore glides by the rightward
              // part alone.
              if (changeForward) {
                lastTime = now;
                lastPos = t.position;
              }
            }
          }
          break;
        }
        case engine::TouchPhase::Stationary:
          if (lastStationaryTime < 0.0f) lastStationaryTime = now;
          // Holding still long enough cancels the glide. Clearing the directions makes further
          // movement start a new stretch, so the time spent resting does not dilute its speed.
          if (now - lastStationaryTime > StationaryThreshold) {
            accelerationState = 0;
            lastForwardX = lastForwardY = 0;
          }
          break;
        case engine::TouchPhase::Ended:
          if (accelerationState == 1) {
            const float span = now - lastTime;
            const Vector3 here = cam->ScreenToWorldPoint(Vector3(t.position.x, t.position.y, 0.0f));
            const Vector3 from = cam->ScreenToWorldPoint(Vector3(lastPos.x, lastPos.y, 0.0f));
            // Glide speed is the world distance of the last stretch over its time, scaled by 0.6:
            // 3 units in 0.5 s give 3.6 units per second. A stretch of no duration gives no glide
            // and avoids a division by zero.
            if (span > 0.0f) {
              curMoveVelocity = (here - from) * (0.6f / span);
              curMoveVelocity.z = 0.0f;
              accelerationState = 2;
            } else {
              accelerationState = 0;
            }
          }
          EndDrag();
          break;
        case engine::TouchPhase::Canceled:
          EndDrag();
          break;
      }
    } else if (touches.size() >= 2) {
      // A second finger ends the pan, so returning to one finger takes a new anchor instead of
      // jumping.
      EndDrag();
    }
    HandleZoom(dt, touches);
  }
  if (accelerationState == 2) {
    // Raising the rate to the power of dt makes the decay independent of frame rate: with a rate
    // of 0.1, a tenth of the speed is left after one second however many frames it took.
    curMoveVelocity = curMoveVelocity * Mathf::Pow(curDecelerationRate, dt);
    if (curMoveVelocity.magnitude() == 0.0f) {
      accelerationState = 0;
    } else {
      cameraLeaderPos = cameraLeaderPos - curMoveVelocity * dt;
    }
  }
}

void SceneViewCtrl::HandleZoom(float dt, const std::vector<engine::Touch>& touches) {
  if (_limitZoom || _pause) return;
  if (touches.size() < 2) {
    IsZoom = false;
    return;
  }
  accelerationState = 0;
  const engine::Touch& a = touches[0];
  const engine::Touch& b = touches[1];
  if (a.phase != engine::TouchPhase::Moved && b.phase != engine::TouchPhase::Moved) return;
  DoubleTouchCurrDis = engine::Vector2::Distance(a.position, b.position);
  // The first frame of a pinch takes the current finger distance as its baseline, so the change is
  // zero and the size does not jump.
  if (!IsZoom) {
    zoomLastSize = tarSize;
    IsZoom = true;
    DoubleTouchLastDis = DoubleTouchCurrDis;
  }
  // With a positive ScaleMulti, spreading the fingers shrinks the orthographic size and so zooms
  // in. Only the change since the last frame counts, and the result stays between the two sizes
  // given to Ready.
  tarSize = Mathf::Clamp(tarSize + (DoubleTouchCurrDis - DoubleTouchLastDis) * -ScaleMulti * dt, curSizeMin, curSizeMax);
  DoubleTouchLastDis = DoubleTouchCurrDis;
}

void SceneViewCtrl::SetSize(float size) {
  if (engine::Camera* cam = mainCamera.Get()) cam->orthographicSize = size;
  sizeChanged.Invoke(size);
}

// Stores half the visible width and height in world units. During a zoom the live camera must be
// asked, since the cached matrices still describe an earlier size; otherwise the cached inverse is
// used.
void SceneViewCtrl::MeasureHalfView(bool useCamera) {
  engine::Camera* cam = mainCamera.Get();
  if (!cam) return;
  Vector3 centre, corner;
  if (useCamera) {
    centre = cam->ScreenToWorldPoint(ScreenCenter);
    corner = cam->ScreenToWorldPoint(screenBound.empty() ? Vector3::zero : screenBound[0]);
  } else {
    centre = ManualScreenPointToWorld(screen2WorldMatrix, *cam, ScreenCenter);
    corner = ManualScreenPointToWorld(screen2WorldMatrix, *cam, screenBound.empty() ? Vector3::zero : screenBound[0]);
  }
  screenHalf2World = centre - corner;
}

void SceneViewCtrl::BoundLimitStep() {
  engine::Camera* cam = mainCamera.Get();
  if (!cam) return;
  // While panning or zooming the raycaster listens to LayerNothing, so scene objects on the
  // default layer do not react to the gesture.
  if (raycaster) raycaster->SetEventMask(IsMove || IsZoom ? LayerNothing : LayerDefault);
  zooming = Mathf::Abs(cam->orthographicSize - tarSize) > EqualLimit;
  // With no zoom, pan or glide under way the leader is not clamped, and stays wherever MoveCamera
  // or a focus put it.
  if (!(zooming || IsMove || accelerationState == 2) || boundLimit.size() < 4) return;
  MeasureHalfView(zooming);
  const float minX = boundLimit[0].x, maxX = boundLimit[2].x;
  const float minY = boundLimit[0].y, maxY = boundLimit[1].y;
  const float halfW = screenHalf2World.x, halfH = screenHalf2World.y;
  // The leader keeps half a view away from each edge: bounds 0 to 10 with a half-width of 3 allow
  // 3 to 7. With a half-width of 6 the view is wider than the bounds, the clamp range would be
  // inverted, and the middle, 5, is used instead.
  float x = maxX - minX < halfW * 2.0f ? (minX + maxX) / 2.0f
                                       : Mathf::Clamp(cameraLeaderPos.x, minX + halfW, maxX - halfW);
  float y = maxY - minY < halfH * 2.0f ? (minY + maxY) / 2.0f
                                       : Mathf::Clamp(cameraLeaderPos.y, minY + halfH, maxY - halfH);
  cameraLeaderPos = Vector3(x, y, cameraLeaderPos.z);
}

void SceneViewCtrl::OnLateUpdate(float dt) {
  if (_astrict || !_ready) return;
  engine::Camera* cam = mainCamera.Get();
  if (!cam) return;
  // Clamping comes first, so that the easing below heads for a position inside the bounds.
  BoundLimitStep();
  if (isFocus) {
    focuing = false;
    // While a transform is followed the leader belongs to Update, so the focus then adjusts the
    // size only.
    if (Vector3::Distance(cameraLeaderPos, focusPos) > EqualLimit && !_followTrans) {
      focuing = true;
      cameraLeaderPos = Vector3::Lerp(cameraLeaderPos, focusPos, Mathf::Clamp01(FocusLerpSpeed * dt));
    }
    if (Mathf::Abs(cam->orthographicSize - tarSize) > EqualLimit) {
      focuing = true;
      SetSize(Mathf::Lerp(cam->orthographicSize, tarSize, Mathf::Clamp01(FocusLerpSpeed * dt)));
    }
    // Both the leader and the size have arrived. The camera itself trails the leader and may still
    // be easing when the completion runs.
    if (!focuing) {
      isFocus = false;
      // The callback is detached before it is called, so it can start another Focus without having
      // the new completion cleared.
      auto cb = std::move(focusCompleteCb);
      focusCompleteCb = nullptr;
      if (cb) cb();
    }
  } else if (Mathf::Abs(cam->orthographicSize - tarSize) > EqualLimit) {
    SetSize(cam->orthographicSize + Mathf::Clamp01(ScaleLerpSpeed * dt) * (tarSize - cam->orthographicSize));
  }
  // The clamped factor keeps a long frame from overshooting: at worst the camera lands exactly on
  // the leader.
  cam->transform()->SetPosition(Vector3::Lerp(cam->transform()->position(), cameraLeaderPos,
                                              Mathf::Clamp01(MoveLerpSpeed * dt)));
}

// Takes new bounds as minimum x, minimum y, maximum x, maximum y, and widens them to contain the
// present view so that the camera is not pulled aside. With a minimum x of 0, a camera at x = 2
// and a half-width of 5, the left edge becomes -3.
void SceneViewCtrl::AdjustBoundLimit(engine::Vector4 limit) {
  engine::Camera* cam = mainCamera.Get();
  if (!cam || boundLimit.size() < 4) return;
  // Needed before MeasureHalfView(false), which reads the cached inverse matrix rather than the
  // camera.
  RefreshMatrices();
  MeasureHalfView(false);
  const Vector3 p = cam->transform()->position();
  const float minX = Mathf::Min(limit.x, p.x - screenHalf2World.x);
  const float minY = Mathf::Min(limit.y, p.y - screenHalf2World.y);
  const float maxX = Mathf::Max(limit.z, p.x + screenHalf2World.x);
  const float maxY = Mathf::Max(limit.w, p.y + screenHalf2World.y);
  boundLimit[0] = Vector3(minX, minY, boundLimit[0].z);
  boundLimit[1] = Vector3(minX, maxY, boundLimit[1].z);
  boundLimit[2] = Vector3(maxX, minY, boundLimit[2].z);
  boundLimit[3] = Vector3(maxX, maxY, boundLimit[3].z);
}

// Brings back the x and y given to Ready, leaving z alone.
void SceneViewCtrl::ResetBoundLimit() {
  for (size_t i = 0; i < boundLimit.size() && i < oriBoundLimit.size(); ++i) {
    boundLimit[i].x = oriBoundLimit[i].x;
    boundLimit[i].y = oriBoundLimit[i].y;
  }
}

}  // namespace Marovia
