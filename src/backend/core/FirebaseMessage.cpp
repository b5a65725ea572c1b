#include "backend/core/FirebaseMessage.h"

#include <utility>

#include "runtime/json/JsonConvert.h"

namespace FirebaseExt {

FirebaseMessage::FirebaseMessage(std::optional<std::string> messageId, std::optional<std::string> messageType,
                                 std::optional<std::string> senderId, std::optional<std::string> from,
                                 std::optional<std::string> to, int32_t ttl, int64_t sentTime)
    : MessageId(std::move(messageId)), MessageType(std::move(messageType)), SenderId(std::move(senderId)),
      From(std::move(from)), To(std::move(to)), Ttl(ttl), SentTime(sentTime) {}

std::string FirebaseMessage::ToString() const {
  return "MessageId: " + MessageId.value_or("") + ", MessageType: " + MessageType.value_or("") +
         ", SenderId: " + SenderId.value_or("") + ", From: " + From.value_or("") + ", To: " + To.value_or("") + ", " +
         "Data: " + sys::ToJsonString(Data) + ", " + "Ttl: " + std::to_string(Ttl) + ", " +
         "SentTime: " + std::to_string(SentTime);
}

}  // namespace FirebaseExt
