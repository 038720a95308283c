/*
 * Holds the main window's short commands: select a difficulty, choose a picture, clear the card
 * and quit.
 */
#include "kv/Runtime.h"
#include "windows/shared/Module1.h"
#include "windows/window1/FileChoice.h"
#include "windows/window1/Window1.h"

namespace quorvane {

void Window1::diffchoice_Action(kv::Control& me) {
  ControlNamed<kv::RadioButton>("diffchoice", me.Index())->Value(true);
}

void Window1::BevelButton2_Action(kv::Control&) {
  kv::Ref<kv::FolderItem> picture = ChooseFileToOpen("Chargez un fichier image");
  if (picture) Field("fliename")->Text(picture->Name());
}

// CardFields leaves out fliename, so the picture's name survives. Index 2 is the middle of the
// five difficulties, 0 to 4. With iscreated false, BevelButton4_Action refuses to show a card
// until one is written again.
void Window1::BevelButton9_Action(kv::Control&) {
  for (const char* name : CardFields) Field(name)->Text("");
  ControlNamed<kv::RadioButton>("diffchoice", 2)->Value(true);
  Module1::iscreated = false;
}

void Window1::BevelButton10_Action(kv::Control&) { kv::Quit(0); }

}  // namespace quorvane
