#include "card/FileSize.h"
#include "card/HtmlCard.h"
#include "kv/Dialogs.h"
#include "kv/Files.h"
#include "windows/shared/Module1.h"
#include "windows/window1/Messages.h"
#include "windows/window1/Window1.h"

namespace quorvane {
namespace {

int FirstSelectedDifficulty(const kv::Window& window) {
  for (int index = 0; index < 5; ++index)
    if (window.ControlNamed<kv::RadioButton>("diffchoice", index)->Value()) return index;
  return kNoDifficultySelected;
}

}  // namespace

void Window1::BevelButton3_Action(kv::Control&) {
  Module1::thename = CardName(Field("np")->Text());
  kv::Ref<kv::EditField> picture = Field("fliename");
  picture->Text(PictureReference(picture->Text()));

  // The fish name becomes a file name in the program's folder, and may come
  // from someone else's parameters file: it must not lead anywhere else.
  if (!IsAcceptableCardName(Module1::thename)) {
    kv::MsgBox(UnacceptableCardName(Module1::thename));
    return;
  }
  const CardTexts texts = CardFieldTexts();
  const std::string pictureReference = picture->Text();
  const std::vector<std::string_view> card =
      HtmlCardPieces(texts, pictureReference, FirstSelectedDifficulty(*this));
  kv::Ref<kv::FolderItem> file = kv::GetFolderItem(Module1::thename);
  // Only what "Import" reads back is written.
  if (SizeOf(card) > kLargestFile) {
    kv::MsgBox(TooLargeToWrite(*file));
    return;
  }
  // Written whole or not at all: a failure leaves an earlier card as it was.
  // The card stays in the program's folder: a link at its name is not followed.
  if (auto failure = file->SaveText(card, kv::Links::Refuse)) {
    kv::MsgBox(CannotWrite(*file, *failure));
    return;
  }
  kv::MsgBox(
      "Votre nouvelle fiche se trouve dans le répertoire dans lequel vous avez placé le programme Quorvane");
  Module1::iscreated = true;
}

}  // namespace quorvane
