#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "kv/Component.h"
#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

class Window;

// The index of a control that belongs to no control array.
inline constexpr std::int32_t kNoIndex = std::numeric_limits<std::int32_t>::min();

// Anything that a window holds by name: visual controls and timers.
class KV_EXPORT Control : public Component {
 public:
  Control();
  ~Control() override;

  std::int32_t Index() const { return index_; }
  void Index(std::int32_t index) { index_ = index; }
  const std::string& Name() const { return name_; }
  // The window that holds the control; nil once that window is gone.
  Ref<kv::Window> Window() const;

  // What an event handler receives: the control that fired ("Me").
  using Handler = std::function<void(Control& me)>;

  struct Native;
  Native& Native_() const { return *native_; }

  // Called by the window that allocates or registers the control.
  void AttachTo_(kv::Window& window);
  void Rename_(std::string_view name) { name_ = name; }
  // Runs the handler bound to this event, if any, as an event of the loop.
  void Fire_(std::string_view event);

 protected:
  friend void InstallInstanceEventHandler_(Control&, std::string_view, Handler);
  // The events that this kind of control fires.
  virtual bool Fires(std::string_view event) const;

 private:
  std::int32_t index_ = kNoIndex;
  std::string name_;
  std::unique_ptr<Native> native_;
  std::map<std::string, Handler, std::less<>> handlers_;
};

// Binds a handler to an event of the control; raises
// UnsupportedOperationException for an event the control does not fire.
KV_EXPORT void InstallInstanceEventHandler_(Control& control, std::string_view event,
                                            Control::Handler handler);

// A member of a window that is no visual control (a timer of the program's
// own class) answers through this for its window and its index. The window
// hands itself over when it registers the member and takes itself back when
// it closes, so that a member never keeps an ended window alive.
class KV_EXPORT PaneChild_ {
 public:
  virtual void SetWindow_(Ref<kv::Window> window) = 0;
  virtual Ref<kv::Window> Window() const = 0;
  virtual std::int32_t Index_() const = 0;
  virtual void SetIndex_(std::int32_t index) = 0;

 protected:
  ~PaneChild_() = default;
};

// A control with a place on its window.
class KV_EXPORT RectControl : public Control {
 public:
  // The standard construction: makes the control's view on its window.
  void Constructor();

 protected:
  // Creates the platform view; called once, by Constructor.
  virtual void CreateView() = 0;
  // Applies what every visual control shares (geometry, visibility, state,
  // font), then the kind's own settings: of each, what the list changed.
  void ApplyProperties(const PropertySet& changed) final;
  // Runs first: a kind whose kind of view follows a setting makes that view
  // here, and gives back what the new view has to take.
  virtual PropertySet PrepareView(const PropertySet& changed) { return changed; }
  virtual void ApplyOwnProperties(const PropertySet&) {}
  virtual bool AcceptsFocus() const { return false; }

  friend class Window;
};

}  // namespace kv
