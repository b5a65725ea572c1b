/*
 * Draws a short text as a row of sprites, one child object per character. SetText and Start both
 * lead to Layout, which hides the children, gives each drawable character its sprite while adding
 * up the widths, and then places the row in a second pass. The sprites come from one atlas that
 * all instances share and that is loaded on first use.
 */
#include "ui/hud/common/NumMeshRenderer.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "runtime/core/StaticState.h"
#include "runtime/text/Formatter.h"
#include "runtime/text/Utf16.h"

namespace Marovia {

namespace {
// The atlas, loaded once for the whole run and shared.
struct NumAtlasHolder {
  engine::Ref<engine::SpriteAtlas> atlas;
  bool loaded = false;
};
}  // namespace

NumMeshRenderer::~NumMeshRenderer() = default;

// Characters outside this set give an empty name, and Layout skips them. The infinity sign fits in
// one UTF-16 unit, so it matches here, while the halves of a surrogate pair fall to the default.
std::string NumMeshRenderer::SpriteName(char32_t c) {
  if (c >= U'0' && c <= U'9') return "pic_text_" + std::string(1, static_cast<char>(c));
  switch (c) {
    case U':': return "pic_text_colon";
    case U',': return "pic_text_comma";
    case U'.': return "pic_text_period";
    case U'+': return "pic_text_plus";
    case U'-': return "pic_text_plus_hyphen";
    case U'/': return "pic_text_slash";
    case U'%': return "pic_text_percent";
    case U'x': return "pic_text_multiply";
    case U'h': return "pic_text_h";
    case U'm': return "pic_text_m";
    case U's': return "pic_text_s";
    case U'k': return "pic_text_k";
    case U'\u221E': return "pic_text_infinity";
    default: return {};
  }
}

engine::SpriteAtlas* NumMeshRenderer::Atlas() {
  NumAtlasHolder& h = sys::Singleton<NumAtlasHolder>::I();
  if (!h.loaded) {
    // Set before the load, so it is tried once per run. If it yields nothing, later calls return
    // null too, and glyphs then get no sprite and a width of 0.
    h.loaded = true;
    h.atlas = engine::Addressables::LoadAssetAsync<engine::SpriteAtlas>(sys::Format(AtlasPathFormat, AtlasName))
                  .WaitForCompletion();
  }
  return h.atlas.Get();
}

void NumMeshRenderer::SetText(const std::string& value) {
  if (value.empty()) return;
  text = value;
  Layout();
}

// Shows a text that came from the template through ReadFields, which stores it without laying it
// out.
void NumMeshRenderer::Start() {
  if (!text.empty()) Layout();
}

void NumMeshRenderer::Layout() {
  _curSingleList.clear();
  engine::Transform* self = transform();
  // Hiding them all first removes the leftovers when the new text is shorter than the last one.
  for (int32_t i = 0; i < self->childCount(); ++i) self->GetChild(i)->gameObject()->SetActive(false);
  engine::SpriteAtlas* atlas = Atlas();
  // Characters are counted in UTF-16 units, as the child indices are.
  const std::u16string chars = sys::Utf8ToUtf16(text);
  float total = 0.0f;
  for (size_t i = 0; i < chars.size(); ++i) {
    const std::string spriteName = SpriteName(chars[i]);
    if (spriteName.empty()) continue;
    engine::GameObject* glyph = static_cast<int32_t>(i) < self->childCount()
                                    ? self->GetChild(static_cast<int32_t>(i))->gameObject()
                                    : engine::GameObject::Create("glyph", self);
    auto* mr = glyph->GetComponent<SpriteMeshRenderer>();
    if (!mr) mr = glyph->AddComponent<SpriteMeshRenderer>();
    glyph->SetActive(true);
    glyph->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    glyph->SetName(sys::Utf16ToUtf8(std::u16string(1, chars[i])));
    std::shared_ptr<engine::Sprite> sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
    mr->SetTexture(sprite);
    SingleSpriteMRInfo info;
    info.SpriteMR = mr;
    if (sprite) {
      info.width = sprite->boundsSize().x;
      info.height = sprite->boundsSize().y;
    }
    total += info.width;
    _curSingleList.push_back(info);
  }
  // Placing needs the total width, hence the second pass. Widths 10, 20 and 30 total 60: the first
  // centre is -(60 - 10) / 2 = -25, the next -25 + 15 = -10, the last -10 + 25 = 15, so the row
  // spans -30 to 30.
  float x = 0.0f;
  for (size_t k = 0; k < _curSingleList.size(); ++k) {
    const SingleSpriteMRInfo& g = _curSingleList[k];
    x = k == 0 ? -(total - g.width) / 2.0f : x + (_curSingleList[k - 1].width + g.width) / 2.0f;
    g.SpriteMR->transform()->SetLocalPosition({x, 0.0f, 0.0f});
  }
}

void NumMeshRenderer::ReadFields(const engine::ComponentFields& f) { text = f.GetString("text", text); }

ENGINE_TEMPLATE_COMPONENT(NumMeshRenderer, "NumMeshRenderer");

}  // namespace Marovia
