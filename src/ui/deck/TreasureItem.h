#pragma once
// The deck treasure chest. Until treasure events exist it never displays; Show places it on a
// treasure point of the deck, or hides it when the deck has none.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/floor/IListenFloorChange.h"

namespace Marovia {

class MaroviaFloor;

class TreasureItem : public engine::MonoBehaviour, public IListenFloorChange {
 public:
  ~TreasureItem() override;

  void Init();
  void Show(MaroviaFloor* deck);
  // Shown only while a treasure event runs, the flag is set and its deck is in view.
  void Display(bool display);
  void Reset();
  void FloorChange(int32_t cur) override;

  MaroviaFloor* Deck() const { return deck_.Get(); }
  bool IsInit() const { return init_; }


 private:
  engine::Ref<MaroviaFloor> deck_;
  bool init_ = false;
};

}  // namespace Marovia
