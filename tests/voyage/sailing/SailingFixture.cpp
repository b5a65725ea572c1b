/*
 * Puts a voyage test into a known state by writing straight into the saved models: a ship part-way
 * to Boston, closing times for events at sea, or a span of time away. The readers then give back
 * the time left and the timer as last written to storage, where -1 means that no save exists.
 */
#include "voyage/sailing/SailingFixture.h"
#include "data/assets/CollectionTables.h"

namespace voyagetest {

SailingManagerTest::SailingManagerTest() = default;
SailingManagerTest::~SailingManagerTest() = default;

void SailingManagerTest::AtSea(float left, float total) {
  Model().TutorialData->MissionReward = true;
  Voyage().IsAtWharf = false;
  Voyage().SailMark = false;
  Voyage().StartPort = PortType::Miami;
  Voyage().EndPort = PortType::Boston;
  Voyage().DuaTime = total;
  Voyage().SailingTotalTimer = total - left;
}
float SailingManagerTest::Left() {
  Voyage().RefreshResidueTime();
  return Voyage().ResidueTime();
}
float SailingManagerTest::SavedTimer() {
  auto saved = scope->storage->ReadData<std::shared_ptr<SailingSaveData>>(SailingSaveData::SaveKey, Vosk::ESaveMode::File,
                                                                          Vosk::EEncrypt::None);
  return saved ? saved->SailingTotalTimer : -1.0f;
}
void SailingManagerTest::AddEventRow(SailingEventType type, EventControlGroup group, int32_t closeTime) {
  auto row = std::make_shared<EventControlDetail>();
  row->EventType = type;
  row->EventCloseTime = closeTime;
  // The detail table gets only a raw pointer, so this vector must keep the row alive.
  eventRows_.push_back(row);
  scope->assets->Collections()._eventControlDetailDic.Set(type, row.get());
  scope->assets->Collections().EventDetailGroupDic.Set(type, group);
}
void SailingManagerTest::Away(float seconds) {
  auto& user = Get<UserManager>();
  user.OfflineSeconds = seconds;
  // The cast drops part minutes: 1,000 s becomes 16.
  user.OfflineMinutes = static_cast<int32_t>(seconds / 60.0f);
}

}  // namespace voyagetest
