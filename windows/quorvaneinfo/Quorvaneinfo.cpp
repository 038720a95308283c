/*
 * Shows a fixed text about the program under a picture, in a window that its button closes. The
 * settings, the text and the table of controls are constants: Layout applies the settings, and
 * CreateControls builds the controls from the table. Callers get the window from the function
 * Quorvaneinfo(), and PushButton1_Action asks the same function for the window to close.
 */
#include "windows/quorvaneinfo/Quorvaneinfo.h"

#include <span>

#include "kv/ImplicitInstance.h"
#include "windows/shared/ResourcePictures.h"

namespace quorvane {
namespace {

using W = class Quorvaneinfo;

constexpr kv::WindowForm kSettings = {
    .width = 299,
    .height = 339,
    .frame = 3,
    .hasBackColor = true,
    .backColor = kv::Rgb(0x3d0ccd),
    .title = "Informations sur Quorvane",
};

// Eight lines, one carriage return between each two: the version; the credits
// with the tool it was written in; the program's purpose; the freeware notice.
constexpr std::string_view kInfoText =
    "Quorvane version 0.97\r"
    "\r"
    "Une création de l'équipe Quorvane\r"
    "Ecrit en Korvelith(TM) \r"
    "\r"
    "Générateur de fiche poisson en html.\r"
    "\r"
    "Logiciel gratuit : copie et diffusion libres.";

}  // namespace

// The text is centred in the width of 299 as 28 + 243 + 28. The picture (93 + 114 + 92) and the
// button (75 + 148 + 76) are one off, since an even width cannot be centred exactly in an odd one.
const std::array<kv::ControlRow<W>, 3> W::kControls = {{
    {kv::CanvasForm{.name = "Canvas1", .place = {93, 14, 114, 126}, .backdrop = &wmk2}},
    {kv::StaticTextForm{.name = "StaticText1",
                        .place = {28, 163, 243, 121},
                        .text = kInfoText,
                        .textColor = kv::kWhite,
                        .multiline = true,
                        .textAlign = 1,
                        .tabIndex = 1,
                        .style = {.font = "arial", .size = 12},
                        .state = {.enabled = false}}},
    {kv::PushButtonForm{.name = "PushButton1",
                        .place = {75, 296, 148, 29},
                        .caption = "fermer",
                        .tabIndex = 2,
                        .text = {.size = 12}},
     &W::PushButton1_Action},
}};

W::Quorvaneinfo() : kv::Window("Quorvaneinfo.Quorvaneinfo") {}

kv::Ref<W> Quorvaneinfo() { return kv::ImplicitInstance<W>("Quorvaneinfo.Quorvaneinfo"); }

void W::Layout() { SetProperties_(kv::PropertiesOf(kSettings)); }

void W::CreateControls() { CreateControls0_(); }

void W::CreateControls0_() { kv::MakeControls(*this, std::span(kControls)); }

// The qualified name calls the function; the bare name would mean the class here and make another
// window.
void W::PushButton1_Action(kv::Control&) { quorvane::Quorvaneinfo()->Close(); }

}  // namespace quorvane
