#pragma once
// Base of every engine object (game objects and components). The scene owns them; code keeps
// them through Ref<T>, which reads as null once the object is destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  int32_t GetInstanceID() const { return instanceId_; }

  // False from the end of the frame in which the object was destroyed (at once for DestroyImmediate).
  bool IsAlive() const { return *alive_; }
  // Shared flag read by Ref<T>; stays valid after the object is freed.
  const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

 protected:
  // Called by the scene when the object is destroyed for good.
  void MarkDead() { *alive_ = false; }
  friend class Scene;

 private:
  std::string name_;
  int32_t instanceId_;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
