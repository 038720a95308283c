// Files that no user means to give "Lire" or "Import": each gets a clear
// message or a defined result, never a crash or a hang, and the fields change
// only when a file was read whole.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "card/HtmlCard.h"
#include "card/ParamFile.h"
#include "kv/Controls.h"
#include "kv/Strings.h"
#include "tests/support/FilesRead.h"
#include "tests/support/TestCards.h"
#include "tests/windows/window1/CommandFixture.h"

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;

std::string Repeated(const std::string& piece, std::size_t size) {
  std::string text;
  text.reserve(size + piece.size());
  while (text.size() < size) text += piece;
  return text;
}

// The first twenty lines, each as the fields would show it.
CardTexts FirstLines(const std::string& content) {
  CardTexts texts;
  std::size_t start = 0;
  for (std::string& text : texts) {
    const std::size_t end = std::min(content.find('\n', start), content.size());
    text = kv::TextFromBytes(content.substr(start, end - start));
    start = std::min(end + 1, content.size());
  }
  return texts;
}

class HostileFiles : public CommandFixture {
 protected:
  // Runs the command on the file with the fields holding other texts: the
  // last message it shows.
  std::string Run(const char* button, const fs::path& file) {
    window->SetCardFieldTexts(test::NumberedTexts());
    const std::size_t shown = dialogs.Messages().size();
    dialogs.AnswerNextFileDialog(file.string());
    Click(button);
    const Strings messages = MessagesSince(shown);
    return messages.empty() ? "" : messages.back();
  }
  std::string Lire(const fs::path& file) { return Run(kRead, file); }
  std::string Import(const fs::path& file) { return Run(kImport, file); }
};

// A file for both commands: "Lire" takes only names with ".sav" in them.
struct Hostile {
  const char* label;
  std::function<void(const fs::path&)> make;
  // Why neither command can read the file; nullopt for one that they read.
  std::optional<std::string> unreadable = std::nullopt;
};

TEST_F(HostileFiles, GetAMessageOrADefinedResultAndNoHalfRead) {
  const std::string binary = [] {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    return all + all;
  }();
  const auto write = [](std::string content) {
    return [content](const fs::path& file) { WriteBytes(file, content); };
  };
  const std::string notRegular = "ce n'est pas un fichier ordinaire";
  const std::vector<Hostile> cases = {
      {"empty", write("")},
      {"binary", write(binary)},
      {"invalid UTF-8", write("ligne \xC3\n\xFF\xFE fin \xE9t\xE9\n")},
      {"NUL bytes", write(std::string("a\0b\n\0\0\n", 7))},
      {"CR LF line ends", write("Betta\r\nGenre\r\n\r\n")},
      {"a directory", [](const fs::path& file) { fs::create_directories(file); }, "c'est un dossier"},
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, notRegular},
      {"/dev/zero behind a link", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
       notRegular},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.label);
    for (const char* extension : {".sav", ".html"}) {
      const fs::path file = programFolder / (std::string("hostile") + extension);
      fs::remove_all(file);
      c.make(file);
      if (HasFatalFailure()) return;
      const std::string content = c.unreadable ? "" : ReadBytes(file);
      if (std::string(extension) == ".sav") {
        const std::string message = Lire(file);
        if (c.unreadable) {
          EXPECT_EQ(message, CannotReadMessage(file, *c.unreadable));
          EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
        } else {
          EXPECT_EQ(message, kReadDone);
          EXPECT_EQ(window->CardFieldTexts(), FirstLines(content));
        }
      } else {
        EXPECT_EQ(Import(file), c.unreadable ? CannotReadMessage(file, *c.unreadable) : kNotACard);
        EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
      }
    }
  }
}

// Of a 100 MB file, "Lire" reads its twenty lines and no more; "Import"
// refuses it unread.
TEST_F(HostileFiles, AHundredMegabyteFileIsReadNoFurtherThanNeeded) {
  const fs::path file = programFolder / "gros.sav";
  WriteBytes(file, Repeated("une ligne de journal, et encore une\n", 100 << 20));
  long long before = BytesReadSoFar();
  EXPECT_EQ(Lire(file), kReadDone);
  EXPECT_LT(BytesReadSoFar() - before, 1 << 20);
  EXPECT_EQ(window->CardFieldTexts()[19], "une ligne de journal, et encore une");
  before = BytesReadSoFar();
  EXPECT_EQ(Import(file), CannotReadMessage(file, kTooLargeToRead));
  EXPECT_LT(BytesReadSoFar() - before, 1 << 20);
  EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
}

// A card cut short after any of its lines: up to the signature it is no card,
// then not whole, and whole once the last field's line is there.
TEST_F(HostileFiles, ACardCutShortAfterEachOfItsLines) {
  Click(kWriteCard);  // the card of the texts that the fields open with
  const std::string card = ReadBytes(programFolder / "Titre de la fiche.html");
  const fs::path file = programFolder / "coupee.html";
  std::size_t end = 0;
  for (int lines = 0; lines <= 29; ++lines) {
    SCOPED_TRACE(std::to_string(lines) + " lines");
    WriteBytes(file, card.substr(0, end));
    const std::string message = Import(file);
    if (lines < 4) {
      EXPECT_EQ(message, kNotACard);
    } else if (lines < 28) {
      EXPECT_EQ(message, NotWholeCardMessage(file));
    } else {
      EXPECT_EQ(message, kReadDone);
    }
    EXPECT_EQ(window->CardFieldTexts(), lines < 28 ? test::NumberedTexts() : test::DefaultTexts());
    end = std::min(card.find('\n', end) + 1, card.size());
  }
}

// Files that never end, or that say they are huge: each command reads no more
// than it allows itself, refuses with a message, and changes no field.
TEST_F(HostileFiles, FilesWithoutEndAreRefusedPastTheLargestFile) {
  const auto link = [](const char* target) {
    return [target](const fs::path& file) { fs::create_symlink(target, file); };
  };
  struct Case {
    const char* label;
    std::function<void(const fs::path&)> make;
    // Why each command refuses the file; nullptr where it reads it.
    const char* lireReason;
    const char* importReason;
    long long mostBytesRead;
  };
  const long long bound = 32 << 20, slack = 1 << 20;
  const char* const kInputOutput = "erreur d'entrée-sortie sur le disque ou sur le fichier";
  std::vector<Case> cases = {
      {"/proc/self/pagemap behind a link", link("/proc/self/pagemap"), kTooLargeToRead, kTooLargeToRead,
       bound},
      // "Lire" takes its twenty lines and stops there.
      {"a card then a hole of 8 GB",
       [](const fs::path& file) {
         WriteBytes(file, HtmlCard(test::DefaultTexts(), "./p.jpg", 2));
         fs::resize_file(file, std::uintmax_t{8} << 30);
       },
       nullptr, kTooLargeToRead, 0},
      {"one endless line", [](const fs::path& file) { WriteBytes(file, std::string(40 << 20, 'x')); },
       kTooLargeToRead, kTooLargeToRead, bound},
      {"/proc/self/mem behind a link", link("/proc/self/mem"), kInputOutput, kInputOutput, 0},
  };
  if (geteuid() == 0)
    cases.push_back({"/proc/self/clear_refs behind a link, as root", link("/proc/self/clear_refs"),
                     "ce fichier ne se lit ni ne s'écrit comme un fichier ordinaire",
                     "ce fichier ne se lit ni ne s'écrit comme un fichier ordinaire", 0});
  for (const Case& c : cases) {
    for (bool lire : {true, false}) {
      SCOPED_TRACE(std::string(c.label) + (lire ? ", Lire" : ", Import"));
      const fs::path file = programFolder / (lire ? "sans-fin.sav" : "sans-fin.html");
      fs::remove(file);
      c.make(file);
      const long long before = BytesReadSoFar();
      const std::string message = lire ? Lire(file) : Import(file);
      const char* reason = lire ? c.lireReason : c.importReason;
      EXPECT_LT(BytesReadSoFar() - before, c.mostBytesRead + slack);
      if (reason == nullptr) {
        EXPECT_EQ(message, kReadDone);
      } else {
        EXPECT_EQ(message, CannotReadMessage(file, reason));
        EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());
      }
    }
  }
}

// A single-line field holds at most its limit; a longer text for one is
// refused by both commands, while a multi-line field takes it.
TEST_F(HostileFiles, ATextLongerThanItsSingleLineFieldIsRefused) {
  const std::string tooLong(kv::EditField::kSingleLineLimit + 1, 'n');
  CardTexts inSav = test::NumberedTexts();
  inSav[0] = tooLong;
  const fs::path sav = programFolder / "long.sav";
  WriteBytes(sav, ParamFileContent(inSav));
  EXPECT_EQ(Lire(sav), TextTooLongMessage(sav, "Nom du poisson"));
  EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());

  CardTexts inCard = test::NumberedTexts();
  inCard[8] = tooLong;
  const fs::path card = programFolder / "long.html";
  WriteBytes(card, HtmlCard(inCard, "./p.jpg", 2));
  EXPECT_EQ(Import(card), TextTooLongMessage(card, "Origine"));
  EXPECT_EQ(window->CardFieldTexts(), test::NumberedTexts());

  CardTexts multiLine = test::NumberedTexts();
  multiLine[12] = std::string(10 << 20, 'z');
  WriteBytes(sav, ParamFileContent(multiLine));
  EXPECT_EQ(Lire(sav), kReadDone);
  EXPECT_EQ(window->CardFieldTexts(), multiLine);
}

}  // namespace
}  // namespace quorvane::testing
