#pragma once
// One row of the bottle sort board: a judged row of the level (display only) or the row being
// filled, which pours tray flasks into its leftmost empty slot, takes them back, puts back the
// placements of an earlier visit, judges itself once full and reveals the verdict slot by slot.
// The rules it carries out are `PuzzleMatchManager`'s; every flight blocks the board's input.
#include <cstdint>
#include <typeindex>
#include <map>
#include <memory>
#include <vector>

#include "data/records/ActivitySaveRecords.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/MonoBase.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Marovia {

class BottleIcon;
class PuzzleMatchManager;
class PuzzleMatchUIExecutor;

class BottleItem : public Vosk::MonoBase {
  SYS_TYPE(BottleItem, "Marovia.BottleItem", Vosk::MonoBase)
 public:
  std::type_index LifeScopeType() const override;
  static constexpr float FlightDuration = 0.3f;
  static constexpr float RevealStep = 0.5f;
  static constexpr float SplotchGrowDua = 0.3f;
  static constexpr const char* SplotchPrefix = "bg_active_sort_lab_flask_sploch_";

  ~BottleItem() override;

  engine::Ref<engine::RectTransform> bottle, bottleMask, bottoms, paintTran;
  engine::Ref<engine::GameObject> bottleIcon;

  // The row shown; for the row being filled the board's copy of `NowSortDic`.
  std::shared_ptr<BottleRow> bottleinfos;
  std::vector<engine::Ref<engine::GameObject>> bottleIconBtns;

  void InitBottle(std::shared_ptr<BottleRow> bottleItem, bool isRightBtn, bool isShowLaftInfo);
  void AddBottle(BottleIcon* startBottle, int32_t transID);
  void PlayBackwards(int32_t transID);
  void InitBottleClick(BottleIcon* startBottle, int32_t transID);
  void VerificationBottle();
  void NextLevel(bool isPlayBottleAnima);

  // The tray flask poured into the slot expecting each colour, in this row.
  size_t PouredCount() const { return trans_.size(); }

  static void DeclareFields(engine::FieldList<BottleItem>& f);

 private:
  void Resolve();
  engine::Transform* Slot(int32_t index) const;
  void SetChildActive(const engine::Ref<engine::RectTransform>& parent, int32_t index, bool active) const;
  void SetGlow(int32_t index, bool active) const;
  void ShowSplotch(int32_t index, const BottleInfo& info) const;
  engine::GameObject* MakeFixedFlask(int32_t index, int32_t colour);
  int32_t IndexOfKey(int32_t key) const;
  void Reveal(int32_t index, int32_t key, bool last);
  void SendPanel(int32_t msgID, const sys::Args& args);
  // The arc from the flask to the slot: a quadratic curve pulled up and right, 8 points.
  static std::vector<engine::Vector3> BottlePath(engine::Transform* flask, engine::Transform* slot);

  PuzzleMatchManager* _manager = nullptr;
  PuzzleMatchUIExecutor* _uiExecutor = nullptr;
  // Per poured colour: its tray flask and the colour its slot expects.
  std::map<int32_t, engine::Ref<BottleIcon>> startBottleDic_;
  std::map<int32_t, int32_t> sortKeyDic_;
  // Per poured colour: the arc its flask flew (world positions), flown backwards by a take-back.
  std::map<int32_t, std::vector<engine::Vector3>> bottlePath_;
  // Expected colour of a slot -> the tray flask poured into it in this row.
  std::map<int32_t, engine::Ref<BottleIcon>> trans_;
  std::vector<engine::SequencePtr> sequences_;
};

}  // namespace Marovia
