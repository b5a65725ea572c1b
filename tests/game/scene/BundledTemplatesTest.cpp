// Every bundled template builds cleanly: each reads, and instantiating it under an inactive parent
// (so no component starts) names no unknown component type, no field the component cannot read
// and no object path that is not there. A misplaced member or a misspelt path otherwise loses its
// value without a word, and the object sits at the origin or keeps an empty reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "support/WorldTest.h"

namespace {

class BundledTemplatesTest : public testsupport::WorldTest {};

TEST_F(BundledTemplatesTest, EveryTemplateBuildsWithoutWarnings) {
  engine::Debug::SetEcho(false);
  const auto templates = testsupport::BundledTemplateFiles();
  ASSERT_FALSE(templates.empty());
  auto* holder = engine::GameObject::Create("holder");
  holder->SetActive(false);
  for (const auto& path : templates) {
    SCOPED_TRACE(path.string());
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = engine::Template::Parse(text.str(), error);
    ASSERT_NE(parsed, nullptr) << error;
    engine::LogCapture log;
    EXPECT_NE(parsed->Instantiate(holder->transform()), nullptr);
    for (const engine::LogEntry& e : log.Entries()) {
      EXPECT_TRUE(e.type != engine::LogType::Warning && e.type != engine::LogType::Error) << e.condition;
    }
  }
}

}  // namespace
