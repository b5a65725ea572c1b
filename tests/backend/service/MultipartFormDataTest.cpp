/*
 * Pins down the multipart/form-data builder at three levels: the exact bytes of its bodies, the
 * choice of header names and media types, and what the test server's parser makes of a posted
 * form. The first fixture builds forms in memory and reads the random boundary back from the form
 * before writing out the expected text. The media type tests cover the extension lookup, whose
 * results file parts show when they have a file name but no explicit type. The second fixture
 * posts one form and compares the parsed parts with what was added.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/BackendServerTest.h"
#include "backend/service/Extensions.h"
#include "backend/service/JsonAuthWebRequest.h"
#include "backend/service/MultipartFormData.h"
#include "support/WorldTest.h"

namespace {

using FirebaseExt::Service::Extensions;
using FirebaseExt::Service::MultipartFormData;

// Built from the iterator range, so zero bytes inside a body stay in the string instead of ending
// it.
std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
std::string BoundaryOf(const MultipartFormData& form) { return Text(form.Boundary()); }

class MultipartFormDataTest : public testsupport::WorldTest {};

// The two leading dashes belong to the boundary itself and 38 letters or digits follow, which
// makes 40. A delimiter line in the body therefore starts with four dashes: two from the multipart
// syntax and two from the boundary.
TEST_F(MultipartFormDataTest, ContentTypeQuotesARandomBoundary) {
  MultipartFormData a, b;
  const std::string boundary = BoundaryOf(a);
  ASSERT_EQ(boundary.size(), 40u);
  EXPECT_EQ(boundary.substr(0, 2), "--");
  // The cast matters because std::isalnum is undefined for negative char values.
  for (char c : boundary.substr(2)) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << boundary;
  EXPECT_EQ(a.ContentType(), "multipart/form-data; boundary=\"" + boundary + "\"");
  EXPECT_NE(BoundaryOf(a), BoundaryOf(b));
}

// These layouts are compared whole, so a change in header order, spacing or line ends fails here.
TEST_F(MultipartFormDataTest, BodiesAreLaidOutByteForByte) {
  MultipartFormData empty;
  // A form without parts still yields the closing delimiter: CRLF, two dashes, the 40-character
  // boundary, two dashes and CRLF, 48 bytes in all.
  EXPECT_EQ(Text(empty.Data()), "\r\n--" + BoundaryOf(empty) + "--\r\n");

  MultipartFormData form;
  form.AddField(std::string("name"), "abc");
  const std::string b = BoundaryOf(form);
  // The line break after "abc" belongs to the next delimiter and not to the value, which is why
  // the builder puts CRLF in front of each delimiter.
  EXPECT_EQ(Text(form.Data()), "\r\n--" + b +
                                   "\r\nContent-Type: text/plain\r\n"
                                   "Content-Disposition: form-data; name=\"name\"\r\n\r\n"
                                   "abc\r\n--" + b + "--\r\n");

  MultipartFormData parts;
  // The integer overload writes decimal text, so 42 becomes the two characters "42" in a
  // text/plain part.
  parts.AddField(std::string("n"), 42);
  parts.AddJson(std::string("j"), "{}");
  // No type is passed, so application/json comes from the ".json" ending of the file name.
  parts.AddBinaryData(std::string("f"), std::vector<uint8_t>{0, 1}, std::string("a.json"));
  const std::string p = BoundaryOf(parts);
  // The raw bytes 0 and 1 are compared through a string with an explicit length, since a plain
  // literal would end at the zero.
  EXPECT_EQ(Text(parts.Data()), "\r\n--" + p + "\r\nContent-Type: text/plain\r\nContent-Disposition: form-data; name=\"n\"\r\n\r\n42" +
                                    "\r\n--" + p + "\r\nContent-Type: application/json\r\nContent-Disposition: form-data; name=\"j\"\r\n\r\n{}" +
                                    "\r\n--" + p + "\r\nContent-Type: application/json\r\nContent-Disposition: form-data; name=\"f\"; filename=\"a.json\"\r\n\r\n" +
                                    std::string("\0\1", 2) + "\r\n--" + p + "--\r\n");
}

// A name is either written unchanged or turned as a whole into one encoded word. Spaces and
// underscores alone don't trigger this, as "a b_c" shows. Once it happens, a space becomes "_", so
// a real underscore must become "=5F" to stay distinct. Non-ASCII text is escaped per UTF-8 byte:
// C3 A9 gives "=C3=A9".
TEST_F(MultipartFormDataTest, NamesThatAreNotPlainAsciiBecomeEncodedWords) {
  const struct {
    const char* name;
    const char* header;
  } rows[] = {
      {"name", "name"},
      {"a b_c", "a b_c"},
      {"", ""},
      {"x=?y", "=?utf-8?Q?x=3D=3Fy?="},
      {"caf\xC3\xA9 a_b", "=?utf-8?Q?caf=C3=A9_a=5Fb?="},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "=?utf-8?Q?=E6=97=A5=E6=9C=AC?="},
      {"tab\there", "=?utf-8?Q?tab=09here?="},
      // A double quote would close the quoted value and let the name add parameters.
      {"a\"; filename=\"x", "=?utf-8?Q?a=22=3B_filename=3D=22x?="},
      {"&'%+", "&'%+"},
  };
  for (const auto& r : rows) EXPECT_EQ(MultipartFormData::TryQuotedPrintableEncodeRfc1522(r.name), r.header) << r.name;
  // The same encoder with other settings: "a" passes, the blank becomes the given "+", and "="
  // (0x3D) is listed as forbidden, so it becomes "%3d". The final false selects lower-case hex
  // digits.
  EXPECT_EQ(MultipartFormData::Encode("a =", '%', "+", "=", false), "a+%3d");
  EXPECT_TRUE(MultipartFormData::SevenBitClean(""));
  EXPECT_FALSE(MultipartFormData::SevenBitClean("\x7F"));
  const uint8_t bytes[] = {'a', 200};
  // The second argument is the number of bytes to look at: one covers just 'a', two also reach
  // 200, which doesn't fit in seven bits.
  EXPECT_TRUE(MultipartFormData::SevenBitClean(bytes, 1));
  EXPECT_FALSE(MultipartFormData::SevenBitClean(bytes, 2));

  MultipartFormData form;
  // Field name and file name are encoded separately, and the ASCII ending ".txt" stays readable
  // inside the encoded word.
  form.AddBinaryData(std::string("f\xC3\xA9"), std::vector<uint8_t>{1}, std::string("\xE6\x97\xA5.txt"));
  EXPECT_NE(Text(form.Data()).find("name=\"=?utf-8?Q?f=C3=A9?=\"; filename=\"=?utf-8?Q?=E6=97=A5.txt?=\""),
            std::string::npos);
}

// Without a file name, one is made from the field name "f" plus an ending guessed from the
// contents. The media type doesn't follow that guess: nine bytes give "f.png" but still
// application/octet-stream. An explicit type wins over the ending, and "app.dll.config" is judged
// by its last ending.
TEST_F(MultipartFormDataTest, FilePartsAreNamedAndTyped) {
  const std::vector<uint8_t> png8 = {137, 80, 78, 71, 13, 10, 26, 10};
  std::vector<uint8_t> png9 = png8;
  // One byte more than the eight is what tips the guess from "f.dat" to "f.png".
  png9.push_back(0);
  const struct {
    std::vector<uint8_t> contents;
    std::optional<std::string> fileName;
    std::optional<std::string> mimeType;
    std::string name;
    std::string type;
  } rows[] = {
      {png9, std::nullopt, std::nullopt, "f.png", "application/octet-stream"},
      {png8, std::nullopt, std::nullopt, "f.dat", "application/octet-stream"},
      {{1, 2}, std::nullopt, std::string("image/gif"), "f.dat", "image/gif"},
      {{1}, std::string("p.png"), std::nullopt, "p.png", "image/png"},
      {{1}, std::string("s.AAC"), std::nullopt, "s.AAC", "audio/aac"},
      {{1}, std::string("s.aac"), std::nullopt, "s.aac", "application/octet-stream"},
      {{1}, std::string("noext"), std::nullopt, "noext", "application/octet-stream"},
      {{1}, std::string("app.dll.config"), std::nullopt, "app.dll.config", "application/xml"},
      {{1}, std::string("p.png"), std::string("x/y"), "p.png", "x/y"},
  };
  for (const auto& r : rows) {
    MultipartFormData form;
    form.AddBinaryData(std::string("f"), r.contents, r.fileName, r.mimeType);
    // Stops the test here, because the lookups below need a part at index 0.
    ASSERT_EQ(form.PartCount(), 1u);
    EXPECT_EQ(form.FileNameAt(0), r.name) << r.name;
    EXPECT_EQ(form.TypeAt(0), r.type) << r.name;
  }
}

TEST_F(MultipartFormDataTest, AbsentNamesOrContentsAreRefusedAndNothingIsAdded) {
  MultipartFormData form;
  EXPECT_THROW(form.AddField(std::nullopt, "v"), std::invalid_argument);
  EXPECT_THROW(form.AddField(std::nullopt, 1), std::invalid_argument);
  EXPECT_THROW(form.AddJson(std::nullopt, "{}"), std::invalid_argument);
  EXPECT_THROW(form.AddBinaryData(std::nullopt, std::vector<uint8_t>{1}), std::invalid_argument);
  // Absent contents are refused, whereas an empty vector is accepted, as the upload test shows.
  EXPECT_THROW(form.AddBinaryData(std::string("f"), std::nullopt), std::invalid_argument);
  // Each refusal must come before the part is stored, or a caller that catches the exception would
  // send a half-made part.
  EXPECT_EQ(form.PartCount(), 0u);
  // The same field name may come twice.
  form.AddField(std::string("a"), "1");
  form.AddField(std::string("a"), "2");
  EXPECT_EQ(form.PartCount(), 2u);
}

TEST_F(MultipartFormDataTest, EveryMediaTypeKeyIsFoundInItsExactCase) {
  std::ifstream in(Fixture("backend/media-type-keys.txt"));
  std::vector<std::string> keys;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) keys.push_back(line);
  // A fixture file that can't be opened gives zero keys and stops here, before the loop could pass
  // without checking a thing.
  ASSERT_EQ(keys.size(), 637u);
  ASSERT_EQ(Extensions::MediaTypeKeyCount(), keys.size());
  std::set<std::string> types;
  for (size_t i = 0; i < keys.size(); ++i) {
    // The position is compared too, so the key list must keep the order of the fixture file.
    EXPECT_EQ(Extensions::MediaTypeKeyAt(i), keys[i]);
    const std::string type = Extensions::GetMineTypeFromFileExtension(keys[i]);
    EXPECT_NE(type.find('/'), std::string::npos) << keys[i];
    types.insert(type);
  }
  // Counting distinct types catches a lookup that answers with its fallback: that would leave a
  // single entry in the set.
  EXPECT_GT(types.size(), 250u);
}

// Keys include the dot and are matched by exact letter case, so ".AAC" gives audio/aac while
// ".aac" gets the fallback.
TEST_F(MultipartFormDataTest, MediaTypesOfTellingExtensions) {
  const struct {
    std::optional<std::string> extension;
    const char* type;
  } rows[] = {
      {".png", "image/png"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".jpe", "image/jpeg"},
      {".gif", "image/gif"}, {".webp", "image/webp"}, {".bmp", "image/bmp"}, {".avif", "image/avif"},
      {".avifs", "image/avif-sequence"}, {".heic", "image/heic"}, {".svg", "image/svg+xml"}, {".ico", "image/x-icon"},
      {".json", "application/json"}, {".txt", "text/plain"}, {".ini", "text/plain"}, {".cfg", "text/plain"},
      {".cs", "text/plain"}, {".cpp", "text/plain"}, {".xml", "text/xml"}, {".xsd", "text/xml"}, {".wsdl", "text/xml"},
      {".config", "application/xml"}, {".resx", "application/xml"}, {".settings", "application/xml"},
      {".csv", "text/csv"}, {".htm", "text/html"}, {".html", "text/html"}, {".css", "text/css"},
      {".js", "application/javascript"}, {".zip", "application/zip"}, {".gz", "application/x-gzip"},
      {".7z", "application/x-7z-compressed"}, {".apk", "application/vnd.android.package-archive"},
      {".pdf", "application/pdf"}, {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
      {".potm", "application/vnd.ms-powerpoint.template.macroEnabled.12"}, {".mp3", "audio/mpeg"},
      {".ogg", "audio/ogg"}, {".oga", "audio/ogg"}, {".opus", "audio/ogg"}, {".spx", "audio/ogg"}, {".wav", "audio/wav"},
      {".AAC", "audio/aac"}, {".ADTS", "audio/aac"}, {".ADT", "audio/vnd.dlna.adts"}, {".mp4", "video/mp4"},
      {".mp4v", "video/mp4"}, {".f4v", "video/mp4"}, {".mov", "video/quicktime"}, {".qt", "video/quicktime"},
      {".ts", "video/vnd.dlna.mpeg-tts"}, {".tts", "video/vnd.dlna.mpeg-tts"}, {".mts", "video/vnd.dlna.mpeg-tts"},
      {".m2t", "video/vnd.dlna.mpeg-tts"}, {".m2ts", "video/vnd.dlna.mpeg-tts"}, {".ttf", "application/font-sfnt"},
      {".otf", "application/font-sfnt"}, {".dat", "application/octet-stream"}, {".bin", "application/octet-stream"},
      {".psd", "application/octet-stream"}, {".msi", "application/octet-stream"}, {".XOML", "text/plain"},
      // Not keys: other letter case, no dot, absent.
      {".aac", "application/octet-stream"}, {".PNG", "application/octet-stream"}, {".xoml", "application/octet-stream"},
      {"png", "application/octet-stream"}, {"", "application/octet-stream"}, {std::nullopt, "application/octet-stream"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Extensions::GetMineTypeFromFileExtension(r.extension), r.type) << r.extension.value_or("(absent)");
  }
}

class MultipartUploadTest : public backendtest::BackendServerTest {};

// Sends text, JSON, binary and empty parts in one request, so a wrong delimiter between them would
// show up as a missing or merged part.
TEST_F(MultipartUploadTest, TheServersOwnParserReadsEveryPartBack) {
  std::vector<uint8_t> binary;
  // All 256 byte values, including zero, CR and LF, to show that contents travel unescaped.
  for (int i = 0; i < 256; ++i) binary.push_back(static_cast<uint8_t>(i));
  MultipartFormData form;
  form.AddField(std::string("name"), "a b\r\nc");
  form.AddJson(std::string("command"), R"({"version":3})");
  form.AddBinaryData(std::string("sync-save"), binary, std::string("save.bin"));
  form.AddBinaryData(std::string("photo"), std::vector<uint8_t>{}, std::string("me.png"), std::string("image/*"));
  auto request = Extensions::CreatePostWebRequest(form, BaseUrl() + "/upload");
  // The header must be the form's own, because the server finds the boundary there.
  EXPECT_EQ(request->GetRequestHeader("Content-Type"), form.ContentType());
  auto task = std::make_shared<FirebaseExt::Service::JsonAuthWebRequest<bool>>(request)->Task();
  Await(task);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  const auto seen = LastSeen();
  EXPECT_EQ(seen.method, "POST");
  ASSERT_EQ(seen.files.size(), 4u);
  // The result of find is dereferenced directly, so ask just for names added above.
  auto part = [&](const std::string& name) { return seen.files.find(name)->second; };
  EXPECT_EQ(part("name").content, "a b\r\nc");
  EXPECT_EQ(part("name").content_type, "text/plain");
  EXPECT_EQ(part("command").content, R"({"version":3})");
  EXPECT_EQ(part("command").content_type, "application/json");
  EXPECT_EQ(part("sync-save").content, Text(binary));
  EXPECT_EQ(part("sync-save").filename, "save.bin");
  EXPECT_EQ(part("sync-save").content_type, "application/octet-stream");
  EXPECT_EQ(part("photo").content, "");
  EXPECT_EQ(part("photo").filename, "me.png");
  EXPECT_EQ(part("photo").content_type, "image/*");
}

}  // namespace
