#pragma once
// The collection book's model: one progress bar per page with its milestone chests, the red
// points of the pages and chests, and the tip of the HUD's book button.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/config/records/ConfigEnums.h"
#include "framework/scope/AbstractRoles.h"
#include "progression/collection/ProgressBarData.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

class MaroviaSaveModel;
class AssetsManager;

class CollectIllustratedManager : public Vosk::AbstractExecutor {
  SYS_TYPE(CollectIllustratedManager, "Marovia.CollectIllustratedManager", Vosk::AbstractExecutor)
 public:
  using BarMap = sys::Dictionary<IllustratedType, std::shared_ptr<ProgressBarData>>;

  CollectIllustratedManager();
  ~CollectIllustratedManager() override;
  void OnInit() override {}
  using AbstractExecutor::InvokeReturn;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }

  // The bars, in the order the pages first occur in the milestone table; built when missing.
  const BarMap& ProgressBarDataDic();
  // Builds the bars once; later calls do nothing.
  void AnalyseData();
  // Recounts the page and refreshes its bar and chest flags; a page without milestones gets an
  // empty bar.
  std::shared_ptr<ProgressBarData> GetRefreshProgressBarDataByType(IllustratedType illustratedType);
  // The chest was opened: stored at once, the bar follows at its next refresh.
  void SetIsPickUpedTrueById(int32_t nProgressId, IllustratedType curShowType, const std::function<void()>& cb);
  bool GetPersonIsHadRedPoint();
  bool GetPortIsHadRedPoint() const { return false; }
  bool GetEventIsHasRedPoint();
  bool GetFindGoodsIsHasRedPoint();
  // A chest is reachable and not opened, by the flags last computed.
  bool GetGiftBarIsHadRedPoint();
  std::vector<IllustratedType> GetNotPickGiftTypes();
  // The book button's tip (HUD message 16): a role or event red mark or a waiting chest; found
  // goods and ports do not count.
  virtual void RefreshEntranceTip();

  int32_t GetQuantityReachedNumByType(IllustratedType illustratedType);
  bool GetIsCanPickUpByCollectType(int32_t nProgressId, int32_t reachedNum, int32_t triggerTargetValue);
  bool GetIsPickUped(int32_t nProgressId, IllustratedType illustratedType);
  int32_t GetTriggerSpecialEventNum();
  int32_t GetPickUpedTrueNum();

 private:
  MaroviaSaveModel* Save() const;
  AssetsManager* Assets() const;
  static float Percent(int32_t reached, int32_t total);

  BarMap bars_;
  bool analysed_ = false;
};

}  // namespace Marovia
