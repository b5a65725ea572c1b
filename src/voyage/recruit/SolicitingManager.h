#pragma once
// Recruiting and residents. At each port the player draws the recruits of the next voyage from
// the roles of the voyage's ports and of every port, as the recruiting table's pools say; ordinary
// recruits can be re-drawn for an advert or diamonds; every n-th draw adds a reward role. The
// confirmed recruits wait in the recruiting record until departure. The same manager keeps the
// residents of the guest rooms and the staying special visitors, builds the cards and room data
// of the resident panels, keeps the HUD's resident hint and ends a resident's stay.
//
// Recruiting lives in SolicitingManager.cpp, residents in voyage/residents/.
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "framework/scope/PendingExecutor.h"
#include "runtime/collections/Dictionary.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "voyage/residents/ResidentListData.h"

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

struct AccumulatedSolicitation;
struct BuildingSaveData;
struct SolicitingSaveData;
struct VisitorInfo;
class AssetsManager;
class IVoyageEvents;
class LobbyManager;
class MaroviaSaveModel;
class RoleCollectionManager;
class SailingManager;
class ITutorialGuide;
class Visitor;

class SolicitingManager : public Vosk::PendingExecutor {
  SYS_TYPE(SolicitingManager, "Marovia.SolicitingManager", Vosk::PendingExecutor)
 public:
  using RoleType = MaroviaCommon::RoleType;
  using VisitorInfoPtr = std::shared_ptr<VisitorInfo>;
  using CardPtr = std::shared_ptr<SolicitingVisitorInfo>;

  SolicitingManager();
  ~SolicitingManager() override;
  void OnInit() override;

  // ---- recruiting ----
  // A new recruit list for the voyage (the draw display).
  SolicitingDisplay& GetSolicitList();
  // Re-draws the ordinary recruits; `poolID` is AD or Diamond (the panel has taken the payment).
  SolicitingDisplay& RefreshSolicitListAgain(RecruitPoolID poolID);
  // What the panel shows when it opens (the confirmed display).
  SolicitingDisplay& GetNewSolicitingDisplay();
  bool IsSolicitComplete() const;
  virtual bool IsRoleUnlocked(RoleType roleType) const;
  // The current reward-role row, skipping (and saving past) rows whose role is unlocked.
  const AccumulatedSolicitation* GetCurAccumulatedSolicitationConfig();
  // Departure book-keeping for the visitors just created from the confirmed recruits.
  void SaveNewRoleType(const std::vector<Visitor*>& newVisitorsList);
  // The whole departure after the visitor manager made the recruits' visitors: their records,
  // the staying list, the statistics, the missions, the hint and SaveNewRoleType. Nothing without
  // new visitors.
  void HandleDepartureVisitors(const std::vector<Visitor*>& newVisitors);
  void SaveData();

  // The roles of one draw of `capacity` places.
  std::vector<RoleType> GetNewSolicitTypes(SolicitingDisplay& display, RecruitPoolID poolID, int32_t capacity,
                                           bool solicitAgain);

  const SolicitingDisplay& DrawDisplay() const { return _solicitingDisplay; }
  const SolicitingDisplay& ConfirmedDisplay() const { return _newSolicitingDisplay; }

  // ---- residents ----
  void RefreshSpecialVisitorInfos();
  // Rebuilds the special-visitor list and returns it.
  virtual const std::vector<VisitorInfoPtr>& SpecialVisitorInfos();
  bool HadSpecialVisitor();
  // (had, visitor id, record) of the room's resident; an entry whose record is gone is removed.
  std::tuple<bool, int32_t, VisitorInfoPtr> IsRoomHadSetResidentVisitor(int32_t roomId);
  // (show, visitor id, role, former).
  std::tuple<bool, int32_t, RoleType, bool> IsShowGuestRoomResidentHead(const BuildingSaveData& roomData);
  std::vector<CardPtr> GetResidentList(int32_t roomType, int32_t roomId);
  bool CheckVisitorCanCheckIn(const SolicitingVisitorInfo* vInfo, int32_t bId, int32_t buildingType);
  std::vector<int32_t> SetResidentVisitor(const std::shared_ptr<BuildingSaveData>& bData,
                                          const SolicitingVisitorInfo& vInfo);
  bool HadBetterResidentVisitor(int32_t roomId, int32_t curVId, int32_t curVLevel);
  bool CanSetResidentVisitor(const BuildingSaveData& bData);
  ResidentListData GetResidentRoomListData();
  void InitHadSetResidentRoomInfo(ResidentRoomInfo& roomInfo, const VisitorInfo& vInfo);
  bool CanAutoSetResident(ResidentListData& residentListData);
  bool AutoSetResidentVisitor(ResidentListData& residentListData, bool onlyCheck);
  // Recomputes the HUD's resident hint (the argument is not used).
  virtual void CheckResidentListBtnTips(bool refreshSpecialInfos);
  // (staying, gone) cards for the offline pop-up.
  std::pair<std::vector<CardPtr>, std::vector<CardPtr>> GetOfflineVisitorList();
  void AddStayVisitor(const VisitorInfo& vInfo);
  void RemoveStayVisitor(const VisitorInfo& vInfo);
  int32_t GetStayVisitorCount(int32_t bId) const;
  void RemoveResidentVisitorByTimeOut(Visitor* v);
  void SetNewResidentVisitor(int32_t vId, const std::shared_ptr<BuildingSaveData>& bData, bool cleanStayTime);
  void CancelResidentVisitor(int32_t vId, bool removeResidentRole, bool cleanStayTime);

  // The least star level a room of that type takes.
  static int32_t QueryRoomLowestVisitorLevel(int32_t roomType);

 private:
  SolicitingSaveData* Data() const;
  bool RecruitTutorialDone() const;
  std::vector<RoleType> PickRoles(std::vector<RoleType>& levelList, int32_t count, int32_t level);
  void ConvertConfirmInfoToDisplay(SolicitingDisplay& display, const VisitorInfoPtr& visitorInfo,
                                   sys::Dictionary<int32_t, int32_t>& normalIndexDic);
  void CalcVacantRoomInfo(SolicitingDisplay& display, bool refreshAgain);
  void HandleSolicitingRewardRole(SolicitingDisplay& display);
  void SetUpSolicitingRewardRole(SolicitingDisplay& display);
  int32_t CalcStayVisitorCount();
  void ReplenishNormalVisitors(int32_t total, int32_t stayCount);
  void AtShipVisitorsDisplay(SolicitingDisplay& display);
  CardPtr AtShipCard(const VisitorInfo& info, bool resident);
  bool SetSuitableVisitorAndReplace(ResidentListData& data, std::vector<VisitorInfoPtr>& candidates,
                                    ResidentRoomInfo& room, bool onlyCheck);
  Visitor* VisitorAboard(int32_t vId) const;
  VisitorInfoPtr LoadInfo(int32_t vId) const;
  int32_t StarLevel(RoleType role) const;
  bool IsResidentOfOtherRoom(int32_t vId, int32_t roomId) const;
  void RefreshRoomViews(int32_t roomId);
  std::shared_ptr<BuildingSaveData> RoomData(int32_t roomId, bool ignoreBuilding) const;

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  RoleCollectionManager* _roleCollectionManager = nullptr;
  SailingManager* _sailingManager = nullptr;
  IVoyageEvents* _eventManager = nullptr;
  Vosk::UIExecutor* _mainUI = nullptr;
  LobbyManager* _lobbyManager = nullptr;
  ITutorialGuide* _tutorialManager = nullptr;

  SolicitingDisplay _solicitingDisplay;
  SolicitingDisplay _newSolicitingDisplay;
  sys::Dictionary<RecruitPoolID, int32_t> _solicitingTimesDic;
  std::vector<CardPtr> _atShipVisitorInfos;
  std::vector<VisitorInfoPtr> _specialVisitorInfos;
  std::vector<CardPtr> _residentList;
};

}  // namespace Marovia
