#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/core/FirebaseExceptions.h"
#include "backend/entity/Book.h"
#include "backend/entity/CustomToken.h"
#include "backend/entity/PaperFile.h"
#include "backend/entity/UpdateUserBookCommand.h"
#include "backend/entity/UpdateUserProfile.h"
#include "backend/entity/UserProfile.h"
#include "backend/service/MultipartFormData.h"
#include "backend/service/ResponseResult.h"
#include "engine/files/FileSystem.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using namespace FirebaseExt::Entity;
using FirebaseExt::Service::MultipartFormData;
using FirebaseExt::Service::ResponseResult;

class RecordsTest : public testsupport::WorldTest {};

std::string Body(const MultipartFormData& form) {
  const auto bytes = form.Data();
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(RecordsTest, RecordsRoundTripUnderTheServicesNames) {
  Book book("b1", "Saves", 3, "all saves", std::nullopt, 1700, 1600);
  book.Files.emplace_back("save.json", 12, "https://h/f", "abc", "application/json", 1701, 1601);
  const std::string json = sys::ToJsonString(book);
  EXPECT_EQ(json,
            R"({"id":"b1","name":"Saves","version":3,"description":"all saves","extends":null,"updatedAt":1700,"createdAt":1600,)"
            R"("files":[{"name":"save.json","length":12,"url":"https://h/f","sha2":"abc","contentType":"application/json",)"
            R"("updatedAt":1701,"createdAt":1601}]})");
  EXPECT_EQ(sys::FromJsonString<Book>(json), book);

  UserProfile profile("u", "e", "N", 1, "bio", 5);
  EXPECT_EQ(sys::ToJsonString(profile), R"({"uid":"u","extId":"e","name":"N","state":1,"bio":"bio","createdAt":5})");
  EXPECT_EQ(sys::FromJsonString<UserProfile>(sys::ToJsonString(profile)), profile);

  CustomToken token("u", "t");
  EXPECT_EQ(sys::FromJsonString<CustomToken>(sys::ToJsonString(token)), token);
  EXPECT_EQ(token.ToString(), "Uid: u");
}

TEST_F(RecordsTest, MissingMembersKeepTheConstructorsValues) {
  EXPECT_TRUE(sys::FromJsonString<Book>(R"({"id":"b"})").Files.empty());
  // An error envelope or a sparse answer may carry null for the list: it reads as empty.
  EXPECT_TRUE(sys::FromJsonString<Book>(R"({"id":"b","files":null})").Files.empty());
  const auto profile = sys::FromJsonString<UserProfile>("{}");
  EXPECT_EQ(profile.Uid, "");
  EXPECT_EQ(profile.ExtId, "");
  EXPECT_EQ(profile.Name, "");
  EXPECT_EQ(profile.Bio, std::nullopt);
  EXPECT_EQ(sys::FromJsonString<UserProfile>(R"({"uid":"u","unknown":[1]})").Uid, "u");
}

TEST_F(RecordsTest, RequiredMembersAreJsonErrorsWhenMissing) {
  for (const char* text : {R"({"token":"t"})", R"({"uid":"u"})", "{}"}) {
    EXPECT_THROW(sys::FromJsonString<CustomToken>(text), sys::JsonError) << text;
  }
  EXPECT_THROW(sys::FromJsonString<ResponseResult<bool>>(R"({"result":true})"), sys::JsonError);
  const auto envelope = sys::FromJsonString<ResponseResult<std::vector<Book>>>(R"({"result":null,"code":500})");
  EXPECT_EQ(envelope.Result, std::nullopt);
  EXPECT_EQ(envelope.Message, "");
}

TEST_F(RecordsTest, BookCommandReportsNothingAndListsItsChangesInOrder) {
  UpdateUserBookCommand command;
  EXPECT_TRUE(command.Nothing());
  EXPECT_EQ(command.ToDictionary().dump(), "{}");
  command.DeleteFiles = std::vector<std::string>{};
  EXPECT_TRUE(command.Nothing());
  command.Version = 0;
  EXPECT_FALSE(command.Nothing());
  EXPECT_EQ(command.ToDictionary().dump(), R"({"version":0})");

  UpdateUserBookCommand nameOnly;
  nameOnly.Name = "n";
  nameOnly.Version = 3;
  EXPECT_EQ(nameOnly.ToDictionary().dump(), R"({"name":"n","version":3})");

  UpdateUserBookCommand all;
  all.Extends = "x";
  all.DeleteFiles = std::vector<std::string>{"a.json", "b.png"};
  all.Description = "d";
  all.Version = 2;
  all.Name = "n";
  EXPECT_EQ(all.ToDictionary().dump(),
            R"({"name":"n","version":2,"description":"d","extends":"x","deleteFiles":["a.json","b.png"]})");
}

TEST_F(RecordsTest, ProfileUpdateFillsTheFormInOrder) {
  UpdateUserProfile update;
  EXPECT_TRUE(update.Nothing());
  update.State = 0;
  EXPECT_FALSE(update.Nothing());
  update.FcmToken = "push";
  update.Bio = "b";
  update.Name = "n";
  const std::string photo = TempDir().string() + "/avatar.png";
  ASSERT_TRUE(engine::FileSystem::WriteAllBytes(photo, {1, 2, 3}));
  update.AvatarFilePath = photo;
  MultipartFormData form;
  auto task = update.IntoForm(form);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  ASSERT_EQ(form.PartCount(), 5u);
  const std::vector<std::string> names = {form.FieldNameAt(0), form.FieldNameAt(1), form.FieldNameAt(2),
                                          form.FieldNameAt(3), form.FieldNameAt(4)};
  EXPECT_EQ(names, (std::vector<std::string>{"name", "bio", "state", "fcmToken", "photo"}));
  EXPECT_EQ(form.TypeAt(2), "text/plain");
  EXPECT_NE(Body(form).find("name=\"state\"\r\n\r\n0\r\n"), std::string::npos);
  EXPECT_EQ(form.FileNameAt(4), "avatar.png");
  EXPECT_EQ(form.TypeAt(4), "image/*");
}

TEST_F(RecordsTest, PhotoReadFailuresFailTheFillAndKeepTheFields) {
  const std::string empty = TempDir().string() + "/empty.png";
  ASSERT_TRUE(engine::FileSystem::WriteAllBytes(empty, {}));
  UpdateUserProfile update;
  update.Name = "n";
  update.AvatarFilePath = empty;
  MultipartFormData withEmpty;
  ASSERT_TRUE(update.IntoForm(withEmpty).IsCompletedSuccessfully());
  ASSERT_EQ(withEmpty.PartCount(), 2u);
  EXPECT_NE(Body(withEmpty).find("filename=\"empty.png\"\r\n\r\n\r\n--"),
            std::string::npos);

  update.AvatarFilePath = TempDir().string() + "/missing.png";
  MultipartFormData form;
  auto task = update.IntoForm(form);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(task.Exception()), std::runtime_error);
  EXPECT_EQ(form.PartCount(), 1u);
}

TEST_F(RecordsTest, PaperFilesTakeTheirMediaType) {
  const struct {
    PaperFile file;
    const char* name;
    const char* type;
  } rows[] = {
      {PaperFile::CreateFromData("shot.png", {1}), "shot.png", "image/png"},
      {PaperFile::CreateFromData("shot.PNG", {1}), "shot.PNG", "application/octet-stream"},
      {PaperFile::CreateFromData("save.json", {1}, "text/plain"), "save.json", "text/plain"},
      {PaperFile::CreateFromFile("/a/b/shot.png"), "shot.png", "application/octet-stream"},
      {PaperFile::CreateFromFile("/a/b/shot.png", "image/png"), "shot.png", "image/png"},
      {PaperFile("x.json", std::nullopt, std::nullopt, std::nullopt), "x.json", "application/octet-stream"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.file.FileName, r.name);
    EXPECT_EQ(r.file.ContentType, r.type) << r.name;
  }
  EXPECT_EQ(rows[3].file.FilePath, "/a/b/shot.png");
  EXPECT_EQ(rows[3].file.Data, std::nullopt);
  EXPECT_EQ(rows[0].file.FilePath, std::nullopt);
  EXPECT_EQ(rows[0].file.ToString(), "FileName: shot.png, Data: 1 bytes, ContentType: image/png");
}

}  // namespace
