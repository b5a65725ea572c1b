#pragma once
// Tweens of the colours of scene drawing: a renderer's own material, a tile map, a sprite and a
// world text. Each tween's target is the object it colours, so TweenKill(object) stops it.
#include "engine/tween/Tweens.h"

namespace engine {

class Material;
class SpriteRenderer;
class Tilemap;
class WorldText;

TweenerPtr TweenColor(Material* m, Color to, float duration);
TweenerPtr TweenFade(Material* m, float alpha, float duration);
TweenerPtr TweenColor(Tilemap* map, Color to, float duration);
TweenerPtr TweenFade(Tilemap* map, float alpha, float duration);
TweenerPtr TweenColor(SpriteRenderer* r, Color to, float duration);
TweenerPtr TweenFade(SpriteRenderer* r, float alpha, float duration);
TweenerPtr TweenColor(WorldText* text, Color to, float duration);
TweenerPtr TweenFade(WorldText* text, float alpha, float duration);

}  // namespace engine
