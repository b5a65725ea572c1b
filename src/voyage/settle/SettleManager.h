#pragma once
// The settlement of each voyage at arrival: the total of the coins spent and the rent paid, the
// last five totals and the best one, the fuel cost put into the piggy bank as diamonds, and what
// the settlement panel shows (the total, a new record, an average per passenger star level and
// the voyage's best passenger).
#include <cstdint>

#include "framework/scope/AbstractRoles.h"
#include "voyage/settle/SettleDisplayData.h"

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class MaroviaSaveModel;
class AssetsManager;
class SailingManager;

class SettleManager : public Vosk::AbstractExecutor {
  SYS_TYPE(SettleManager, "Marovia.SettleManager", Vosk::AbstractExecutor)
 public:
  static constexpr size_t HistoryLength = 5;
  static constexpr float BestFactorMin = 1.2f;
  static constexpr float BestFactorMax = 1.5f;

  SettleManager();
  ~SettleManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }

  // Before the voyage record is reset: its earnings and fuel cost are still the voyage's.
  virtual void AtPortSettle();
  // Marks the total as seen (saved), then gives the display record.
  const SettleDisplayData& GetDisplayData();

 private:
  void FillPassengers(int32_t total);

  MaroviaSaveModel* saveModel_ = nullptr;
  Vosk::UIExecutor* mainUI_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  SailingManager* sailingManager_ = nullptr;
  SettleDisplayData display_;
};

}  // namespace Marovia
