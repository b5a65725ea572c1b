#pragma once
// Base of every engine object (game objects and components). The scene owns them; code keeps
// them through Ref<T>, which reads as null once the object is destroyed.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Liveness.h"

namespace engine {

class Object : public Liveness {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  int32_t GetInstanceID() const { return instanceId_; }

  // IsAlive() is false from the end of the frame in which the object was destroyed (at once for
  // DestroyImmediate): the scene clears the flag then.

 private:
  friend class Scene;
  std::string name_;
  int32_t instanceId_;
};

}  // namespace engine
