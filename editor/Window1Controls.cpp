/*
 * Holds the table from which the main window makes its controls. Small constexpr functions, one
 * for each control kind, build the rows: they take what varies and fill the remaining columns with
 * neutral values. Window1::MakeControl reads a row to choose the class, name and action, and
 * PropertiesOf turns the same row into settings. Changing a place, caption or colour therefore
 * needs an edit in the table alone.
 */
#include "editor/Window1Controls.h"

namespace quorvane {
namespace {

using kv::Rgb;
using W = class Window1;
// White also fills the back colour column of rows that are not edit fields, where PropertiesOf
// does not read it.
constexpr kv::Color kBlack = Rgb(0x000000), kWhite = Rgb(0xffffff);
// The text and back colours that most fields share.
constexpr kv::Color kFieldText = Rgb(0x170d0d), kFieldBack = Rgb(0xfafafa);

// A rectangle has no parent, text or action. Tab index 0 is only a filler, since PropertiesOf
// writes none for this kind.
constexpr ControlRow Rect(std::string_view name, std::int32_t l, std::int32_t t, std::int32_t w,
                          std::int32_t h, kv::Color fill) {
  return {ControlKind::Rectangle,
          name,
          kv::kNoIndex,
          l,
          t,
          w,
          h,
          "",
          0,
          "",
          fill,
          kWhite,
          false,
          false,
          false,
          0,
          nullptr};
}

// The caption goes into the row's text column. The place is counted from the window even when a
// parent is named: BevelButton5 at 492, 591 lies inside Rectangle2, which spans 488 to 692 across
// and 574 to 618 down.
constexpr ControlRow Bevel(std::string_view name, std::string_view caption, std::int32_t l, std::int32_t t,
                           std::int32_t w, std::int32_t h, std::string_view parent, std::int32_t tab,
                           ActionHandler action) {
  return {ControlKind::BevelButton,
          name,
          kv::kNoIndex,
          l,
          t,
          w,
          h,
          parent,
          tab,
          caption,
          kBlack,
          kWhite,
          false,
          false,
          false,
          0,
          action};
}

// Makes one member of the control array. The members share name, top, height, parent and action,
// so only the index tells them apart, both in lookups and in the handler, which receives the
// control that fired. The caption is one more than the index: index 2 shows "3". Top 585 and
// height 20 keep the buttons within Rectangle1, which spans 578 to 610.
constexpr ControlRow Difficulty(std::int32_t index, std::string_view caption, std::int32_t l, std::int32_t w,
                                std::int32_t tab) {
  return {ControlKind::DifficultyButton,
          "diffchoice",
          index,
          l,
          585,
          w,
          20,
          "Rectangle1",
          tab,
          caption,
          kBlack,
          kWhite,
          false,
          false,
          false,
          0,
          &W::diffchoice_Action};
}

// What varies in an edit field's appearance. The defaults are the shared field colours, a single
// line and editable text, so an empty initialiser already gives the tinted look.
struct FieldLook {
  kv::Color text = kFieldText, back = kFieldBack;
  bool multiline = false, readOnly = false;
};
// Sets just the two colours; both flags keep their default of false.
constexpr FieldLook kPlain{kBlack, kWhite};
constexpr FieldLook kTinted{};
// The values are positional, so the two default colours are repeated to reach the multiline flag.
// In the list of properties that flag also turns on the vertical scroll bar.
constexpr FieldLook kMultiline{kFieldText, kFieldBack, true};

// The text is what the field shows when it is made, mostly a hint at what to enter. Fields lie
// directly on the window and have no action; their contents are reached by name through
// Window1::Field, so renaming a field means changing its lookups as well.
constexpr ControlRow Field(std::string_view name, std::string_view text, std::int32_t l, std::int32_t t,
                           std::int32_t w, std::int32_t h, std::int32_t tab, FieldLook look) {
  return {ControlKind::EditField,
          name,
          kv::kNoIndex,
          l,
          t,
          w,
          h,
          "",
          tab,
          text,
          look.text,
          look.back,
          look.multiline,
          look.readOnly,
          false,
          0,
          nullptr};
}

// What varies in a label beyond its place and colour. The table sets members by name, which
// requires them to appear in the order declared here. Size 0 is passed on as the text size of
// every label but StaticText21, which asks for 24.
struct LabelLook {
  bool multiline = false, bold = false;
  std::int32_t size = 0;
};

// The colour is that of the text. Tab index, back colour and read-only flag are fillers; of these
// only the tab index reaches the property list, as 0 for every label.
constexpr ControlRow Label(std::string_view name, std::string_view text, std::int32_t l, std::int32_t t,
                           std::int32_t w, std::int32_t h, kv::Color color, LabelLook look = {}) {
  return {ControlKind::StaticText, name,  kv::kNoIndex, l,         t,      w, h, "", 0, text, color, kWhite,
          look.multiline,          false, look.bold,    look.size, nullptr};
}

}  // namespace

// Row order is creation order, and each rectangle stands before the buttons that name it as
// parent. The tab index is independent of it: the difficulty button with index 1 is made before
// index 0 but has tab index 21 against 20. The array size must match the rows: one too many does
// not compile, while one too few leaves a zeroed row, which would be made as a rectangle without a
// name. Names must be unique except for diffchoice, which is told apart by index. Inserting a row
// before the fiftieth moves the boundary between CreateControls0_ and CreateControls1_ but drops
// no control.
const std::array<ControlRow, 62> kWindow1Controls = {{
    Rect("Rectangle2", 488, 574, 204, 44, kBlack),
    Bevel("BevelButton5", "Sauver", 492, 591, 60, 22, "Rectangle2", 0, &W::BevelButton5_Action),
    Bevel("BevelButton6", "Lire", 561, 590, 60, 22, "Rectangle2", 1, &W::BevelButton6_Action),
    Bevel("BevelButton7", "Import", 626, 591, 60, 22, "Rectangle2", 66, &W::BevelButton7_Action),
    Rect("Rectangle1", 76, 578, 180, 32, Rgb(0xb8adad)),
    Difficulty(1, "2", 116, 35, 21),
    Difficulty(0, "1", 81, 31, 20),
    Difficulty(2, "3", 150, 30, 22),
    Difficulty(3, "4", 185, 30, 23),
    Difficulty(4, "5", 218, 32, 24),
    Field("np", "Titre de la fiche", 182, 105, 245, 22, 0, kPlain),
    Field("ns", "Genre et espèce", 564, 105, 294, 22, 1, kPlain),
    Field("nf", "Si connu", 182, 139, 245, 22, 2, kPlain),
    Field("nd", "Falls bekannt", 599, 138, 259, 22, 3, {Rgb(0x160a0a), Rgb(0xfcf9f9)}),
    Field("dscp", "Qui a décrit ce poisson?", 108, 170, 407, 20, 4, {Rgb(0x0f0505), Rgb(0xf8f8f8)}),
    Field("fam", "par exemple: cichlidae", 599, 173, 259, 20, 5, kPlain),
    Field("syn", "Anciens noms tombés en synonymie", 108, 205, 750, 20, 6, kTinted),
    Label("StaticText2", "Nom du poisson:", 13, 105, 114, 20, Rgb(0xf0ecec)),
    Label("StaticText3", "Nom scientifique:", 452, 105, 114, 20, kBlack),
    Label("StaticText4", "Nom commun français:", 13, 137, 145, 20, kWhite),
    Label("StaticText5", "Nom commun allemand:", 438, 139, 159, 20, kBlack),
    Label("StaticText6", "Descripteur:", 13, 171, 80, 19, Rgb(0xf8f8f8)),
    Label("StaticText7", "Famille:", 536, 171, 51, 19, kBlack),
    Label("StaticText8", "Synonyme(s):", 13, 206, 89, 19, Rgb(0xf3f1f1)),
    Field("tp", "Taille maximale adulte", 108, 233, 198, 20, 7, kTinted),
    Label("StaticText9", "Taille:", 33, 233, 60, 19, kWhite),
    Field("orig", "Pays ou région(s) d'origine", 424, 237, 434, 20, 8, kTinted),
    Field("vie", "Nombre d'années", 118, 328, 187, 20, 14, kTinted),
    Field("dip", "Comment différencier mâles et femelles...  Détails scabreux autorisés!", 104, 525, 750, 47,
          19, kMultiline),
    Field("comp", "Est-il social, territorial, incompatibilités...", 104, 471, 750, 42, 18, kMultiline),
    Field("repro", "Facile, difficile, vivipare...", 423, 328, 434, 20, 15, kTinted),
    Field("dur", "GH, dure, douce...", 635, 264, 223, 20, 11, kTinted),
    Field("temp", "Plage de températures", 108, 264, 198, 20, 9, kTinted),
    Field("ph", "Type d'eau", 424, 264, 142, 20, 10, kTinted),
    Label("StaticText10", "Origine:", 373, 238, 49, 19, kWhite),
    Label("StaticText11", "Température:", 33, 265, 73, 19, kWhite),
    Label("StaticText12", "pH:", 396, 265, 31, 19, kWhite),
    Label("StaticText13", "Dureté:", 590, 265, 42, 19, kBlack),
    Label("StaticText14", "Zone de vie:", 19, 361, 83, 19, kWhite),
    Label("StaticText15", "Description:", 19, 415, 83, 19, kWhite),
    Label("StaticText16", "Comportement:", 5, 472, 97, 19, kWhite),
    Label("StaticText17", "Dimorphisme, reproduction:", 9, 526, 93, 31, kWhite, {.multiline = true}),
    Label("StaticText18", "Espérance de vie:", 5, 329, 113, 19, kWhite),
    Label("StaticText19", "Reproduction:", 329, 329, 97, 19, kWhite),
    Label("StaticText20", "Difficulté:", 19, 587, 73, 19, kWhite),
    Field("zv", "Poisson de fond, de surface, aimant la végétation ou la mangeant...", 104, 360, 750, 42, 16,
          kMultiline),
    Field("desc", "A quoi ressemble ce poisson?", 104, 414, 750, 42, 17, kMultiline),
    Label("StaticText21", "Remplissez les champs. N'hésitez pas à consulter l'aide en ligne...", 108, 14, 632,
          62, Rgb(0x2218d9), {.multiline = true, .bold = true, .size = 24}),
    Field("fliename", "", 452, 68, 223, 20, 20, {kFieldText, kFieldBack, false, true}),
    Label("StaticText22", "Fichier image:", 349, 69, 101, 20, Rgb(0xf0ecec), {.bold = true}),
    Field("taillaqua", "longueur en cm", 170, 296, 136, 20, 12, kTinted),
    Field("nourriture", "omnivore, carnivore, alguivore, sec, congelé", 424, 296, 434, 20, 13, kTinted),
    Label("StaticText23", "Taille min. de l'aquarium:", 6, 297, 164, 19, kWhite),
    Label("StaticText24", "Nourriture:", 349, 297, 98, 19, kWhite),
    Label("StaticText1", "Données", 566, 569, 55, 16, Rgb(0xeef208)),
    Bevel("BevelButton1", "Quorvane Info", 730, 20, 128, 22, "", 62, &W::BevelButton1_Action),
    Bevel("BevelButton2", "Choisir le fichier image", 698, 68, 160, 22, "", 63, &W::BevelButton2_Action),
    Bevel("BevelButton3", "Créer la fiche html", 262, 587, 122, 22, "", 64, &W::BevelButton3_Action),
    Bevel("BevelButton4", "Voir la fiche", 390, 587, 86, 22, "", 65, &W::BevelButton4_Action),
    Bevel("BevelButton8", "Aide", 698, 591, 47, 22, "", 67, &W::BevelButton8_Action),
    Bevel("BevelButton9", "Clear", 752, 590, 49, 22, "", 68, &W::BevelButton9_Action),
    Bevel("BevelButton10", "Quitter", 807, 590, 57, 22, "", 69, &W::BevelButton10_Action),
}};

}  // namespace quorvane
