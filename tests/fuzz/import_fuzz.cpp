// Any file given to "Import": the signature test and the importer never read
// past the text, what they take back is well-formed text, and the writer makes
// a card of it again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "card/HtmlCard.h"
#include "card/HtmlCardImport.h"
#include "kv/Strings.h"
#include "tests/support/OwnedTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = kv::TextFromBytes(std::string(reinterpret_cast<const char*>(data), size));
  if (!quorvane::HasCardSignature(text)) return 0;
  const std::optional<quorvane::CardTexts> texts = quorvane::test::Owned(quorvane::ReadHtmlCardTexts(text));
  if (!texts) return 0;
  for (const std::string& field : *texts)
    if (!kv::IsUtf8(field)) std::abort();
  const std::string card = quorvane::HtmlCard(*texts, "./p.jpg", 2);
  if (!quorvane::HasCardSignature(card)) std::abort();
  return 0;
}
