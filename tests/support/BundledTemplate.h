#pragma once
// A template of the game's bundled assets, read and parsed as the tests of its screen need it.
#include <memory>
#include <string>

#include "engine/templates/Template.h"

namespace testsupport {

// The template at `address` below assets/addressables; null, with the reason reported as a test
// failure, when it is missing or does not parse.
std::unique_ptr<engine::Template> BundledTemplate(const std::string& address);

}  // namespace testsupport
