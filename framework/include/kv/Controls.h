#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kv/Control.h"
#include "kv/Export.h"
#include "kv/Object.h"
#include "kv/Picture.h"

namespace kv {

// A filled rectangle with a border; other controls can lie inside it.
class KV_EXPORT Rectangle : public RectControl {
 protected:
  void CreateView() override;
  void ApplyOwnProperties(const PropertySet& changed) override;
};

// A button with a caption that fires "Action" when clicked: what the bevel
// button and the push button share.
class KV_EXPORT CaptionButton : public RectControl {
 public:
  std::string Caption() const;

 protected:
  void CreateView() override;
  void ApplyOwnProperties(const PropertySet& changed) override;
  bool Fires(std::string_view event) const override;
};

// A bevel button takes the focus only with AcceptFocus.
class KV_EXPORT BevelButton : public CaptionButton {
 protected:
  bool AcceptsFocus() const override;
};

// A push button takes the focus when it is a tab stop.
class KV_EXPORT PushButton : public CaptionButton {
 protected:
  bool AcceptsFocus() const override { return true; }
};

// A radio button; the buttons that share a parent form one exclusive group.
class KV_EXPORT RadioButton : public RectControl {
 public:
  bool Value() const;
  void Value(bool selected);
  std::string Caption() const;

 protected:
  void CreateView() override;
  void ApplyOwnProperties(const PropertySet& changed) override;
  bool Fires(std::string_view event) const override;
};

// A single or multi-line text field. Text() gives every line break as one
// carriage return (character 13), whatever reached the field.
class KV_EXPORT EditField : public RectControl {
 public:
  // The longest text of a single-line field without a LimitText of its own,
  // in UTF-16 code units as Qt counts them: a line edit lays its whole text
  // out on every paint, and past this the window would stop answering.
  static constexpr std::int32_t kSingleLineLimit = 65536;

  std::string Text() const;
  // A single-line field cuts a text that it cannot hold, as it cuts a paste.
  void Text(std::string_view text);
  // Whether the field holds the text whole; a multi-line field holds any.
  bool CanHold(std::string_view text) const;

 protected:
  // The view is made by the first list, whose Multiline tells its kind.
  void CreateView() override {}
  PropertySet PrepareView(const PropertySet& changed) override;
  void ApplyOwnProperties(const PropertySet& changed) override;
  bool AcceptsFocus() const override { return true; }
};

// A drawing area that shows its backdrop picture at its top left corner;
// around the picture, what lies below shows through.
class KV_EXPORT Canvas : public RectControl {
 public:
  ~Canvas() override;
  void Backdrop(Ref<Picture> picture);
  Ref<Picture> Backdrop() const { return backdrop_; }

 protected:
  void CreateView() override;
  bool AcceptsFocus() const override;

 private:
  Ref<Picture> backdrop_;
};

// A label; it has no background of its own.
class KV_EXPORT StaticText : public RectControl {
 public:
  std::string Text() const;

 protected:
  void CreateView() override;
  void ApplyOwnProperties(const PropertySet& changed) override;
};

}  // namespace kv
