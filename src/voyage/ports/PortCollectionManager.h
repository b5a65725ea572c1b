#pragma once
// The ports as places: which are unlocked and still marked new, the order of the destination
// map, a voyage's sailing time and fuel (set by the destination alone), the random destination,
// unlocking by ship level, and the port page of the collection book. It keeps no record of its
// own: the unlocked ports live in the voyage record, the red marks and collection rewards in two
// records of the save model.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "data/services/SaveModelNeighbours.h"
#include "framework/scope/AbstractRoles.h"
#include "voyage/ports/PortCollectionDetail.h"

namespace Marovia {

class MaroviaSaveModel;
class AssetsManager;
class IAnalytics;
class SailingManager;

class PortCollectionManager : public Vosk::AbstractExecutor, public IPortCollection {
  SYS_TYPE(PortCollectionManager, "Marovia.PortCollectionManager", Vosk::AbstractExecutor)
 public:
  // A voyage to a port without a row.
  static constexpr float DefaultSailingSeconds = 120.0f;

  PortCollectionManager();
  ~PortCollectionManager() override;
  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }

  int32_t UnlockNum() const;
  // Built at the first request, sorted at every request: unlocked first, then more stars first.
  std::vector<std::shared_ptr<PortCollectionDetail>>& PortCollectDetailList();
  bool IsPortUnLocked(PortType portType) const;
  bool GetIsHasRedMarkById(PortType portType);
  // Kept while the port's collection reward waits.
  void ClearRedMarkById(PortType portType);
  // The port's entry becomes unlocked with a red mark; a port without an entry is only logged.
  virtual void OnUnlockedNewPort(PortType portType);
  std::shared_ptr<PortCollectionDetail> GetPortDetailByTypeInList(PortType portType);
  std::vector<PortType> GetLockList();
  void TestAddPort();

  // In a save with no unlocked port: every port the ship level reaches, not marked new.
  void InitPortInfo();
  // Every port the ship level has reached that is still locked, marked new.
  void AddPort() override;
  void SetPort(PortType portType, bool isNew);

  float GetSailingTime(PortType startId, PortType endId) const;
  int32_t GetSailingOil(PortType endId) const;
  // Hours, minutes and seconds, at least two digits each ("01:30:00", "100:00:00").
  static std::string GetTime(float seconds);
  // The destination: the chosen one, else an unlocked port other than the current one drawn at
  // random (only Miami and Boston before the port tutorial); None when there is no candidate.
  PortType GetPort();
  // The current port, the destination, the other unlocked ports by `order`, then the locked
  // ports by unlock level.
  const std::vector<PortType>& SetPortList();
  void SetPortListStatus();
  void SetProtListStatus(PortType portType);

 private:
  bool StoredRedMark(PortType portType);

  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  IAnalytics* trackManager_ = nullptr;
  SailingManager* sailingManager_ = nullptr;

  std::vector<PortType> portTypes;
  std::vector<PortType> ports;
  std::vector<PortType> lockPorts;
  std::vector<std::shared_ptr<PortCollectionDetail>> portCollectDetailList;
  bool detailsBuilt_ = false;
};

}  // namespace Marovia
