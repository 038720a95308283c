/*
 * Declares the application object, whose open event runs the splash.
 */
#pragma once

#include "kv/Runtime.h"

namespace quorvane {

class App : public kv::Application {
 public:
  void Event_Open() override;
};

}  // namespace quorvane
