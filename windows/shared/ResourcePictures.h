#pragma once

#include "kv/Picture.h"

// The four pictures that the windows show, read from the application's
// Resources folder on first use and kept until quit. Each gives nil while its
// file cannot be read, and tries the file again on its next call; a picture
// found broken when it was first shown counts as none.
namespace quorvane {

kv::Ref<kv::Picture> help();    // "help.jpg": the help window's canvas
kv::Ref<kv::Picture> wmk2();    // "wmk2.jpg": the information window's canvas
kv::Ref<kv::Picture> fond1();   // "fond1.jpg": the main window's background
kv::Ref<kv::Picture> zphinv();  // "zph-inv.jpg": the splash window's background

// Empties the four caches; the last release of the quit sequence.
void ReleaseResourcePictures();

}  // namespace quorvane
