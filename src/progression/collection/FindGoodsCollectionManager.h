#pragma once
// The found-goods page of the collection book: its entries, red marks and unlock hook.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "framework/scope/AbstractRoles.h"
#include "progression/collection/CollectionDetail.h"

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
struct FindGoodsPageTraits;
template <class Traits>
class SailingEventPage;

class FindGoodsCollectionManager : public Vosk::AbstractExecutor {
  SYS_TYPE(FindGoodsCollectionManager, "Marovia.FindGoodsCollectionManager", Vosk::AbstractExecutor)
 public:
  using List = std::vector<std::shared_ptr<FindGoodsCollectionDetail>>;

  FindGoodsCollectionManager();
  ~FindGoodsCollectionManager() override;
  void OnInit() override;
  using AbstractExecutor::InvokeReturn;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }

  // Built at first use, sorted on every read: found goods first, higher stars first.
  const List& FindGoodsCollectDetailList();
  bool IsFindGoodsUnLocked(SailingEventType tempEventType) const;
  int32_t UnlockNum() const;
  bool GetIsHasRedMarkById(SailingEventType tempEventType);
  void ClearRedMarkById(SailingEventType tempEventType);
  // A lost item found for the first time (called by the sailing events).
  virtual void OnUnlockedNewFindGoods(SailingEventType sailingEventType);
  // Tester: finds every locked entry of the page.
  void TestAddFindGoods();
  // Tester: finds every locked entry of the table.
  void TestAddAllFindGoods();
  // Whether the stored red mark of the type is set.
  bool GetFindGoodsIsRedMark(SailingEventType tempEventId) const;

 private:
  MaroviaSaveModel* Save() const;
  AssetsManager* Assets() const;
  FindGoodsCollectionDetail* GetFindGoodsDetailByTypeInList(SailingEventType tempEventType);

  std::unique_ptr<SailingEventPage<FindGoodsPageTraits>> page_;
};

}  // namespace Marovia
