// Parse steps of the general tables: sign-in, wheel, return, assistants, social media, head
// pictures and the questionnaire.
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

void AssetsManager::ParseTurntable(const std::string& text) {
  constexpr const char* table = "Turntable";
  _rewardWheelConfig.Clear();
  for (auto& row : ReadRows<WheelConfig>(table, text)) {
    AddUnique(_rewardWheelConfig, row->PoolID, row, table, "_rewardWheelConfig");
  }
}

void AssetsManager::ParseActivity(const std::string& text) {
  constexpr const char* table = "Activity";
  _signConfig.Clear();
  for (auto& row : ReadRows<SignConfig>(table, text)) {
    AddUnique(_signConfig, row->PeriodID, row, table, "_signConfig");
  }
}

void AssetsManager::ParseCommodity(const std::string& text) {
  constexpr const char* table = "Commodity";
  _signGiftBags.Clear();
  for (auto& row : ReadRows<GiftBag>(table, text)) {
    AddUnique(_signGiftBags, row->GiftBagId, row, table, "_signGiftBags");
  }
}

void AssetsManager::ParseReturnConfig(const std::string& text) {
  constexpr const char* table = "ReturnConfig";
  ReturnConfigDic.Clear();
  for (auto& row : ReadRows<ReturnConfig>(table, text)) {
    AddUnique(ReturnConfigDic, row->Level, row->Diamond, table, "ReturnConfigDic");
  }
}

void AssetsManager::ParseOfflineLvUp(const std::string& text) {
  constexpr const char* table = "OfflineLvUp";
  OfflineLvUpConfigs.Clear();
  for (auto& row : ReadRows<OfflineLvUpConfig>(table, text)) {
    row->FillPayID();
    AddUnique(OfflineLvUpConfigs, row->AssistantId, row, table, "OfflineLvUpConfigs");
  }
}

void AssetsManager::ParseSocialMediaConfig(const std::string& text) {
  constexpr const char* table = "SocialMediaConfig";
  SocialMediaConfigDic.Clear();
  for (auto& row : ReadRows<SocialMediaConfig>(table, text)) {
    AddUnique(SocialMediaConfigDic, row->ID, row, table, "SocialMediaConfigDic");
  }
}

void AssetsManager::ParseHeadSculpture(const std::string& text) {
  constexpr const char* table = "HeadSculpture";
  HeadSculptureConfigs.Clear();
  for (auto& row : ReadRows<HeadSculptureConfig>(table, text)) {
    row->FillDefaultUnlock();
    AddUnique(HeadSculptureConfigs, row->Id, row, table, "HeadSculptureConfigs");
  }
}

void AssetsManager::ParseQuestionnaireSurveyData(const std::string& text) {
  constexpr const char* table = "QuestionnaireSurveyData";
  QuestionnaireConfigs.clear();
  for (auto& row : ReadRows<QuestionnaireConfig>(table, text)) QuestionnaireConfigs.push_back(*row);
}

}  // namespace Marovia
