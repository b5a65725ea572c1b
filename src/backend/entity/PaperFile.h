#pragma once
// One file to upload into a book: its name, and its content in memory or the path to read it from.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace FirebaseExt::Entity {

struct PaperFile {
  // An absent media type becomes "application/octet-stream".
  PaperFile(std::string fileName, std::optional<std::vector<uint8_t>> data, std::optional<std::string> filePath,
            const std::optional<std::string>& contentType);

  std::string FileName;
  std::optional<std::vector<uint8_t>> Data;
  std::string ContentType;
  std::optional<std::string> FilePath;

  // Without a media type it is looked up by the file name's extension (exact letter case).
  static PaperFile CreateFromData(std::string fileName, std::vector<uint8_t> data,
                                  const std::optional<std::string>& contentType = std::nullopt);
  // The file name is the path's last component; no lookup by extension.
  static PaperFile CreateFromFile(const std::string& filePath, const std::optional<std::string>& contentType = std::nullopt);

  // "FileName: …, Data: <n> bytes, ContentType: …" (the path is not shown).
  std::string ToString() const;
};

}  // namespace FirebaseExt::Entity
