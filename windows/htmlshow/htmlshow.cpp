/*
 * Shows one HTML card in a viewer window, together with its file name. Event_Open reads
 * Module1::thename, so a command must set that name before it calls htmlshow(), as
 * BevelButton4_Action does. The name alone decides whether the viewer is given the card's file or
 * a built-in page that says the card was not found.
 */
#include "windows/htmlshow/htmlshow.h"

#include <span>

#include "card/HtmlCard.h"
#include "kv/Controls.h"
#include "kv/Files.h"
#include "kv/HTMLViewer.h"
#include "kv/ImplicitInstance.h"
#include "windows/htmlshow/CardNotFoundPage.h"
#include "windows/shared/Module1.h"

namespace quorvane {

namespace {

using W = class htmlshow;
using Row = kv::ControlRow<W>;

constexpr kv::WindowForm kSettings = {
    .width = 825,
    .height = 652,
    .composite = true,
    .title = "HTML Viewer",
    .closeButton = false,
    .minimizeButton = true,
};

}  // namespace

// The viewer covers 2 to 622 from the top, and the other three controls share the strip that
// starts at 626. The label ends at 18 + 91 = 109, where the field begins, and the button ends at
// 626 + 26 = 652, the window's height.
const std::array<Row, 4> W::kControls = {{
    {kv::HTMLViewerForm{.name = "HTMLViewer1", .place = {0, 2, 825, 620}}},
    {kv::PushButtonForm{
         .name = "PushButton1", .place = {656, 626, 149, 26}, .caption = "Fermer", .tabIndex = 1},
     &W::PushButton1_Action},
    {kv::EditFieldForm{.name = "cheeck",
                       .place = {109, 626, 328, 21},
                       .textColor = kv::Rgb(0xf30e34),
                       .tabIndex = 2,
                       .tabStop = false,
                       .useFocusRing = false}},
    {kv::StaticTextForm{.name = "StaticText1",
                        .place = {18, 626, 91, 21},
                        .text = "Fiche poisson:",
                        .tabIndex = 3,
                        .style = {.bold = true, .italic = true}}},
}};

htmlshow::htmlshow() : kv::Window("htmlshow.htmlshow") {}

kv::Ref<class htmlshow> htmlshow() { return kv::ImplicitInstance<class htmlshow>("htmlshow.htmlshow"); }

void htmlshow::Layout() { SetProperties_(kv::PropertiesOf(kSettings)); }

void htmlshow::CreateControls() { CreateControls0_(); }

void htmlshow::CreateControls0_() { kv::MakeControls(*this, std::span(kControls)); }

void htmlshow::Event_Open() {
  // The field shows the name even when the check below refuses it.
  ControlNamed<kv::EditField>("cheeck")->Text(Module1::thename);
  kv::Ref<kv::HTMLViewer> viewer = ControlNamed<kv::HTMLViewer>("HTMLViewer1");
  // The name comes from the fish name: it names a file of the program's folder
  // or none, never one elsewhere.
  if (IsAcceptableCardName(Module1::thename))
    viewer->LoadPage(kv::GetFolderItem(Module1::thename));
  else
    viewer->LoadPage(CardNotFoundPage(Module1::thename), kv::GetFolderItem(""));
}

void htmlshow::PushButton1_Action(kv::Control&) { quorvane::htmlshow()->Close(); }

}  // namespace quorvane
