// The template reader: a text that parses builds its tree in the scene (every component's
// reader runs and every path field is resolved); one that does not parse says why and builds
// nothing.
#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::ResetWorld();
  std::string error;
  auto parsed = engine::Template::Parse(std::string(fuzzsupport::AsText(data, size)), error);
  if (!parsed) {
    fuzzsupport::Check(!error.empty(), "a refused template gives no reason");
    return 0;
  }
  engine::GameObject* root = parsed->Instantiate();
  fuzzsupport::Check(root != nullptr, "a parsed template builds nothing");
  engine::DestroyImmediate(root);
  return 0;
}
