#pragma once
// The bottle sort's rules in the activity module. Each level hides an order of its colours; the
// player pours flasks into the leftmost empty slot of a row, a full row is judged at once (a flask
// in its own slot stays fixed, every other breaks), and a level is won when every slot holds its
// colour: its rewards are granted with the reason activity_match and the next level's order is
// hidden. Bottles are module 1's: while a row is filled only the board's count moves (`bottleNum`,
// `consumeNum`); a judged row deducts the flasks in it from `BottleNum` by message.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/bottlesort/PuzzleMatchTypes.h"
#include "data/records/ActivitySaveRecords.h"
#include "framework/scope/AbstractRoles.h"

namespace MaroviaActivity {
struct PuzzleMatchConfig;
struct PuzzleMatchReward;
}  // namespace MaroviaActivity

namespace Marovia {

class ActivityAssetsManager;
class ActivitySaveModel;
class CommonModuleManager;
class PuzzleMatchUIExecutor;
struct AddRoleShredInfo;

class PuzzleMatchManager : public Vosk::AbstractExecutor {
  SYS_TYPE(PuzzleMatchManager, "Marovia.PuzzleMatchManager", Vosk::AbstractExecutor)
 public:
  ~PuzzleMatchManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  // Not supported: raises sys::NotImplementedException.
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override;

  // The role-shred grant of the last won level, null when it paid none.
  std::shared_ptr<::Marovia::AddRoleShredInfo> AddRoleShredInfo;
  int32_t tutModeIndex = 0;
  int32_t bottleNum = 0;
  int32_t consumeNum = 0;

  void AddBottleNum();
  void ReduceBottleNum();
  void RefreshBottleNum();
  void InitNowSortDicData();
  void UpLevelInitData();
  void AddReward();

  static BottleAnimState GetBottleAnimaIdle(int32_t color);
  static BottleAnimState GetBottleAnimaChengGong(int32_t color);
  static BottleAnimState GetBottleAnimaYaoHuang(int32_t color);
  static BottleAnimState GetBottleAnimaDaoChu(int32_t color);
  static BottleAnimState GetBottleAnimaPoSui(int32_t color);

  // ---- the rules the board's row carries out ----
  // Pours `colour` into the first empty slot of `row` (the board's copy of `NowSortDic`) and, when
  // no tutorial runs, records the placement. The slot's index, or -1 when the row has none empty.
  int32_t PourBottle(BottleRow& row, int32_t colour);
  // Takes the flask of `colour` back out of the slot expecting `slotKey`: the bottle is refunded.
  void TakeBackBottle(BottleRow& row, int32_t slotKey, int32_t colour);
  // Puts back a placement recorded by an earlier visit; the slot's index, or -1 when none is recorded.
  int32_t RestoreBottle(BottleRow& row, int32_t colour);
  static bool IsRowFull(const BottleRow& row);
  // Judges a full row of `poured` flasks: writes the record and the row, deducts the bottles and
  // runs the end of the row's first phase. True when every slot was right.
  bool JudgeRow(BottleRow& row, int32_t poured);

  // ---- table reads ----
  int32_t LevelCount() const;
  const MaroviaActivity::PuzzleMatchConfig* LevelConfig(int32_t level) const;
  const MaroviaActivity::PuzzleMatchReward* LevelReward(int32_t level) const;
  // The record, or null when module 1 has none.
  std::shared_ptr<PuzzleMatchData> Data() const;
  bool TutorialRuns() const;
  // The faults of the loaded tables that would stop a level (level 1 below three colours, a level
  // without a reward row or a row template), each logged; empty when the tables are sound.
  std::vector<std::string> ReportTableFaults();

 private:
  void SaveData();
  void SendBottleText();

  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  PuzzleMatchUIExecutor* _uiExecutor = nullptr;
  CommonModuleManager* _commonModule = nullptr;
};

}  // namespace Marovia
