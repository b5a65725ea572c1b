#include "backend/service/FirebaseService.h"

#include <utility>

#include "backend/core/FirebaseExceptions.h"
#include "backend/service/Extensions.h"
#include "backend/service/FirebaseServiceSteps.h"
#include "backend/service/MultipartFormData.h"
#include "engine/files/FileSystem.h"
#include "runtime/json/JsonConvert.h"

namespace FirebaseExt::Service {

using namespace detail;

engine::Task<ResponseResult<bool>> FirebaseService::PostBookAsync(std::string bookId, Entity::UpdateUserBookCommand command,
                                                                 std::optional<std::vector<Entity::PaperFile>> syncFilePaths,
                                                                 ProgressCallback progressCallback, Params requestParams) {
  auto account = RequireAccount();
  if (command.Nothing() && (!syncFilePaths || syncFilePaths->empty())) co_return ResponseResult<bool>(true, 200, "");
  const std::string token = co_await RequireToken();
  MultipartFormData form;
  form.AddJson(std::string("command"), sys::DumpJson(command.ToDictionary()));
  if (syncFilePaths) {
    for (const auto& paper : *syncFilePaths) {
      std::optional<std::vector<uint8_t>> content = paper.Data;
      if (!content && paper.FilePath) content = co_await Extensions::ReadAllBytesAsync(*paper.FilePath);
      if (!content) throw RequestStateException("File read error: " + paper.FilePath.value_or(""));
      form.AddBinaryData("sync-" + engine::FileSystem::GetFileNameWithoutExtension(paper.FileName), content,
                         paper.FileName, paper.ContentType);
    }
  }
  auto request = Extensions::CreatePostWebRequest(
      form, Base() + "/library/" + Escape(account->Uid.value_or("")) + "/book/" + Escape(bookId));
  SignRequest(*request, Or(requestParams, WebRequestParams::DefaultAssets()), token, false);
  auto waiter = std::make_shared<JsonAuthWebRequest<bool>>(std::move(request));
  if (progressCallback) {
    auto routine = std::make_shared<WebRequestRoutine<bool>>(waiter, std::move(progressCallback));
    routine->StartRoutine();
  }
  co_return co_await waiter->Task();
}

}  // namespace FirebaseExt::Service
