#pragma once
// The changes to make to the signed-in user's profile; a negative state leaves it unchanged.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/entity/INothing.h"
#include "engine/routine/Task.h"

namespace FirebaseExt::Service {
class MultipartFormData;
}

namespace FirebaseExt::Entity {

class UpdateUserProfile : public INothing {
 public:
  UpdateUserProfile() = default;
  ~UpdateUserProfile() override;

  std::optional<std::string> Name;
  std::optional<std::string> Bio;
  int32_t State = -1;
  std::optional<std::string> FcmToken;  // a device push token: never logged
  std::optional<std::string> AvatarFilePath;

  bool Nothing() const override;
  // Adds "name", "bio", "state", "fcmToken" (each when it changes something), then the photo file
  // read from AvatarFilePath as "photo" with media type "image/*". A failed read fails the task
  // (RequestStateException "Photo file read error." when it gives nothing); the fields added
  // before it stay. The form must outlive the task.
  engine::Task<void> IntoForm(Service::MultipartFormData& form) const;
  // The push token is not shown.
  std::string ToString() const;
};

}  // namespace FirebaseExt::Entity
