#pragma once
// What a player would meet as a hole in the bundled data: a kind that cannot be upgraded, a table
// a feature reads with no rows, an id or text key a row names with nothing behind it, a sprite or
// atlas that is not bundled, a store product without its price, a day no season covers, a pop-up
// with fewer buttons than options, a fixture save the game could not have written. Each hole is
// one line naming the file, the row and what is missing.
#include <filesystem>
#include <string>
#include <vector>

namespace cfgtest {

// `assets` is a bundle laid out as assets/ is; `saves` a folder of fixture saves.
std::vector<std::string> BundleHoles(const std::filesystem::path& assets, const std::filesystem::path& saves);

}  // namespace cfgtest
