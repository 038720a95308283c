#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kv/Component.h"
#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

class Control;
class MenuBar;
class Picture;

// A top-level window. A window class names itself ("Window1.Window1"); the
// framework keeps every open window and finds one by that name.
class KV_EXPORT Window : public Component {
 public:
  explicit Window(std::string fullClassName);
  ~Window() override;

  const std::string& FullClassName() const { return fullClassName_; }

  // Makes the window open and runs Layout, CreateControls and Event_Open, in
  // this order; a window whose Visible is true is shown at the end.
  void Constructor();

  void Show();
  // Shows the window modally; returns once it has closed. The event loop,
  // timers included, goes on meanwhile.
  void ShowModal();
  // Ends this instance: the window goes and the framework forgets it.
  void Close();
  bool IsOpen() const;

  void Backdrop(Ref<Picture> picture);
  Ref<Picture> Backdrop() const { return backdrop_; }
  void MenuBar(Ref<kv::MenuBar> bar);
  Ref<kv::MenuBar> MenuBar() const { return menuBar_; }

  // Allocates a control of kind C for this window.
  template <class C, class... Args>
  Ref<C> New_(Args&&... args) {
    Ref<C> control = kv::New<C>(std::forward<Args>(args)...);
    Attach_(*control);
    return control;
  }
  // Registers a control under its name; members of a control array share one.
  void AddControl_(std::string_view name, Ref<Control> control);
  // The control of that name that belongs to no control array, or nil.
  Ref<Control> ControlNamed(std::string_view name) const;
  // The member with that index of the control array of that name, or nil.
  Ref<Control> ControlNamed(std::string_view name, std::int32_t index) const;
  template <class C>
  Ref<C> ControlNamed(std::string_view name) const {
    return ControlNamed(name).template As<C>();
  }
  template <class C>
  Ref<C> ControlNamed(std::string_view name, std::int32_t index) const {
    return ControlNamed(name, index).template As<C>();
  }
  const std::vector<Ref<Control>>& Controls() const { return controls_; }

  struct Native;
  Native& Native_() const { return *native_; }

 protected:
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void Event_Open() {}
  void ApplyProperties(const PropertySet& changed) override;

 private:
  void Attach_(Control& control);
  void ArrangeTabOrder();

  std::string fullClassName_;
  std::unique_ptr<Native> native_;
  std::vector<Ref<Control>> controls_;
  Ref<Picture> backdrop_;
  Ref<kv::MenuBar> menuBar_;
};

// The open window whose class has this full name, or nil.
KV_EXPORT Ref<Window> GetImplicitWindow_(std::string_view fullClassName);

}  // namespace kv
