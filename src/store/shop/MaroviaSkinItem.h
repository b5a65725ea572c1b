#pragma once
// The card of one ship skin in the skin list: it shows the skin's name and the status the skin
// manager gives it, and reports its row and current status when its button is tapped. The
// closing locked card (id -1) has no action.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/skin/MaroviaSkinManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Marovia {

struct MaroviaSkinConfig;

class MaroviaSkinItem : public engine::MonoBehaviour {
 public:
  using ClickAction = std::function<void(const MaroviaSkinConfig&, MaroviaSkinStatus)>;
  ~MaroviaSkinItem() override;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> statusText;
  MaroviaSkinManager* _skinManager = nullptr;

  // `config` must outlive the card (a table row, or the list's own locked row).
  void Init(const MaroviaSkinConfig* config, ClickAction onClick);
  // Redraws the card from the skin manager's status.
  void Refresh();
  const MaroviaSkinConfig* SkinConfig() const { return _config; }
  MaroviaSkinStatus Status() const { return _status; }
  void OnClick();

 private:
  const MaroviaSkinConfig* _config = nullptr;
  ClickAction _onClick;
  MaroviaSkinStatus _status = MaroviaSkinStatus::Lock;
};

}  // namespace Marovia
