#pragma once
// The one scene: owns every GameObject (in creation order), runs the component callbacks for the
// frame loop, carries out destroys, and unloads everything not kept with DontDestroyOnLoad.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;
class MonoBehaviour;

class Scene {
 public:
  // Destroys, at once, every object not kept with DontDestroyOnLoad (a scene reload).
  static void UnloadAll();
  // Root objects in creation order.
  static std::vector<GameObject*> GetRootGameObjects();
  // Live objects (not yet destroyed).
  static size_t ObjectCount();
  // Walks the live components of every object (active ones only unless `includeInactive`) in
  // creation order until `visit` returns false.
  static void ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit);

  // --- used by the frame loop ---
  // Marks the start of a frame: components created from now on wait for the next frame's Start.
  static void BeginFrame();
  static void RunStarts();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  // Carries out the destroys that are due; frees what was destroyed.
  static void RunDestroys();
  static void CallApplicationQuit();
  static void CallApplicationFocus(bool focus);
  static void CallApplicationPause(bool pause);
  // Frees objects destroyed earlier, when no callback is running.
  static void Collect();

  // --- used by GameObject, Transform and components ---
  static void Register(std::unique_ptr<GameObject> go);
  static uint64_t NextSeq();
  static void ComponentAttached(Component* c);
  static void ActivationChanged(GameObject* go);
  static void BehaviourEnabledChanged(MonoBehaviour* b);
  static void Destroy(Object* obj, float delay);
  static void DestroyImmediate(Object* obj);
  static void DontDestroyOnLoad(GameObject* go);
  static GameObject* Instantiate(GameObject* original, Transform* parent);
  // Calls `fn` as an engine callback: an exception is logged, never thrown.
  static void Invoke(const std::function<void()>& fn);
  static GameObject* NewObject(std::string name, Transform* parent, bool active);
  // Destroys everything (with callbacks) and forgets the scene; run by StaticState::ResetAll.
  static void Reset();
  // A component replaced without callbacks (the Transform a RectTransform takes over from).
  static void Retire(Component* c);

 private:
  enum class Loop { Fixed, Update, Late };  // bit (1 << loop) in detail::LoopPhase
  static void RunLoop(Loop loop);
  // The loop lists and the starts: a behaviour joins them once started (or, for the starts, once
  // enabled), leaves them when it stops being active and enabled, and is forgotten when destroyed.
  static void Join(MonoBehaviour* b);
  static void Leave(MonoBehaviour* b);
  static void QueueStart(MonoBehaviour* b);
  static void UnqueueStart(MonoBehaviour* b);
  static void Forget(MonoBehaviour* b);
  static void RefreshActive(GameObject* go);
  static void AwakeAndEnable(MonoBehaviour* b);
  static void StopHosted(MonoBehaviour* b, bool cancelTasks);
  static void DestroyObjectNow(GameObject* go);
  static void DestroyComponentNow(Component* c);
  static void CollectTree(GameObject* go, std::vector<GameObject*>& out);
  static void Kill(Object* obj);
  static GameObject* CloneTree(GameObject* src, Transform* parent, bool root);
};

// Destroys an object (a GameObject with its children and components, or one component) in the
// Destroy phase of this frame, or `delay` seconds of scaled time later. OnDisable and OnDestroy
// run then, and Ref reads null from then on.
inline void Destroy(Object* obj, float delay = 0.0f) { Scene::Destroy(obj, delay); }
// Destroys at once.
inline void DestroyImmediate(Object* obj) { Scene::DestroyImmediate(obj); }
// Keeps a root object (and its children) across Scene::UnloadAll.
inline void DontDestroyOnLoad(GameObject* go) { Scene::DontDestroyOnLoad(go); }
// Clones an object tree: name + "(Clone)" at the root, tags, layers, active flags, transforms
// and every component through its field list (a component without one makes it throw). Under `parent` the local values are kept;
// at the root the clone takes the original's world position and rotation.
inline GameObject* Instantiate(GameObject* original, Transform* parent = nullptr) {
  return Scene::Instantiate(original, parent);
}

}  // namespace engine
