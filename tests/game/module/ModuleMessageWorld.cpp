// The module message world's bodies, compiled once for the module's tests.
#include "activities/panels/JigsawPuzzleEventExecutor.h"
#include "game/module/ModuleMessageWorld.h"
#include "progression/collection/FourStarsDetailsUIExecutor.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "store/offers/InterstitialGiftUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"

namespace savetest {

// These doubles are made once per test and handed to the scope later, so a test can set them up or
// read them through its members across several Start calls.
ModuleMessageTableTest::ModuleMessageTableTest()
    : hud(std::make_shared<HudLog>(log)),
      rotation(std::make_shared<RotationLog>(log)),
      roles(std::make_shared<RolesLog>(log)),
      store(std::make_shared<StoreLog>(log)),
      user(std::make_shared<UserManager>()),
      modifier(std::make_shared<ModifierExecutor>()),
      soliciting(std::make_shared<SolicitingManager>()) {}
ModuleMessageTableTest::~ModuleMessageTableTest() = default;

// The definition sits in this source file, so only code here can instantiate it. The double is
// registered under the panel's own type as well as IExecutor, which lets the module find it by
// either.
template <class T>
void ModuleMessageTableTest::Panel(SaveScope& s, const std::string& name) {
  s.Register<T>(std::make_shared<ShowLog<T>>(log, name)).template As<Vosk::IExecutor>();
}

void ModuleMessageTableTest::SetUp() {
  SaveModelTest::SetUp();
  auto buildings = std::make_shared<Buildings>();
  // The singleton owns the manager; the fixture keeps a plain pointer to it for placing buildings,
  // valid as long as the singleton is not replaced again.
  buildings_ = buildings.get();
  sys::Singleton<BuildingManager>::Replace(buildings);
  // The lambda is only stored here. Doubles made inside it are new whenever it runs, while the
  // captured members such as hud and rotation are the same objects each time.
  moreServices = [this](SaveScope& s) {
    s.Register<MainUIExecutor>(hud).As<Vosk::IExecutor>();
    s.Register<TutorialManager>(std::make_shared<TutorialLog>(log)).As<Vosk::IExecutor>();
    s.Register<TrackManager>(std::make_shared<TrackLog>(log)).As<Vosk::IExecutor>();
    s.Register<ActivityCarouselManager>(rotation).As<Vosk::IExecutor>();
    s.Register<MainPanelManager>(std::make_shared<EntriesLog>(log)).As<Vosk::IExecutor>();
    s.Register<MissionManager>(std::make_shared<MissionsLog>(log)).As<Vosk::IExecutor>();
    s.Register<LeaderboardSimulateManager>(std::make_shared<RaceLog>(log)).As<Vosk::IExecutor>();
    s.Register<RoleCollectionManager>(roles).As<Vosk::IExecutor>();
    s.Register<StoreManager>(store).As<Vosk::IExecutor>();
    s.Register<UserManager>(user).As<Vosk::IExecutor>();
    s.Register<ModifierExecutor>(modifier).As<Vosk::IExecutor>();
    s.Register<SolicitingManager>(soliciting).As<Vosk::IExecutor>();
    Panel<InterstitialGiftUIExecutor>(s, "InterstitialGift");
    Panel<ToastUIExecutor>(s, "Toast");
    Panel<GetRewardUIExecutor>(s, "GetReward");
    Panel<CoinAnimUIExecutor>(s, "CoinAnim");
    Panel<JigsawPuzzleEventExecutor>(s, "JigsawPuzzleEvent");
    Panel<FourStarsDetailsUIExecutor>(s, "FourStarsDetails");
    Panel<NewRolePanelExecutor>(s, "NewRole");
    Panel<AssuresUIExecutor>(s, "Assures");
    Panel<PortExecutor>(s, "Port");
    Panel<ShopPanelUIExecutor>(s, "Shop");
    Panel<NotEnoughDiamondExecutor>(s, "NotEnoughDiamond");
    Panel<DiyUIExecutor>(s, "Diy");
  };
}

MaroviaModule& ModuleMessageTableTest::Start() {
  Boot();
  module = std::make_shared<MaroviaModule>();
  module->SetServiceScope(scope.get());
  // Booting the services writes lines of its own, so the log is emptied last and a test sees only
  // what its messages cause. The returned reference is valid until the next Start, which replaces
  // the module.
  log.clear();
  return *module;
}

}  // namespace savetest
