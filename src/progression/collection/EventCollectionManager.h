#pragma once
// The special-event page of the collection book: its entries, red marks and unlock hook.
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
struct EventPageTraits;
template <class Traits>
class SailingEventPage;

class EventCollectionManager : public Vosk::AbstractExecutor {
  SYS_TYPE(EventCollectionManager, "Marovia.EventCollectionManager", Vosk::AbstractExecutor)
 public:
  using List = std::vector<std::shared_ptr<EventCollectionDetail>>;

  EventCollectionManager();
  ~EventCollectionManager() override;
  void OnInit() override;
  using AbstractExecutor::InvokeReturn;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }

  // Built at first use, sorted on every read: met events first, higher stars first.
  const List& EventCollectDetailList();
  bool IsEventUnLocked(SailingEventType tempEventType) const;
  int32_t UnlockNum() const;
  bool GetIsHasRedMarkById(SailingEventType tempEventType);
  void ClearRedMarkById(SailingEventType tempEventType);
  // A special event met for the first time (called by the sailing events).
  virtual void OnUnlockedNewEvent(SailingEventType sailingEventType);
  // Tester: meets the first locked event of the page.
  void TestAddEvent();
  // Tester: meets every locked event of the table.
  void TestAddAllEvent();
  // Whether the stored red mark of the type is set.
  bool GetEventIsRedMark(SailingEventType tempEventId) const;

 private:
  MaroviaSaveModel* Save() const;
  AssetsManager* Assets() const;
  EventCollectionDetail* GetEventDetailByTypeInList(SailingEventType tempEventType);

  std::unique_ptr<SailingEventPage<EventPageTraits>> page_;
};

}  // namespace Marovia
