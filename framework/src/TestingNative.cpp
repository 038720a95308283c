/*
 * Hands tests the Qt widgets and image behind framework objects, read straight from Native_() as
 * pointers or a reference, without ownership.
 */
#include "Native.h"
#include "kv/testing/Native.h"

namespace kv::testing {

QWidget* ViewOf(const kv::Control& control) { return control.Native_().view; }
QWidget* ContentOf(const kv::Window& window) { return window.Native_().content; }
QWidget* TopLevelOf(const kv::Window& window) { return window.Native_().topLevel; }
const QImage& ImageOf(const kv::Picture& picture) { return picture.Native_().Image(); }

}  // namespace kv::testing
