/*
 * Scale and alpha setters that accept null, and the wrapper that passes the panel's durations
 * through the UI speed-up.
 */
#pragma once

// Small helpers the ship level-up panel's sources share.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/scope/ScopeService.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/ports/ShipBodyLevelUpPanel.h"

namespace Marovia {

using Vosk::Service;

namespace {

inline float Dua(float seconds) { return UICommon::UISpeedUp(seconds); }

inline void SetScale(engine::Component* c, float s) {
  if (c) c->transform()->SetLocalScale({s, s, s});
}

inline void SetAlpha(engine::Graphic* g, float a) {
  if (!g) return;
  // Read, changed and written back so that red, green and blue keep their values.
  engine::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}

}  // namespace

}  // namespace Marovia
