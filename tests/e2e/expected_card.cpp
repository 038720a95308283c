// The card that the format functions write for the main window's default texts
// with some of them replaced, to compare with the card that the program wrote.
// Usage: expected_card <picture reference> <difficulty index or -1> [field=text ...]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "card/HtmlCard.h"
#include "tests/support/TestCards.h"
#include "windows/window1/CardFields.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: expected_card <picture reference> <difficulty index or -1> [field=text ...]\n";
    return 2;
  }
  quorvane::CardTexts texts = quorvane::test::DefaultTexts();
  for (int i = 3; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const std::size_t equals = argument.find('=');
    const std::string_view field = argument.substr(0, equals);
    const auto* at = std::find(quorvane::CardFields.begin(), quorvane::CardFields.end(), field);
    if (equals == std::string_view::npos || at == quorvane::CardFields.end()) {
      std::cerr << "expected_card: no field in \"" << argument << "\"\n";
      return 2;
    }
    texts[static_cast<std::size_t>(at - quorvane::CardFields.begin())] = argument.substr(equals + 1);
  }
  std::cout << quorvane::HtmlCard(texts, argv[1], std::atoi(argv[2]));
  return 0;
}
