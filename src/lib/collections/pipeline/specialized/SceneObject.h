#pragma once
// The item of the scene-object stages: a handle that reads as absent once its object is destroyed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Stagio_Tools::Pipeline::Specialized {

using SceneObject = engine::Ref<engine::GameObject>;

}  // namespace Stagio_Tools::Pipeline::Specialized
