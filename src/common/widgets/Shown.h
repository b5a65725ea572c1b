#pragma once
// Null-safe show/hide and text setters for the links a panel's template may leave empty; one set
// for every panel, since the sources of a folder compile together. Declared this low so that the
// activity module's games, which see no ui code, use the same set (ui/UiShown.h carries it up).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace Marovia {

inline void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
inline void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
template <class T>
void SetActive(const engine::Ref<T>& link, bool on) {
  SetActive(link.Get(), on);
}

inline void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  SetText(text.Get(), value);
}

inline void Rebuild(engine::RectTransform* rt) {
  if (rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

}  // namespace Marovia
