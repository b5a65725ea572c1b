#pragma once
// A streaming find-and-replace filter over 16-bit text units: characters pass to the output except
// that each occurrence of the mask becomes the replacement. Only characters that may still begin
// the mask are held back, so memory stays below the mask's length. Flush at the end of a stream.
// Texts at the interface are UTF-8 and are fed as their UTF-16 units.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Stagio_Tools::Text {

class StreamReplacement {
 public:
  using OutputFunction = std::function<void(char16_t)>;

  StreamReplacement(OutputFunction output, const std::string& mask, const std::string& replacement = {});

  std::string Mask() const;
  void SetMask(const std::string& value);
  const OutputFunction& Output() const { return output_; }
  void SetOutput(OutputFunction value);
  std::string Replacement() const;
  void SetReplacement(const std::string& value);

  void Write(char16_t c);
  void Write(const std::string& text);
  void Write(const std::vector<char16_t>& characters);
  void Flush();
  void Reset();

 private:
  void Settle();

  OutputFunction output_;
  std::u16string mask_;
  std::u16string replacement_;
  std::vector<char16_t> buffer_;
  int32_t maskPosition_ = 0;
};

}  // namespace Stagio_Tools::Text
