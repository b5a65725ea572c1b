#pragma once
// Bodies of "multipart/form-data" uploads: text, JSON and file parts in the order they were added,
// under a random 40-byte boundary ("--" and 38 letters or digits). Field and file names that are
// not plain printable ASCII, that contain "=?", or that contain a double quote (which would end the
// quoted header value) are written as "=?utf-8?Q?…?=" encoded words.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FirebaseExt::Service {

class MultipartFormData {
 public:
  static constexpr const char* ContentTypeFormat = "multipart/form-data; boundary=\"{0}\"";
  static constexpr std::string_view UHexChars = "0123456789ABCDEF";
  static constexpr std::string_view LHexChars = "0123456789abcdef";
  static constexpr std::string_view QpSpace = "_";
  static constexpr std::string_view Forbidden = "&;=?\"'%+_";
  static constexpr std::string_view Dash = "--";
  static constexpr std::string_view Crlf = "\r\n";
  static constexpr std::string_view ContentTypeHeader = "Content-Type: ";
  static constexpr std::string_view DispositionHeader = "Content-Disposition: form-data; name=\"";
  static constexpr std::string_view EndQuote = "\"";
  static constexpr std::string_view FileNameField = "; filename=\"";

  MultipartFormData();

  // Each refuses an absent field name (std::invalid_argument) and appends nothing then.
  void AddField(const std::optional<std::string>& fieldName, const std::string& value);
  void AddField(const std::optional<std::string>& fieldName, int32_t value);
  void AddJson(const std::optional<std::string>& fieldName, const std::string& json);
  // A file part. Without a file name it is named fieldName + ".png" (contents longer than the
  // 8-byte PNG signature that start with it) or + ".dat"; without a media type it takes the
  // extension's (with a file name) or "application/octet-stream". Absent contents are refused.
  void AddBinaryData(const std::optional<std::string>& fieldName, const std::optional<std::vector<uint8_t>>& contents,
                     const std::optional<std::string>& fileName = std::nullopt,
                     const std::optional<std::string>& mimeType = std::nullopt);

  // "multipart/form-data; boundary=\"<boundary>\"".
  std::string ContentType() const;
  // The whole body, built anew at each call.
  std::vector<uint8_t> Data() const;

  const std::vector<uint8_t>& Boundary() const { return boundary_; }
  size_t PartCount() const { return formData_.size(); }
  const std::string& FieldNameAt(size_t i) const { return fieldNames_[i]; }
  const std::optional<std::string>& FileNameAt(size_t i) const { return fileNames_[i]; }
  const std::string& TypeAt(size_t i) const { return types_[i]; }

  // The bytes a field or file name is written as in a part header.
  static std::string TryQuotedPrintableEncodeRfc1522(std::string_view text);
  // The Q encoding of the text's UTF-8 bytes (blank "_", forbidden and non-printable bytes "=XX").
  static std::string QuotedPrintableEncode(std::string_view text);
  static std::string Encode(std::string_view input, char escape, std::string_view space, std::string_view forbidden,
                            bool upperCase);
  // True when every byte lies in 32 to 126 (the empty text too).
  static bool SevenBitClean(std::string_view text);
  static bool SevenBitClean(const uint8_t* bytes, size_t length);

 private:
  void Append(std::vector<uint8_t> content, std::string fieldName, std::optional<std::string> fileName, std::string type);

  std::vector<std::vector<uint8_t>> formData_;
  std::vector<std::string> fieldNames_;
  std::vector<std::optional<std::string>> fileNames_;
  std::vector<std::string> types_;
  std::vector<uint8_t> boundary_;
};

}  // namespace FirebaseExt::Service
