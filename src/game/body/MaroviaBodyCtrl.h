#pragma once
// The ship body: the scene component at the root of the ship's decks. This first cut offers what
// the save model calls at a level-up; the decks, the option views and the simulation clock come
// with the ship body.
#include <typeindex>

#include "framework/scope/MonoBase.h"

namespace Marovia {

class MaroviaBodyCtrl : public Vosk::MonoBase {
  SYS_TYPE(MaroviaBodyCtrl, "Marovia.MaroviaBodyCtrl", Vosk::MonoBase)
 public:
  MaroviaBodyCtrl();
  ~MaroviaBodyCtrl() override;
  std::type_index LifeScopeType() const override;

  // Plays the rubbish-clearing of every loaded deck; nothing while no deck is loaded.
  void RefreshRubbish();
};

}  // namespace Marovia
