#include "backend/service/FirebaseService.h"

#include <stdexcept>
#include <utility>

#include "backend/service/FirebaseServiceSteps.h"

namespace FirebaseExt::Service {

using namespace detail;

engine::Task<ResponseResult<std::vector<Entity::Book>>> FirebaseService::GetBooksAsync(Params requestParams) {
  return SignedIn<std::vector<Entity::Book>>("GET", "/library/", "/books", std::nullopt, std::move(requestParams),
                                             WebRequestParams::Default());
}

}  // namespace FirebaseExt::Service
