#include "backend/service/MultipartFormData.h"

#include <stdexcept>
#include <utility>

#include "backend/service/Extensions.h"
#include "engine/files/FileSystem.h"
#include "runtime/core/StaticState.h"
#include "runtime/random/Random.h"

namespace FirebaseExt::Service {

namespace {

// One generator for every form, so two forms made in the same instant still differ.
struct BoundaryRandom {
  sys::Random random;
};

void Put(std::vector<uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void RequireFieldName(const std::optional<std::string>& fieldName) {
  if (!fieldName) throw std::invalid_argument("Value cannot be null. (Parameter 'fieldName')");
}

}  // namespace

MultipartFormData::MultipartFormData() {
  auto& random = sys::Singleton<BoundaryRandom>::I().random;
  boundary_.reserve(40);
  boundary_.push_back('-');
  boundary_.push_back('-');
  for (int i = 2; i < 40; ++i) {
    int32_t r = random.Next(48, 110);
    if (r >= 58) r = r + 7 < 91 ? r + 7 : r + 13;
    boundary_.push_back(static_cast<uint8_t>(r));
  }
}

void MultipartFormData::Append(std::vector<uint8_t> content, std::string fieldName, std::optional<std::string> fileName,
                               std::string type) {
  formData_.push_back(std::move(content));
  fieldNames_.push_back(std::move(fieldName));
  fileNames_.push_back(std::move(fileName));
  types_.push_back(std::move(type));
}

void MultipartFormData::AddField(const std::optional<std::string>& fieldName, const std::string& value) {
  RequireFieldName(fieldName);
  Append(std::vector<uint8_t>(value.begin(), value.end()), *fieldName, std::nullopt, "text/plain");
}

void MultipartFormData::AddField(const std::optional<std::string>& fieldName, int32_t value) {
  AddField(fieldName, std::to_string(value));
}

void MultipartFormData::AddJson(const std::optional<std::string>& fieldName, const std::string& json) {
  RequireFieldName(fieldName);
  Append(std::vector<uint8_t>(json.begin(), json.end()), *fieldName, std::nullopt, "application/json");
}

void MultipartFormData::AddBinaryData(const std::optional<std::string>& fieldName,
                                      const std::optional<std::vector<uint8_t>>& contents,
                                      const std::optional<std::string>& fileName, const std::optional<std::string>& mimeType) {
  RequireFieldName(fieldName);
  if (!contents) throw std::invalid_argument("Value cannot be null. (Parameter 'contents')");
  if (fileName) {
    // The extension is the last "." and what follows it, in the file's own name.
    const std::string name = engine::FileSystem::GetFileName(*fileName);
    const size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    Append(*contents, *fieldName, *fileName, mimeType ? *mimeType : Extensions::GetMineTypeFromFileExtension(extension));
    return;
  }
  static constexpr uint8_t kPng[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  bool png = contents->size() > 8;
  for (size_t i = 0; png && i < 8; ++i) png = (*contents)[i] == kPng[i];
  Append(*contents, *fieldName, *fieldName + (png ? ".png" : ".dat"), mimeType ? *mimeType : "application/octet-stream");
}

std::string MultipartFormData::ContentType() const {
  return "multipart/form-data; boundary=\"" + std::string(boundary_.begin(), boundary_.end()) + "\"";
}

std::vector<uint8_t> MultipartFormData::Data() const {
  std::vector<uint8_t> out;
  out.reserve(1024);
  const std::string_view boundary(reinterpret_cast<const char*>(boundary_.data()), boundary_.size());
  for (size_t i = 0; i < formData_.size(); ++i) {
    Put(out, Crlf);
    Put(out, Dash);
    Put(out, boundary);
    Put(out, Crlf);
    Put(out, ContentTypeHeader);
    Put(out, types_[i]);
    Put(out, Crlf);
    Put(out, DispositionHeader);
    Put(out, TryQuotedPrintableEncodeRfc1522(fieldNames_[i]));
    Put(out, EndQuote);
    if (fileNames_[i]) {
      Put(out, FileNameField);
      Put(out, TryQuotedPrintableEncodeRfc1522(*fileNames_[i]));
      Put(out, EndQuote);
    }
    Put(out, Crlf);
    Put(out, Crlf);
    out.insert(out.end(), formData_[i].begin(), formData_[i].end());
  }
  Put(out, Crlf);
  Put(out, Dash);
  Put(out, boundary);
  Put(out, Dash);
  Put(out, Crlf);
  return out;
}

std::string MultipartFormData::TryQuotedPrintableEncodeRfc1522(std::string_view text) {
  // A double quote would end the quoted header value, so it is encoded like a non-ASCII name.
  if (SevenBitClean(text) && text.find("=?") == std::string_view::npos && text.find('"') == std::string_view::npos) {
    return std::string(text);
  }
  return "=?utf-8?Q?" + QuotedPrintableEncode(text) + "?=";
}

std::string MultipartFormData::QuotedPrintableEncode(std::string_view text) {
  return Encode(text, '=', QpSpace, Forbidden, true);
}

std::string MultipartFormData::Encode(std::string_view input, char escape, std::string_view space,
                                      std::string_view forbidden, bool upperCase) {
  const std::string_view hex = upperCase ? UHexChars : LHexChars;
  std::string out;
  out.reserve(input.size());
  for (unsigned char b : input) {
    if (b == 32) {
      out.append(space);
    } else if (b < 32 || b > 126 || forbidden.find(static_cast<char>(b)) != std::string_view::npos) {
      out.push_back(escape);
      out.push_back(hex[b >> 4]);
      out.push_back(hex[b & 0x0F]);
    } else {
      out.push_back(static_cast<char>(b));
    }
  }
  return out;
}

bool MultipartFormData::SevenBitClean(std::string_view text) {
  return SevenBitClean(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool MultipartFormData::SevenBitClean(const uint8_t* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i)
    if (bytes[i] < 32 || bytes[i] > 126) return false;
  return true;
}

}  // namespace FirebaseExt::Service
