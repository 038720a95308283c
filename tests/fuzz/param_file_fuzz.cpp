// Any file: "Lire" turns its bytes into twenty well-formed texts, and those
// texts saved and read again come back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "card/ParamFile.h"
#include "kv/Strings.h"
#include "tests/support/OwnedTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = kv::TextFromBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (!kv::IsUtf8(text)) std::abort();
  const quorvane::CardTexts texts = quorvane::test::Owned(quorvane::ParseParamFile(text));
  for (const std::string& field : texts)
    if (field.find('\n') != std::string::npos) std::abort();
  if (quorvane::test::Owned(quorvane::ParseParamFile(quorvane::ParamFileContent(texts))) != texts)
    std::abort();
  return 0;
}
