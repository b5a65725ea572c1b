/*
 * Builds tweens for the colour, or only the alpha, of a material, tilemap, sprite renderer or
 * world text. Two private templates supply the getter and setter, detail::ObjectTween guards the
 * target and launches the tween, and the public overloads pick the type and the name used in
 * warnings.
 */
#include "engine/tween/RenderShortcuts.h"

#include "engine/render/Material.h"
#include "engine/render/WorldText.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/ShortcutSupport.h"

namespace engine {
namespace {

// T needs only color() and SetColor(Color), so another drawable type takes just one more overload.
template <class T>
TweenerPtr ColorTween(const char* name, T* target, Color to, float duration) {
  return detail::ObjectTween<Color>(
      name, target, [](T& x) { return x.color(); }, [](T& x, Color c) { x.SetColor(c); }, to, duration);
}

template <class T>
TweenerPtr AlphaTween(const char* name, T* target, float alpha, float duration) {
  return detail::ObjectTween<float>(
      name, target, [](T& x) { return x.color().a; },
      [](T& x, float a) {
        // The colour is read afresh on each write and only its alpha replaced, so red, green and
        // blue changed meanwhile by other code are not overwritten with old values.
        Color c = x.color();
        c.a = a;
        x.SetColor(c);
      },
      alpha, duration);
}

}  // namespace

TweenerPtr TweenColor(Material* m, Color to, float duration) { return ColorTween("TweenColor", m, to, duration); }
TweenerPtr TweenFade(Material* m, float alpha, float duration) { return AlphaTween("TweenFade", m, alpha, duration); }
TweenerPtr TweenColor(Tilemap* map, Color to, float duration) { return ColorTween("TweenColor", map, to, duration); }
TweenerPtr TweenFade(Tilemap* map, float alpha, float duration) { return AlphaTween("TweenFade", map, alpha, duration); }
TweenerPtr TweenColor(SpriteRenderer* r, Color to, float duration) { return ColorTween("TweenColor", r, to, duration); }
TweenerPtr TweenFade(SpriteRenderer* r, float alpha, float duration) { return AlphaTween("TweenFade", r, alpha, duration); }
TweenerPtr TweenColor(WorldText* text, Color to, float duration) { return ColorTween("TweenColor", text, to, duration); }
TweenerPtr TweenFade(WorldText* text, float alpha, float duration) {
  return AlphaTween("TweenFade", text, alpha, duration);
}

}  // namespace engine
