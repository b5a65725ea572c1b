#include "backend/entity/Book.h"
#include "backend/entity/CustomToken.h"
#include "backend/entity/INothing.h"
#include "backend/entity/PaperFile.h"
#include "backend/entity/UserProfile.h"

#include <utility>

#include "backend/service/Extensions.h"
#include "backend/service/ValueText.h"
#include "engine/files/FileSystem.h"
#include "runtime/json/JsonConvert.h"

namespace FirebaseExt::Entity {

namespace {
std::string Opt(const std::optional<std::string>& v) { return v.value_or(""); }
}  // namespace

INothing::~INothing() = default;

Book::Paper::Paper(std::string name, int64_t length, std::string url, std::string sha2, std::string contentType,
                   int64_t updatedAt, int64_t createdAt)
    : Name(std::move(name)), Length(length), Url(std::move(url)), Sha2(std::move(sha2)), ContentType(std::move(contentType)),
      UpdatedAt(updatedAt), CreatedAt(createdAt) {}

std::string Book::Paper::ToString() const {
  return "Name: " + Name + ", Length: " + std::to_string(Length) + ", Url: " + Url + ", Sha2: " + Sha2 +
         ", ContentType: " + ContentType + ", UpdatedAt: " + std::to_string(UpdatedAt) +
         ", CreatedAt: " + std::to_string(CreatedAt);
}

Book::Book(std::string id, std::string name, int32_t version, std::string description, std::optional<std::string> extends,
           int64_t updatedAt, int64_t createdAt)
    : Id(std::move(id)), Name(std::move(name)), Version(version), Description(std::move(description)),
      Extends(std::move(extends)), UpdatedAt(updatedAt), CreatedAt(createdAt) {}

std::string Book::ToString() const {
  return "Id: " + Id + ", Name: " + Name + ", Version: " + std::to_string(Version) + ", Description: " + Description +
         ", Extends: " + Opt(Extends) + ", UpdatedAt: " + std::to_string(UpdatedAt) +
         ", CreatedAt: " + std::to_string(CreatedAt) + ", Files: " + sys::ToJsonString(Files);
}

UserProfile::UserProfile(std::string uid, std::string extId, std::string name, int32_t state, std::optional<std::string> bio,
                         int64_t createdAt)
    : Uid(std::move(uid)), ExtId(std::move(extId)), Name(std::move(name)), State(state), Bio(std::move(bio)),
      CreatedAt(createdAt) {}

std::string UserProfile::ToString() const {
  return "Uid: " + Uid + ", ExtId: " + ExtId + ", Name: " + Name + ", State: " + std::to_string(State) +
         ", Bio: " + Opt(Bio) + ", CreatedAt: " + std::to_string(CreatedAt);
}

CustomToken::CustomToken(std::string uid, std::string token) : Uid(std::move(uid)), Token(std::move(token)) {}

std::string CustomToken::ToString() const { return "Uid: " + Uid; }

void CustomToken::ReadJson(const sys::Json& in) {
  Service::RequireMember(in, "uid");
  Service::RequireMember(in, "token");
  sys::ReadFields(in, *this);
}

PaperFile::PaperFile(std::string fileName, std::optional<std::vector<uint8_t>> data, std::optional<std::string> filePath,
                     const std::optional<std::string>& contentType)
    : FileName(std::move(fileName)), Data(std::move(data)), ContentType(contentType.value_or("application/octet-stream")),
      FilePath(std::move(filePath)) {}

PaperFile PaperFile::CreateFromData(std::string fileName, std::vector<uint8_t> data,
                                    const std::optional<std::string>& contentType) {
  std::string type = contentType ? *contentType
                                 : Service::Extensions::GetMineTypeFromFileExtension(engine::FileSystem::GetExtension(fileName));
  return PaperFile(std::move(fileName), std::move(data), std::nullopt, type);
}

PaperFile PaperFile::CreateFromFile(const std::string& filePath, const std::optional<std::string>& contentType) {
  return PaperFile(engine::FileSystem::GetFileName(filePath), std::nullopt, filePath, contentType);
}

std::string PaperFile::ToString() const {
  return "FileName: " + FileName + ", Data: " + (Data ? std::to_string(Data->size()) + " bytes" : std::string()) +
         ", ContentType: " + ContentType;
}

}  // namespace FirebaseExt::Entity
