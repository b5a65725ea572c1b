#pragma once
// One push message, read from and written to JSON under the native side's names.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"

namespace FirebaseExt {

class FirebaseMessage {
 public:
  FirebaseMessage() = default;
  FirebaseMessage(std::optional<std::string> messageId, std::optional<std::string> messageType,
                  std::optional<std::string> senderId, std::optional<std::string> from, std::optional<std::string> to,
                  int32_t ttl, int64_t sentTime);

  std::optional<std::string> MessageId;
  std::optional<std::string> MessageType;
  std::optional<std::string> SenderId;
  std::optional<std::string> From;
  std::optional<std::string> To;
  sys::Dictionary<std::string, std::string> Data;
  int32_t Ttl = 0;
  int64_t SentTime = 0;

  // The map is shown as its JSON text.
  std::string ToString() const;

  SYS_JSON_FIELDS_EX(FirebaseMessage, (MessageId, ReadWrite, "message_id"), (MessageType, ReadWrite, "message_type"),
                     (SenderId, ReadWrite, "sender_id"), (From, ReadWrite, "from"), (To, ReadWrite, "to"),
                     (Data, ReadWrite, "data"), (Ttl, ReadWrite, "ttl"), (SentTime, ReadWrite, "sent_time"))
};

}  // namespace FirebaseExt
