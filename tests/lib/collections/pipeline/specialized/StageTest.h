#pragma once
// Runs one scene-object stage inside a graph and collects what it passes on.
#include <vector>

#include "engine/core/GameObject.h"
#include "lib/collections/pipeline/PipelineEnd.h"
#include "lib/collections/pipeline/PipelineGraph.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"
#include "support/WorldTest.h"

namespace stagetest {

using Stagio_Tools::Pipeline::PipelineEnd;
using Stagio_Tools::Pipeline::PipelineGraph;
using Stagio_Tools::Pipeline::Specialized::SceneObject;

class StageTest : public testsupport::WorldTest {
 protected:
  // Runs `stage` over the objects, collecting what it passes on.
  template <class Stage>
  std::vector<SceneObject> Run(Stage& stage, const std::vector<engine::GameObject*>& objects) {
    PipelineEnd<SceneObject> end;
    stage.AddFollowupStep(&end);
    PipelineGraph graph;
    graph.AddNode(&stage);
    graph.AddNode(&end);
    graph.Initialize();
    for (engine::GameObject* go : objects) stage.AddItem(SceneObject(go));
    graph.DoWork(1e6f);
    return end.Collected();
  }

};

}  // namespace stagetest
