#include "kv/Dialogs.h"
#include "windows/htmlshow/htmlshow.h"
#include "windows/shared/Module1.h"
#include "windows/window1/Window1.h"

namespace quorvane {

void Window1::BevelButton4_Action(kv::Control&) {
  // Set on every click, refused or not; the viewer reads it when it opens.
  Module1::thename = Field("np")->Text() + ".html";
  if (!Module1::iscreated) {
    kv::MsgBox("Impossible d'afficher une fiche que vous n'avez pas créé!!");
    return;
  }
  if (Module1::thename == ".html") {
    kv::MsgBox("Désolé, mais je ne trouve aucune fiche à ce nom");
    return;
  }
  kv::MsgBox(
      "L'outil de rendu HTML de korVelith n'est pas très fiable. Si votre fiche s'affice bizarement, "
      "vérifiez "
      "avec un vrai navigateur avant de la jetter !!");
  quorvane::htmlshow()->Show();
}

}  // namespace quorvane
