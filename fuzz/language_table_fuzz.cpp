// The language-table reader: a table that reads must write back (in map order) to a table that
// reads to the same map; a rejected table throws only the reader's own two errors. The same
// bytes read as the language index go through the holder's index step.
#include <stdexcept>

#include "FuzzWorld.h"
#include "common/i18n/LanguageTextAsset.h"
#include "common/i18n/TextHolder.h"

namespace {

using StagioSDK::LanguageTextAsset;
using StagioSDK::TextMap;

class IndexOnlyHolder : public StagioSDK::AbsTextHolder {
 protected:
  std::optional<std::vector<uint8_t>> LoadLanguageFromStream(const std::string&) override { return std::nullopt; }
};

std::string Describe(const TextMap& map) {
  std::string out;
  for (const auto& [key, value] : map) out += key + " = " + (value ? "\"" + *value + "\"" : "(none)") + "\n";
  return out;
}

void ReadBack(std::string_view bytes) {
  TextMap first;
  try {
    LanguageTextAsset::Reader(bytes, first);
  } catch (const StagioSDK::BadLanguageTextAsset&) {
    return;
  } catch (const StagioSDK::EndOfStreamException&) {
    return;
  }
  StagioSDK::LanguageTextWriter writer;
  for (const auto& [key, value] : first) {
    writer.Add(key, value ? std::optional<std::string_view>(*value) : std::nullopt);
  }
  TextMap second;
  LanguageTextAsset::Reader(writer.Bytes(), second);
  fuzzsupport::Check(Describe(first) == Describe(second), "a language table written back reads differently",
                     Describe(first) + "----\n" + Describe(second));
}

void ReadIndex(std::string_view bytes) {
  IndexOnlyHolder holder;
  try {
    holder.Init(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  } catch (const StagioSDK::BadLanguageTextAsset&) {
  } catch (const StagioSDK::EndOfStreamException&) {
  } catch (const std::invalid_argument& e) {
    // An index naming no known language is refused by name.
    fuzzsupport::Check(std::string_view(e.what()).rfind("Unknown language: ", 0) == 0, "unexpected index error",
                       e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::ResetWorld();
  const std::string_view bytes = fuzzsupport::AsText(data, size);
  ReadBack(bytes);
  ReadIndex(bytes);
  return 0;
}
