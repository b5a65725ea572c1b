#pragma once
// A tap bubble carrying a decoration slot id; the building manager keeps a pool of it. A tap
// hands the view and its id to the callback.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Marovia {

class ScaleButton2D;

class ServeManualView : public engine::MonoBehaviour {
 public:
  ~ServeManualView() override;

  engine::Ref<ScaleButton2D> btn;
  engine::Ref<engine::Transform> TutPoint;

  void Init(std::string customId, std::function<void(ServeManualView*, const std::string&)> cb);
  void OnClick();
  const std::string& CustomId() const { return customId; }

 private:
  std::string customId;
  std::function<void(ServeManualView*, const std::string&)> cb_;
};

}  // namespace Marovia
