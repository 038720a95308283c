#pragma once

#include "kv/Export.h"

class QImage;
class QWidget;

// For widget tests only: the platform views behind framework objects, so that
// tests can send real input events to them.
namespace kv {
class Control;
class Picture;
class Window;
}  // namespace kv

namespace kv::testing {

KV_EXPORT QWidget* ViewOf(const kv::Control& control);
// The window's content area (its client area below the menu bar).
KV_EXPORT QWidget* ContentOf(const kv::Window& window);
KV_EXPORT QWidget* TopLevelOf(const kv::Window& window);
KV_EXPORT const QImage& ImageOf(const kv::Picture& picture);

}  // namespace kv::testing
