/*
 * Builds the world in which the HUD activity entry tests run. SetUp queues the service
 * registrations, boots the save model, then gives it fresh activity records and a small set of
 * configuration rows. The tests then make cards and widgets with the factory helpers, advance time
 * with Run and read visibility with Shown. The services are fixture members handed to the scope as
 * shared pointers, so a test can look at the very objects the entries call. The configuration
 * helpers write through the scope and therefore need a booted model.
 */
#include "ui/hud/activity/HudEntriesWorld.h"

#include "data/assets/ActivityTables.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/ContentPacks.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia::hudentries {

RecordingRotation::~RecordingRotation() = default;
void RecordingRotation::EnterActivity(AId id, bool fromMainPage) {
  // The base method is not called, so entering leaves only this trace. The ids pile up in call
  // order, while fromMain keeps just the last call's flag.
  entered.push_back(id);
  fromMain = fromMainPage;
}

HudEntriesTest::HudEntriesTest() = default;
HudEntriesTest::~HudEntriesTest() = default;

void HudEntriesTest::SetUp() {
  SaveModelTest::SetUp();
  // Taps in a row are not debounced here.
  Utility::GlobalClickedUtils::SetDelay(0);
  // Assigned ahead of Boot(), with the services already built by the member initialisers. A type
  // argument on Register names the production class, so code asking for that class gets the
  // recording double.
  moreServices = [this](savetest::SaveScope& s) {
    s.Register<ActivityCarouselManager>(rotation).As<Vosk::IExecutor>();
    s.Register(race).As<Vosk::IExecutor>();
    s.Register(packs).As<Vosk::IExecutor>();
    s.Register<GPDownloadUIExecutor>(download).As<Vosk::IExecutor>();
    s.Register<Marovia::MissionManager>(missions).As<Vosk::IExecutor>();
    s.Register<OpenGridEntryUIExecutor>(gridEntry).As<Vosk::IExecutor>();
    s.Register<OpenGridEndUIExecutor>(gridEnd).As<Vosk::IExecutor>();
    s.Register<LeaderboardEntryUIExecutor>(raceEntry).As<Vosk::IExecutor>();
    s.Register(raceEnd).As<Vosk::IExecutor>();
    s.Register(entries).As<Vosk::IExecutor>();
  };
  Boot();
  // Level 7 is below the opening level 10 of the group added further down, so a test starts with
  // that group not yet reached.
  Model().PropertySaveData->Lv = 7;
  Model().LeaderboardSaveData = std::make_shared<LeaderboardSaveData>();
  Model().OpenGridActivityData = std::make_shared<OpenGridActivityData>();
  Model().PuzzleMatchData = std::make_shared<PuzzleMatchData>();
  Model().JigsawPuzzleSaveData = std::make_shared<JigsawPuzzleSaveData>();
  // Unlike the records above, which are replaced outright, an existing sailing record is kept.
  if (!Model().SailingSaveData) Model().SailingSaveData = std::make_shared<SailingSaveData>();
  AddGroup(10, 10);
  AddInfo(AId::GridBasedGame, MaroviaCommon::ActivityCarouselType::Consumable);
  AddInfo(AId::Leaderboard, MaroviaCommon::ActivityCarouselType::Leaderboard);
  ActivityPropConfig prop;
  prop.ActivityId = AId::GridBasedGame;
  prop.PropMax = 12;
  scope->assets->Activities().ActivityPropConfigDic.Add(AId::GridBasedGame, std::make_shared<const ActivityPropConfig>(prop));
}
void HudEntriesTest::TearDown() {
  // The switch lives outside the fixture, so a test that called PackPresent(false) would otherwise
  // leave it on for the next one.
  testsupport::SetContentPacksOn(false);
  SaveModelTest::TearDown();
}

void HudEntriesTest::AddGroup(int32_t groupId, int32_t openLevel) {
  ActivityCarouselConfig row;
  row.GroupId = groupId;
  row.OpenLevel = openLevel;
  scope->assets->Activities().ActivityCarouselConfigDic.Add(groupId, std::make_shared<const ActivityCarouselConfig>(row));
}
void HudEntriesTest::AddInfo(AId id, MaroviaCommon::ActivityCarouselType type) {
  ActivityCarouselInfo row;
  row.Id = static_cast<int32_t>(id);
  row.Type = type;
  scope->assets->Activities().ActivityCarouselInfoDic.Add(row.Id, std::make_shared<const ActivityCarouselInfo>(row));
}
// Only builds the record; the caller has to put it into the model.
std::shared_ptr<ActivityDetailSaveData> HudEntriesTest::Record(AId id, St status) {
  return std::make_shared<ActivityDetailSaveData>(10, id, status, 60, 10);
}

engine::GameObject* HudEntriesTest::WidgetObject(const char* name) {
  auto* go = engine::GameObject::Create(name);
  go->AddComponent<engine::RectTransform>();
  return go;
}
engine::GameObject* HudEntriesTest::Child(engine::Component* parent, const char* name) {
  auto* go = engine::GameObject::Create(name, parent->transform());
  go->AddComponent<engine::RectTransform>();
  return go;
}
engine::Text* HudEntriesTest::TextChild(engine::Component* parent, const char* name) {
  return Child(parent, name)->AddComponent<engine::Text>();
}
engine::Image* HudEntriesTest::ImageChild(engine::Component* parent, const char* name) {
  return Child(parent, name)->AddComponent<engine::Image>();
}
// Wires by hand the references the card works with. The button and the background sit on the
// card's own object, the rest on children.
ActivityEntryItem* HudEntriesTest::MakeCard() {
  auto* card = Widget<ActivityEntryItem>("card");
  card->entryBtn = card->gameObject()->AddComponent<engine::Button>();
  card->bgImg = card->gameObject()->AddComponent<engine::Image>();
  card->finishText = TextChild(card, "finish");
  card->openTimeText = TextChild(card, "open");
  card->previewMaskImg = ImageChild(card, "mask");
  // The countdown holds its icon, the preview time and the level label, as on the HUD.
  card->countdownCon = Child(card, "countdown");
  // Parented to the countdown container, these three go off screen with it, which Shown reports
  // because it looks at the whole hierarchy.
  auto* countdown = card->countdownCon->transform();
  card->previewTimeText = TextChild(countdown, "preview");
  card->previewLvText = TextChild(countdown, "lv");
  card->countDownIcon = ImageChild(countdown, "icon");
  card->propCon = Child(card, "props");
  card->propNumText = TextChild(card->propCon->transform(), "num");
  card->tipsCon = Child(card, "tips");
  card->lockedSp = engine::Sprite::Create("locked", {0, 0, 8, 8});
  card->countDownSp = engine::Sprite::Create("clock", {0, 0, 8, 8});
  return card;
}
bool HudEntriesTest::Shown(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
bool HudEntriesTest::Shown(engine::GameObject* go) { return go->activeInHierarchy(); }
void HudEntriesTest::Run(float seconds) {
  // The small margin keeps rounding in the summed float from adding a frame: Run(0.1f) makes two
  // steps. A time between steps is rounded up, so 0.12 makes three, and zero makes none.
  for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
}
void HudEntriesTest::PackPresent(bool present) {
  // The switch has the opposite sense: a present pack means it is off.
  testsupport::SetContentPacksOn(!present);
}

}  // namespace Marovia::hudentries
