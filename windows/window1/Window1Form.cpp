/*
 * Holds the data from which the main window's controls are built: one table row per control, with
 * its name, place, texts, colours and, for buttons, the action handler. Small constexpr helpers
 * write the rows that repeat: Tinted and MultiLine fill in edit field settings, while Difficulty
 * and Bevel produce whole rows. CreateControls0_ and CreateControls1_ pass the table to
 * kv::MakeControls in two consecutive slices, so row order is creation order. W stands for the
 * class because the function Window1 declared in the header hides the class's plain name.
 */
#include "windows/window1/Window1.h"

namespace quorvane {
namespace {

using kv::Rgb;
using W = class Window1;
using Row = kv::ControlRow<W>;

// The text and back colours that most fields share.
constexpr kv::Color kFieldText = Rgb(0x170d0d), kFieldBack = Rgb(0xfafafa);

// Takes the form by value and returns the changed copy, so a row can give its fields in a bare
// braced list. Both colours are overwritten, whatever the caller set. A field with colours of its
// own, as nd and dscp have, must therefore be a plain EditFieldForm row; np, ns, nf and fam are
// plain rows too and keep the form's default colours.
constexpr kv::EditFieldForm Tinted(kv::EditFieldForm field) {
  field.textColor = kFieldText;
  field.backColor = kFieldBack;
  return field;
}

// Builds on Tinted, so a change to the shared colours reaches these fields too. It serves dip,
// comp, zv and desc, whose places are 42 or 47 high against 20 or 22 for the single-line fields;
// the scrollbar gives access to text that runs past that height.
constexpr kv::EditFieldForm MultiLine(kv::EditFieldForm field) {
  field = Tinted(field);
  field.multiline = true;
  field.scrollbarVertical = true;
  return field;
}

// A member of the control array "diffchoice", made by its own class.
constexpr Row Difficulty(std::int32_t index, std::int32_t left, std::int32_t width) {
  // The index must lie in 0 to 4, since it picks the caption without a check. Captions count from
  // 1 and the index from 0, so index 2 shows "3", and code that wants the level shown must add 1.
  // The views refer to string literals, which live as long as the program, so a caption stays
  // valid after this local array is gone.
  constexpr std::string_view kCaptions[] = {"1", "2", "3", "4", "5"};
  // The five members share one name and one handler, and the index tells them apart. It is passed
  // explicitly because the table lists them as 1, 0, 2, 3, 4. Difficulty(2, 150, 30) gives place
  // {150, 585, 30, 20}, caption "3" and tab index 22. Places are window coordinates, not offsets
  // from the parent: Rectangle1 covers 76 to 256 across and 578 to 610 down, and the buttons,
  // spanning 81 to 250 and 585 to 605, fall inside it.
  return {kv::RadioButtonForm{.name = "diffchoice",
                              .index = index,
                              .place = {left, 585, width, 20},
                              .caption = kCaptions[index],
                              .parent = "Rectangle1",
                              .tabIndex = 20 + index},
          &W::diffchoice_Action, &kv::Make<W::diffchoice>};
}

// The typed parameter lets a call give the form as a bare braced list. The action is a pointer to
// a member function, which names a handler but no window, so the one static table can serve
// whichever Window1 object is being built.
constexpr Row Bevel(kv::BevelButtonForm button, void (W::*action)(kv::Control&)) { return {button, action}; }

}  // namespace

// Row position matters twice. A parent stands before the rows that name it, Rectangle2 before
// BevelButton5 to BevelButton7 and Rectangle1 before the difficulty buttons, so it is made first.
// The first 50 rows, ending with StaticText22, go to CreateControls0_ and the other 12, from
// taillaqua on, to CreateControls1_. Adding or removing a row means changing the 62 here and in
// the header. Names are lookup keys: Window1::Field finds an edit field by the string written
// here. tabIndex is independent of row order: dip, with 19, precedes comp, with 18.
const std::array<Row, 62> W::kControls = {{
    {kv::RectangleForm{.name = "Rectangle2", .place = {488, 574, 204, 44}, .fillColor = kv::kBlack}},
    Bevel({.name = "BevelButton5", .place = {492, 591, 60, 22}, .caption = "Sauver", .parent = "Rectangle2"},
          &W::BevelButton5_Action),
    Bevel({.name = "BevelButton6",
           .place = {561, 590, 60, 22},
           .caption = "Lire",
           .parent = "Rectangle2",
           .tabIndex = 1},
          &W::BevelButton6_Action),
    Bevel({.name = "BevelButton7",
           .place = {626, 591, 60, 22},
           .caption = "Import",
           .parent = "Rectangle2",
           .tabIndex = 66},
          &W::BevelButton7_Action),
    {kv::RectangleForm{.name = "Rectangle1", .place = {76, 578, 180, 32}, .fillColor = Rgb(0xb8adad)}},
    Difficulty(1, 116, 35),
    Difficulty(0, 81, 31),
    Difficulty(2, 150, 30),
    Difficulty(3, 185, 30),
    Difficulty(4, 218, 32),
    {kv::EditFieldForm{.name = "np", .place = {182, 105, 245, 22}, .text = "Titre de la fiche"}},
    {kv::EditFieldForm{.name = "ns", .place = {564, 105, 294, 22}, .text = "Genre et espèce", .tabIndex = 1}},
    {kv::EditFieldForm{.name = "nf", .place = {182, 139, 245, 22}, .text = "Si connu", .tabIndex = 2}},
    {kv::EditFieldForm{.name = "nd",
                       .place = {599, 138, 259, 22},
                       .text = "Falls bekannt",
                       .textColor = Rgb(0x160a0a),
                       .backColor = Rgb(0xfcf9f9),
                       .tabIndex = 3}},
    {kv::EditFieldForm{.name = "dscp",
                       .place = {108, 170, 407, 20},
                       .text = "Qui a décrit ce poisson?",
                       .textColor = Rgb(0x0f0505),
                       .backColor = Rgb(0xf8f8f8),
                       .tabIndex = 4}},
    {kv::EditFieldForm{.name = "fam",
                       .place = {599, 173, 259, 20},
                       .text = "par exemple: cichlidae",
                       .tabIndex = 5}},
    {Tinted({.name = "syn",
             .place = {108, 205, 750, 20},
             .text = "Anciens noms tombés en synonymie",
             .tabIndex = 6})},
    {kv::StaticTextForm{.name = "StaticText2",
                        .place = {13, 105, 114, 20},
                        .text = "Nom du poisson:",
                        .textColor = Rgb(0xf0ecec)}},
    {kv::StaticTextForm{.name = "StaticText3", .place = {452, 105, 114, 20}, .text = "Nom scientifique:"}},
    {kv::StaticTextForm{.name = "StaticText4",
                        .place = {13, 137, 145, 20},
                        .text = "Nom commun français:",
                        .textColor = kv::kWhite}},
    {kv::StaticTextForm{.name = "StaticText5", .place = {438, 139, 159, 20}, .text = "Nom commun allemand:"}},
    {kv::StaticTextForm{.name = "StaticText6",
                        .place = {13, 171, 80, 19},
                        .text = "Descripteur:",
                        .textColor = Rgb(0xf8f8f8)}},
    {kv::StaticTextForm{.name = "StaticText7", .place = {536, 171, 51, 19}, .text = "Famille:"}},
    {kv::StaticTextForm{.name = "StaticText8",
                        .place = {13, 206, 89, 19},
                        .text = "Synonyme(s):",
                        .textColor = Rgb(0xf3f1f1)}},
    {Tinted({.name = "tp", .place = {108, 233, 198, 20}, .text = "Taille maximale adulte", .tabIndex = 7})},
    {kv::StaticTextForm{
        .name = "StaticText9", .place = {33, 233, 60, 19}, .text = "Taille:", .textColor = kv::kWhite}},
    {Tinted({.name = "orig",
             .place = {424, 237, 434, 20},
             .text = "Pays ou région(s) d'origine",
             .tabIndex = 8})},
    {Tinted({.name = "vie", .place = {118, 328, 187, 20}, .text = "Nombre d'années", .tabIndex = 14})},
    {MultiLine({.name = "dip",
                .place = {104, 525, 750, 47},
                .text = "Comment différencier mâles et femelles...  Détails scabreux autorisés!",
                .tabIndex = 19})},
    {MultiLine({.name = "comp",
                .place = {104, 471, 750, 42},
                .text = "Est-il social, territorial, incompatibilités...",
                .tabIndex = 18})},
    {Tinted({.name = "repro",
             .place = {423, 328, 434, 20},
             .text = "Facile, difficile, vivipare...",
             .tabIndex = 15})},
    {Tinted({.name = "dur", .place = {635, 264, 223, 20}, .text = "GH, dure, douce...", .tabIndex = 11})},
    {Tinted({.name = "temp", .place = {108, 264, 198, 20}, .text = "Plage de températures", .tabIndex = 9})},
    {Tinted({.name = "ph", .place = {424, 264, 142, 20}, .text = "Type d'eau", .tabIndex = 10})},
    {kv::StaticTextForm{
        .name = "StaticText10", .place = {373, 238, 49, 19}, .text = "Origine:", .textColor = kv::kWhite}},
    {kv::StaticTextForm{
        .name = "StaticText11", .place = {33, 265, 73, 19}, .text = "Température:", .textColor = kv::kWhite}},
    {kv::StaticTextForm{
        .name = "StaticText12", .place = {396, 265, 31, 19}, .text = "pH:", .textColor = kv::kWhite}},
    {kv::StaticTextForm{.name = "StaticText13", .place = {590, 265, 42, 19}, .text = "Dureté:"}},
    {kv::StaticTextForm{
        .name = "StaticText14", .place = {19, 361, 83, 19}, .text = "Zone de vie:", .textColor = kv::kWhite}},
    {kv::StaticTextForm{
        .name = "StaticText15", .place = {19, 415, 83, 19}, .text = "Description:", .textColor = kv::kWhite}},
    {kv::StaticTextForm{
        .name = "StaticText16", .place = {5, 472, 97, 19}, .text = "Comportement:", .textColor = kv::kWhite}},
    {kv::StaticTextForm{.name = "StaticText17",
                        .place = {9, 526, 93, 31},
                        .text = "Dimorphisme, reproduction:",
                        .textColor = kv::kWhite,
                        .multiline = true}},
    {kv::StaticTextForm{.name = "StaticText18",
                        .place = {5, 329, 113, 19},
                        .text = "Espérance de vie:",
                        .textColor = kv::kWhite}},
    {kv::StaticTextForm{.name = "StaticText19",
                        .place = {329, 329, 97, 19},
                        .text = "Reproduction:",
                        .textColor = kv::kWhite}},
    {kv::StaticTextForm{
        .name = "StaticText20", .place = {19, 587, 73, 19}, .text = "Difficulté:", .textColor = kv::kWhite}},
    {MultiLine({.name = "zv",
                .place = {104, 360, 750, 42},
                .text = "Poisson de fond, de surface, aimant la végétation ou la mangeant...",
                .tabIndex = 16})},
    {MultiLine({.name = "desc",
                .place = {104, 414, 750, 42},
                .text = "A quoi ressemble ce poisson?",
                .tabIndex = 17})},
    {kv::StaticTextForm{.name = "StaticText21",
                        .place = {108, 14, 632, 62},
                        .text = "Remplissez les champs. N'hésitez pas à consulter l'aide en ligne...",
                        .textColor = Rgb(0x2218d9),
                        .multiline = true,
                        .style = {.size = 24, .bold = true}}},
    {Tinted({.name = "fliename", .place = {452, 68, 223, 20}, .tabIndex = 20, .readOnly = true})},
    {kv::StaticTextForm{.name = "StaticText22",
                        .place = {349, 69, 101, 20},
                        .text = "Fichier image:",
                        .textColor = Rgb(0xf0ecec),
                        .style = {.bold = true}}},
    {Tinted({.name = "taillaqua", .place = {170, 296, 136, 20}, .text = "longueur en cm", .tabIndex = 12})},
    {Tinted({.name = "nourriture",
             .place = {424, 296, 434, 20},
             .text = "omnivore, carnivore, alguivore, sec, congelé",
             .tabIndex = 13})},
    {kv::StaticTextForm{.name = "StaticText23",
                        .place = {6, 297, 164, 19},
                        .text = "Taille min. de l'aquarium:",
                        .textColor = kv::kWhite}},
    {kv::StaticTextForm{
        .name = "StaticText24", .place = {349, 297, 98, 19}, .text = "Nourriture:", .textColor = kv::kWhite}},
    {kv::StaticTextForm{
        .name = "StaticText1", .place = {566, 569, 55, 16}, .text = "Données", .textColor = Rgb(0xeef208)}},
    Bevel({.name = "BevelButton1", .place = {730, 20, 128, 22}, .caption = "Quorvane Info", .tabIndex = 62},
          &W::BevelButton1_Action),
    Bevel({.name = "BevelButton2",
           .place = {698, 68, 160, 22},
           .caption = "Choisir le fichier image",
           .tabIndex = 63},
          &W::BevelButton2_Action),
    Bevel({.name = "BevelButton3",
           .place = {262, 587, 122, 22},
           .caption = "Créer la fiche html",
           .tabIndex = 64},
          &W::BevelButton3_Action),
    Bevel({.name = "BevelButton4", .place = {390, 587, 86, 22}, .caption = "Voir la fiche", .tabIndex = 65},
          &W::BevelButton4_Action),
    Bevel({.name = "BevelButton8", .place = {698, 591, 47, 22}, .caption = "Aide", .tabIndex = 67},
          &W::BevelButton8_Action),
    Bevel({.name = "BevelButton9", .place = {752, 590, 49, 22}, .caption = "Clear", .tabIndex = 68},
          &W::BevelButton9_Action),
    Bevel({.name = "BevelButton10", .place = {807, 590, 57, 22}, .caption = "Quitter", .tabIndex = 69},
          &W::BevelButton10_Action),
}};

}  // namespace quorvane
