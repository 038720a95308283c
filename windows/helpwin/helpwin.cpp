/*
 * Builds the help window out of constant data and closes it again when its button is pressed.
 * Layout hands the settings to the base class, and CreateControls turns the table kControls into a
 * picture, a button and the help text. Callers get the window from the function helpwin(), and the
 * button's action goes through the same function to find the window it closes.
 */
#include "windows/helpwin/helpwin.h"

#include <span>

#include "kv/ImplicitInstance.h"
#include "windows/shared/ResourcePictures.h"

namespace quorvane {
namespace {

using W = class helpwin;

constexpr kv::WindowForm kSettings = {
    .width = 484,
    .height = 504,
    .frame = 3,
    .hasBackColor = true,
    .backColor = kv::Rgb(0xd4d4d4),
    .title = "Aide",
};

// Eight paragraphs, an empty line between each two: two carriage returns.
constexpr std::string_view kHelpText =
    "Aide pour Quorvane. \r\r"
    "La fenêtre principale de Quorvane contient les champs éditables.\r\r"
    "Vous pouvez remplacer les textes par défaut, ou utiliser le bouton \"Clear\" pour les vider "
    "tous (sauf le chemin de l'image, qui se modifie via le bouton \"Choisir le fichier image\").\r\r"
    "Tout texte qui apparait se retrouvera dans la fiche html qui sera créée dans le "
    "répertoire ou se trouve le programme.\r\r"
    "Le bouton \"Créer la fiche\" génère une fiche html.\r\r"
    "Le nom du fichier est construit à partir du champ \"Nom du poisson\". L'image n'est pas "
    "intégrée au fichier html et doit être placée dans le même répertoire que celui-ci. "
    "Attention à ne pas utiliser de trop grosses images (640x480 suffit!)\r\r"
    "Les informations peuvent être sauvegardées dans un fichier texte (sauf le chemin de "
    "l'image et la difficulté) pour servir de base à une autre fiche (bouton \"sauver\"). Ce "
    "fichier texte peut donc également être lu (bouton \"Lire\"). Le fichier par défaut est "
    "\"quorvane.sav\".\r\r"
    "Il est possible d'afficher le fichier html (bouton voir la fiche), mais l'afficheur "
    "intégré a souvent de la peine à rendre le fichier correctement. Vérifiez avec un "
    "navigateur avant de jeter la fiche!";

}  // namespace

// The places, read as left, top, width and height, centre each control in the width of 484: the
// picture as 174 + 136 + 174, the button as 162 + 160 + 162, the text as 9 + 466 + 9. The backdrop
// is the address of the function help, so filling this table reads no picture file.
const std::array<kv::ControlRow<W>, 3> W::kControls = {{
    {kv::CanvasForm{.name = "Canvas1", .place = {174, 8, 136, 81}, .backdrop = &help}},
    {kv::PushButtonForm{.name = "PushButton1",
                        .place = {162, 466, 160, 30},
                        .caption = "fermer",
                        .tabIndex = 2,
                        .text = {.size = 12}},
     &W::PushButton1_Action},
    {kv::StaticTextForm{.name = "StaticText1",
                        .place = {9, 101, 466, 353},
                        .text = kHelpText,
                        .multiline = true,
                        .textAlign = 1,
                        .tabIndex = 3,
                        .style = {.bold = true}}},
}};

W::helpwin() : kv::Window("helpwin.helpwin") {}

kv::Ref<W> helpwin() { return kv::ImplicitInstance<W>("helpwin.helpwin"); }

void W::Layout() { SetProperties_(kv::PropertiesOf(kSettings)); }

void W::CreateControls() { CreateControls0_(); }

void W::CreateControls0_() { kv::MakeControls(*this, std::span(kControls)); }

// Inside the class the bare name helpwin means the class, and helpwin() would make another window;
// the qualified name calls the function.
void W::PushButton1_Action(kv::Control&) { quorvane::helpwin()->Close(); }

}  // namespace quorvane
