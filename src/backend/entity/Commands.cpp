#include "backend/entity/UpdateUserBookCommand.h"
#include "backend/entity/UpdateUserProfile.h"

#include "backend/core/FirebaseExceptions.h"
#include "backend/service/Extensions.h"
#include "backend/service/MultipartFormData.h"
#include "engine/files/FileSystem.h"
#include "runtime/json/JsonConvert.h"

namespace FirebaseExt::Entity {

UpdateUserBookCommand::~UpdateUserBookCommand() = default;

bool UpdateUserBookCommand::Nothing() const {
  return !Name && !Description && !Extends && Version < 0 && (!DeleteFiles || DeleteFiles->empty());
}

nlohmann::ordered_json UpdateUserBookCommand::ToDictionary() const {
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  if (Name) map["name"] = *Name;
  if (Version >= 0) map["version"] = Version;
  if (Description) map["description"] = *Description;
  if (Extends) map["extends"] = *Extends;
  if (DeleteFiles && !DeleteFiles->empty()) map["deleteFiles"] = *DeleteFiles;
  return map;
}

std::string UpdateUserBookCommand::ToString() const {
  std::string files;
  if (DeleteFiles) {
    for (const auto& f : *DeleteFiles) files += (files.empty() ? "" : ", ") + f;
    files = "[" + files + "]";
  }
  return "Name: " + Name.value_or("") + ", Version: " + std::to_string(Version) + ", Description: " +
         Description.value_or("") + ", Extends: " + Extends.value_or("") + ", DeleteFiles: " + files;
}

UpdateUserProfile::~UpdateUserProfile() = default;

bool UpdateUserProfile::Nothing() const { return !Name && !Bio && !FcmToken && !AvatarFilePath && State < 0; }

engine::Task<void> UpdateUserProfile::IntoForm(Service::MultipartFormData& form) const {
  if (Name) form.AddField(std::string("name"), *Name);
  if (Bio) form.AddField(std::string("bio"), *Bio);
  if (State >= 0) form.AddField(std::string("state"), State);
  if (FcmToken) form.AddField(std::string("fcmToken"), *FcmToken);
  if (AvatarFilePath) {
    const std::string path = *AvatarFilePath;
    std::optional<std::vector<uint8_t>> bytes = co_await Service::Extensions::ReadAllBytesAsync(path);
    if (!bytes) throw RequestStateException("Photo file read error.");
    form.AddBinaryData(std::string("photo"), bytes, engine::FileSystem::GetFileName(path), std::string("image/*"));
  }
}

std::string UpdateUserProfile::ToString() const {
  return "Name: " + Name.value_or("") + ", Bio: " + Bio.value_or("") + ", State: " + std::to_string(State) +
         ", AvatarFilePath: " + AvatarFilePath.value_or("");
}

}  // namespace FirebaseExt::Entity
