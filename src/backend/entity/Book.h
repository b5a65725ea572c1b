#pragma once
// A named, versioned set of files in the signed-in user's library, as the service sends it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/json/JsonFields.h"

namespace FirebaseExt::Entity {

class Book {
 public:
  // One file of a book.
  class Paper {
   public:
    Paper() = default;
    Paper(std::string name, int64_t length, std::string url, std::string sha2, std::string contentType, int64_t updatedAt,
          int64_t createdAt);

    std::string Name;
    int64_t Length = 0;
    std::string Url;
    std::string Sha2;
    std::string ContentType;
    int64_t UpdatedAt = 0;
    int64_t CreatedAt = 0;

    std::string ToString() const;
    bool operator==(const Paper&) const = default;

    SYS_JSON_FIELDS_EX(Paper, (Name, ReadWrite, "name"), (Length, ReadWrite, "length"), (Url, ReadWrite, "url"),
                       (Sha2, ReadWrite, "sha2"), (ContentType, ReadWrite, "contentType"),
                       (UpdatedAt, ReadWrite, "updatedAt"), (CreatedAt, ReadWrite, "createdAt"))
  };

  Book() = default;
  Book(std::string id, std::string name, int32_t version, std::string description, std::optional<std::string> extends,
       int64_t updatedAt, int64_t createdAt);

  std::string Id;
  std::string Name;
  int32_t Version = 0;
  std::string Description;
  std::optional<std::string> Extends;
  int64_t UpdatedAt = 0;
  int64_t CreatedAt = 0;
  // null in an answer reads as an empty list.
  std::vector<Paper> Files;

  // The files are shown as their JSON text.
  std::string ToString() const;
  bool operator==(const Book&) const = default;

  SYS_JSON_FIELDS_EX(Book, (Id, ReadWrite, "id"), (Name, ReadWrite, "name"), (Version, ReadWrite, "version"),
                     (Description, ReadWrite, "description"), (Extends, ReadWrite, "extends"),
                     (UpdatedAt, ReadWrite, "updatedAt"), (CreatedAt, ReadWrite, "createdAt"), (Files, ReadWrite, "files"))
};

}  // namespace FirebaseExt::Entity
