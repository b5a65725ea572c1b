#include "game/scope/MaroviaLifetimeScope.h"

#include <stdexcept>

#include "activities/carousel/ActivityManagers.h"
#include "activities/module/ActivityModule.h"
#include "activities/panels/ActivityExecutors.h"
#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/module/CommonModuleManager.h"
#include "common/time/TimeSystem.h"
#include "common/widgets/ClickedWavePanel.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "events/EventExecutors.h"
#include "events/EventManagers.h"
#include "framework/module/ModuleSystem.h"
#include "framework/res/ResSubSystem.h"
#include "framework/storage/StorageSystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/scene/SceneCreator.h"
#include "game/scope/MaroviaDispatcher.h"
#include "game/skin/MaroviaSkinManager.h"
#include "merge/MergeExecutors.h"
#include "merge/MergeManagers.h"
#include "online/OnlineExecutors.h"
#include "online/OnlineManagers.h"
#include "online/track/TrackManager.h"
#include "progression/ProgressionExecutors.h"
#include "progression/ProgressionManagers.h"
#include "runtime/text/Formatter.h"
#include "seasonal/SeasonalExecutors.h"
#include "seasonal/SeasonalManagers.h"
#include "store/offers/OfferExecutors.h"
#include "store/offers/OfferManagers.h"
#include "store/shop/ShopExecutors.h"
#include "tutorial/TutorialExecutors.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/hud/HudExecutors.h"
#include "utility/pathfinding/TilemapSettingsModel.h"
#include "voyage/VoyageExecutors.h"
#include "voyage/VoyageManagers.h"

namespace Marovia {

void MaroviaLifetimeScope::Configure() {
  // The trusted clock comes first: services read it from their initialisation on.
  TimeSystem::Init(true);

  // The game's storage and panel asset set.
  Add(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem, Vosk::IFixedUpdate>();
  Add(std::make_shared<Vosk::ResSubSystem>(sys::Format(PanelLabel, LifetimeType))).As<Vosk::ISystem>();
  // Panel executors, one per panel.
  Add(std::make_shared<MainUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MissionUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GetRewardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SettlementUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<TutorialPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RatePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SettingPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<LevelUpdateUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SailingPopUpExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmptyUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CoinAnimUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ToastUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuySpeedUpUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ShopPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<IllustratedPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<AssuresUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<AssuresTipPopUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<DiyUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CutSenceExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuildSpeedUpUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MaroviaSkinUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<AllNotEnoughUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SkinShopExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FloorUnlockHintUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FloorBuildDetailsUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OpenTreasurePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GuestPerformancePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FloorUnlockNewUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<IllustratedDetailsPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RewardWheelPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ResearchPortRewardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SpecialSceneryExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OfflineRewardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MaintainSmokePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ClearAllDataExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RegainDiamondExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SignDayPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ResidentUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmployeeInfoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<UnLockNewSystemPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NoneWaterAndElectricityExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ExtraVisitorExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FlotsamEventExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<VisitorTipEventExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FindGoodsExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NewSpecialSceneryExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NewSceneryTwoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NewSpecialRewardExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OilTankNotEnoughExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuyEngineerUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PassCardBuyPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ResidentListUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SavingGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SailingStarGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ProgressGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PassCardPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FirstGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EndlessGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<DailyGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SkinMergeGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuyLobbyMgrUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ShipBodyLevelUpUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NotEnoughDiamondExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<HallowmasShopExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NewRolePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GPDownloadUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChristmasShopExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FrogShopExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortBuildingExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortInvestUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortInvestInfoUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<InterstitialGiftUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GameQuitUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RestartPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NetworkLoadingPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<LobbyMgrUpgradeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PersonalInfoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortUnderConstructionExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmployeeAutomationExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ClickedWaveExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ActivityLoadingExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<QuestionnaireUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<JigsawPuzzleEventExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<JigsawPuzzleRewardExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RoleShredMergeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FourStarsDetailsUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeAutoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PuzzleMatchAutoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GridAutoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OfflineVisitorUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmployeeManagementUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NotEnoughRoleShredExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuildingMergeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeDetailPopUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuildingMergeLoadingExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeNotEnoughExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeBoxRewardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeUnlockInfoUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GuestGameUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GuestLotteryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmployeeBeingLazyUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<AssuresRewardReadMeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<HalloweenPreviewUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<TimeLimitatedGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<DisposableGiftTipExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NetworkErrorUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChristmasScoreRewardExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChristmasSelectTeamUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChristmasEndRewardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeUnlockKeyInfoUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CloseMergeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChinaFeedBackExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OpenGridEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<JigsawPuzzleEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<LeaderboardEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PuzzleMatchEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<JigsawPuzzleEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<LeaderboardEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OpenGridEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PuzzleMatchEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ModifierExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<HalloweenPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<HallowGetShipSkinPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<TimePassCardPanelUIExecutor>()).As<Vosk::IExecutor>();
  // Managers.
  Add(std::make_shared<InternalGameSavingManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MissionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<TutorialManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<UserManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<TrackManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<AudioManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<StoreManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SettleManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SolicitingManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortCollectionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<StaminaManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<MaroviaSkinManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CollectIllustratedManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SailingManager>()).As<Vosk::IExecutor, Vosk::ITick>();
  Add(std::make_shared<EventManager>()).As<Vosk::IExecutor, Vosk::ITick>();
  Add(std::make_shared<EventCollectionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FindGoodsCollectionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NotificationManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RewardWheelManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<SignDayManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RemoteGameSavingManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortBuildingManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BsHTTPManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CommonModuleManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ADManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<ActivityCarouselManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MainPanelManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<LeaderboardSimulateManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<BuildingMergeManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<GuestGameManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GuestLotteryManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<HalloweenModelManager>()).As<Vosk::IModel>();
  Add(std::make_shared<HalloweenSysManager>()).As<Vosk::ISystem, Vosk::IUpdate>();
  Add(std::make_shared<GiftLimitationManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<ChristmasActivityManager>()).As<Vosk::IExecutor>();
  // Models, the dispatcher, the assets, the scene and its camera, module 2 and the pass models.
  Add(std::make_shared<Utility::TilemapSettingsModel>()).As<Vosk::IModel>();
  Add(std::make_shared<MaroviaSaveModel>()).As<Vosk::IModel, Vosk::ITick>();
  Add(std::make_shared<MaroviaGlobalSettingsModel>()).As<Vosk::IModel>();
  Add(std::make_shared<MaroviaDispatcher>()).AsImplementedInterfaces();
  Add(std::make_shared<AssetsManager>()).As<Vosk::ISystem>();
  Add(std::make_shared<SceneCreator>()).As<Vosk::IExecutor>();
  Add(std::make_shared<DeckJPSUtility>()).As<Vosk::IUtility, Vosk::IUpdate>();
  Add(std::make_shared<SceneViewCtrl>()).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
  Add(std::make_shared<ActivityModule>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EdPassCardModelManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<EdPassCardSysManager>()).As<Vosk::ISystem>();
  Add(std::make_shared<EdPassCardPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EdPassExpBuyPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EdPassVipCardBuyPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<TimePassCardModelManager>()).As<Vosk::IModel>();
  Add(std::make_shared<TimePassCardSysManager>()).As<Vosk::ISystem, Vosk::IUpdate>();

  RegisterBuildCallback([this] { AddActivityModule(); });
  // The builders go with the build: keep what each registration was listed under.
  for (auto& r : registered_) {
    r.roles = r.builder->InterfaceTypes();
    r.builder = nullptr;
  }
}

void MaroviaLifetimeScope::AddActivityModule() {
  auto* modules = Get<Vosk::ModuleSystem>(true);
  auto activity = GetShared<ActivityModule>(false);
  if (!modules || !activity) return;
  try {
    modules->AddModule(ActivityModuleId, activity);
  } catch (const std::invalid_argument& e) {
    // A game scope built again after its module was left: the module system keeps the first
    // entry of id 2 (now gone), so this scope's activity module cannot be reached as module 2.
    engine::Debug::LogError(std::string("[Marovia] module 2 not added: ") + e.what());
  }
}

std::vector<std::string> MaroviaLifetimeScope::RegisteredTypeNames() const {
  std::vector<std::string> names;
  names.reserve(registered_.size());
  for (const auto& r : registered_) names.push_back(r.type->FullName());
  return names;
}

std::vector<std::vector<std::string>> MaroviaLifetimeScope::RegisteredRoleNames() const {
  std::vector<std::vector<std::string>> roles;
  roles.reserve(registered_.size());
  for (const auto& r : registered_) {
    std::vector<std::string> names;
    for (const sys::TypeInfo* type : r.roles) names.push_back(type->FullName());
    roles.push_back(std::move(names));
  }
  return roles;
}

template <class I>
std::vector<std::string> MaroviaLifetimeScope::NamesOf(const Vosk::LoopList<I>& list) const {
  std::vector<std::string> names;
  if (!list) return names;
  for (I* item : *list) {
    const void* identity = dynamic_cast<const void*>(item);
    std::string name = "?";
    for (const auto& r : registered_) {
      if (r.identity == identity) {
        name = r.type->FullName();
        break;
      }
    }
    names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::string> MaroviaLifetimeScope::LoopTypeNames(Vosk::PlayerLoopTiming timing) const {
  using T = Vosk::PlayerLoopTiming;
  switch (timing) {
    case T::Initialized: return NamesOf(initializeds);
    case T::Start: return NamesOf(starts);
    case T::FixedUpdate: return NamesOf(fixedUpdates);
    case T::Update: return NamesOf(updates);
    case T::LateUpdate: return NamesOf(lateUpdates);
    case T::Tick: return NamesOf(ticks);
    case T::LateTick: return NamesOf(lateTicks);
  }
  return {};
}

}  // namespace Marovia
