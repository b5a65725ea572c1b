/*
 * Builds an atlas from its JSON list and looks its sprites up by name. Loading is all or nothing:
 * one bad or repeated entry discards the atlas built so far.
 */
#include "engine/assets/SpriteAtlas.h"

#include "engine/assets/SpriteAsset.h"
#include "runtime/json/JsonConvert.h"

namespace engine {

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(const sys::Json& json, std::string name, std::string& error) {
  if (!json.is_object()) {
    error = "atlas '" + name + "' must be a JSON object";
    return nullptr;
  }
  auto list = json.find("sprites");
  if (list == json.end() || !list->is_array()) {
    error = "atlas '" + name + "' needs a \"sprites\" list";
    return nullptr;
  }
  auto atlas = std::make_unique<SpriteAtlas>();
  // The name must be set before the loop, because AddSprite stamps it on each sprite as its
  // texture name.
  atlas->SetName(name);
  for (size_t i = 0; i < list->size(); ++i) {
    const sys::Json& entry = (*list)[i];
    auto n = entry.is_object() ? entry.find("name") : entry.end();
    // For an entry that is not an object the first test already decides, so `n` is never
    // dereferenced.
    if (!entry.is_object() || n == entry.end() || !n->is_string() || n->get_ref<const std::string&>().empty()) {
      error = "atlas '" + name + "': sprite " + std::to_string(i) + " needs a \"name\"";
      return nullptr;
    }
    auto sprite = SpriteFromJson(entry, n->get<std::string>(), error);
    // SpriteFromJson has already filled in `error`.
    if (!sprite) return nullptr;
    if (!atlas->AddSprite(sprite)) {
      error = "atlas '" + name + "': sprite '" + sprite->name + "' is listed twice";
      return nullptr;
    }
  }
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  for (auto& s : sprites_) {
    if (s->name == name) return s;
  }
  return nullptr;
}

bool SpriteAtlas::AddSprite(std::shared_ptr<Sprite> sprite) {
  // Refusing comes before the stamp below, so a rejected sprite keeps its old texture name.
  if (!sprite || GetSprite(sprite->name)) return false;
  sprite->textureName = name();
  sprites_.push_back(std::move(sprite));
  return true;
}

}  // namespace engine
