#pragma once
// What every fuzz target shares: a clean world per input (static state reset, the simulated clock
// at a fixed moment, one temporary data folder for the process, the bundled assets), and the
// check that fails a run loudly so the fuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Resets the world for the next input; the data folder is emptied.
void ResetWorld();
// The data folder of this process (under the system's temporary folder).
const std::filesystem::path& DataDir();
// Every file under the data folder with its bytes, in path order: what an input left on disk.
std::string Snapshot();

// Reports the broken property with the input's size and aborts, so the input is kept as a finding.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});
inline void Check(bool ok, std::string_view what, std::string_view detail = {}) {
  if (!ok) Fail(what, detail);
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzsupport
