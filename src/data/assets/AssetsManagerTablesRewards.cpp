// Parse steps of the general tables: sign-in, wheel, return, assistants, social media, head
// pictures and the questionnaire.
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/OfferTables.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

// Loads the rewards for the wheel, sign-in, returning players, assistants, social media, head
// pictures and the questionnaire. The steps are independent of one another: each clears one
// target, reads the rows and stores them, mostly as the shared row under its own key. Two steps
// complete the row before they store it, one keeps a single value of it, and the questionnaire
// rows are copied to a list. The targets lie in General(), Offers() and Activities().
void AssetsManager::ParseTurntable(const std::string& text) {
  constexpr const char* table = "Turntable";
  General()._rewardWheelConfig.Clear();
  for (auto& row : ReadRows<WheelConfig>(table, text)) {
    AddUnique(General()._rewardWheelConfig, row->PoolID, row, table, "_rewardWheelConfig");
  }
}

void AssetsManager::ParseActivity(const std::string& text) {
  constexpr const char* table = "Activity";
  General()._signConfig.Clear();
  for (auto& row : ReadRows<SignConfig>(table, text)) {
    AddUnique(General()._signConfig, row->PeriodID, row, table, "_signConfig");
  }
}

void AssetsManager::ParseCommodity(const std::string& text) {
  constexpr const char* table = "Commodity";
  General()._signGiftBags.Clear();
  for (auto& row : ReadRows<GiftBag>(table, text)) {
    AddUnique(General()._signGiftBags, row->GiftBagId, row, table, "_signGiftBags");
  }
}

void AssetsManager::ParseReturnConfig(const std::string& text) {
  constexpr const char* table = "ReturnConfig";
  General().ReturnConfigDic.Clear();
  for (auto& row : ReadRows<ReturnConfig>(table, text)) {
    // Keeps just the diamonds for a level: a row with Level 10 and Diamond 50 becomes the entry 10
    // to 50.
    AddUnique(General().ReturnConfigDic, row->Level, row->Diamond, table, "ReturnConfigDic");
  }
}

void AssetsManager::ParseOfflineLvUp(const std::string& text) {
  constexpr const char* table = "OfflineLvUp";
  Offers().OfflineLvUpConfigs.Clear();
  for (auto& row : ReadRows<OfflineLvUpConfig>(table, text)) {
    // Has to run before the row is stored, as the dictionary shares this object and nothing
    // completes it later in this step.
    row->FillPayID();
    AddUnique(Offers().OfflineLvUpConfigs, row->AssistantId, row, table, "OfflineLvUpConfigs");
  }
}

void AssetsManager::ParseSocialMediaConfig(const std::string& text) {
  constexpr const char* table = "SocialMediaConfig";
  General().SocialMediaConfigDic.Clear();
  for (auto& row : ReadRows<SocialMediaConfig>(table, text)) {
    AddUnique(General().SocialMediaConfigDic, row->ID, row, table, "SocialMediaConfigDic");
  }
}

void AssetsManager::ParseHeadSculpture(const std::string& text) {
  constexpr const char* table = "HeadSculpture";
  Activities().HeadSculptureConfigs.Clear();
  for (auto& row : ReadRows<HeadSculptureConfig>(table, text)) {
    // Runs on the row itself before it is shared, so a lookup by Id finds the default unlock
    // already handled.
    row->FillDefaultUnlock();
    AddUnique(Activities().HeadSculptureConfigs, row->Id, row, table, "HeadSculptureConfigs");
  }
}

void AssetsManager::ParseQuestionnaireSurveyData(const std::string& text) {
  constexpr const char* table = "QuestionnaireSurveyData";
  General().QuestionnaireConfigs.clear();
  // The rows are copied by value and keep the order of the table; as no key is checked, a repeated
  // row stays in the list.
  for (auto& row : ReadRows<QuestionnaireConfig>(table, text)) General().QuestionnaireConfigs.push_back(*row);
}

}  // namespace Marovia
