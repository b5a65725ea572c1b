/*
 * Reads the template's text, then parses it; either failure is recorded with ADD_FAILURE, which
 * does not stop the test, so a caller must check for null before using the result.
 */
#include "support/BundledTemplate.h"

#include <gtest/gtest.h>

#include "engine/files/FileSystem.h"
#include "support/WorldTest.h"

namespace testsupport {

std::unique_ptr<engine::Template> BundledTemplate(const std::string& address) {
  auto text = engine::FileSystem::ReadAllText(BundledAssetsDir() + "/addressables/" + address);
  if (!text) {
    ADD_FAILURE() << "no bundled template " << address;
    return nullptr;
  }
  std::string error;
  auto tpl = engine::Template::Parse(*text, error);
  if (!tpl) ADD_FAILURE() << address << ": " << error;
  return tpl;
}

}  // namespace testsupport
