#pragma once
// Two-team Christmas contest. No contest runs yet: its record holds no round and no team, and
// points given to it are kept in the record until a round can take them.
#include <cstdint>
#include <string>

#include "data/records/FeatureRecords.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class ChristmasActivityManager : public PendingExecutor {
  SYS_TYPE(ChristmasActivityManager, "Marovia.ChristmasActivityManager", PendingExecutor)
  ~ChristmasActivityManager() override;
 public:
  // The icon name of the player's contest team; none before a team is chosen.
  std::string GetChristmasIcon() const { return {}; }
  std::string GetChristmasIconBG() const { return {}; }
  // The stocking item's picture of the player's team.
  std::string GetChristmasMergeIcon() const;
  std::string GetScoreIconName() const;
  // The HUD's contest entry shows; not before the contest exists.
  virtual bool ShowEntry() const { return false; }
  // Adds to the points and to those waiting for upload, and tells the merge board's score corner.
  virtual void AddPoints(int32_t points);
  virtual void CheckEntry() {}
  ChristmasActivitySaveData& ChristmasActivityData() { return data_; }
  // Reads the contest record when one is stored.
  void OnInit() override;
  // Writes the whole record under "ChristmasActivityDataPath" (also after the cloud-save restore
  // replaced it).
  virtual void SaveData();

 private:
  ChristmasActivitySaveData data_;
};

}  // namespace Marovia
