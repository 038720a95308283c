/*
 * Puts push and radio buttons on Qt widgets. CreateView makes the widget and turns its click into
 * the Action event, ApplyOwnProperties carries changed properties over to it, and Caption and
 * Value then read the widget itself, not the kept properties. Radio buttons also share a map of
 * groups, kept by their window under the parent's name.
 */
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include "Native.h"
#include "kv/Controls.h"
#include "kv/Window.h"

namespace kv {

void CaptionButton::CreateView() {
  auto* view = new QPushButton(&ContentFor(*this));
  QObject::connect(view, &QPushButton::clicked, [this] { Fire_("Action"); });
  Native_().view = view;
}

void CaptionButton::ApplyOwnProperties(const PropertySet& changed) {
  if (changed.Has(Id("Caption"))) ViewAs<QPushButton>(*this).setText(ToQt(StringProperty(Id("Caption"))));
}

std::string CaptionButton::Caption() const { return FromQt(ViewAs<QPushButton>(*this).text()); }

bool CaptionButton::Fires(std::string_view event) const { return event == "Action"; }

bool BevelButton::AcceptsFocus() const { return BooleanProperty(Id("AcceptFocus")); }

void RadioButton::CreateView() {
  auto* view = new QRadioButton(&ContentFor(*this));
  // Qt emits clicked for a click but not for setChecked, so setting Value from code or from a
  // property list fires no Action.
  QObject::connect(view, &QRadioButton::clicked, [this] { Fire_("Action"); });
  Native_().view = view;
}

namespace {

// The buttons that share a parent form one exclusive group.
void JoinGroupOfParent(const RadioButton& button, QRadioButton& view) {
  auto& groups = button.Window()->Native_().radioGroups;
  const std::string_view parent = button.StringProperty(Id("InitialParent"));
  auto found = groups.find(parent);
  if (found == groups.end()) found = groups.emplace(std::string(parent), nullptr).first;
  QPointer<QButtonGroup>& group = found->second;
  // The QPointer is null for a name just added and also once Qt has deleted the group, so both
  // cases make a new one here. The window's content widget owns it.
  if (!group) {
    group = new QButtonGroup(button.Window()->Native_().content);
    group->setExclusive(true);
  }
  if (view.group() != group) {
    if (view.group() != nullptr) view.group()->removeButton(&view);
    group->addButton(&view);
  }
}

}  // namespace

void RadioButton::ApplyOwnProperties(const PropertySet& changed) {
  auto& view = ViewAs<QRadioButton>(*this);
  if (changed.Has(Id("Caption"))) view.setText(ToQt(StringProperty(Id("Caption"))));
  if (changed.Has(Id("InitialParent"))) JoinGroupOfParent(*this, view);
  // By now the button is in its group, so checking it unchecks the one selected before. A false
  // Value is passed over.
  if (changed.Has(Id("Value")) && BooleanProperty(Id("Value"))) view.setChecked(true);
}

bool RadioButton::Value() const { return ViewAs<QRadioButton>(*this).isChecked(); }

// In an exclusive group a selected button stays selected until another one is.
void RadioButton::Value(bool selected) { ViewAs<QRadioButton>(*this).setChecked(selected); }

std::string RadioButton::Caption() const { return FromQt(ViewAs<QRadioButton>(*this).text()); }

bool RadioButton::Fires(std::string_view event) const { return event == "Action"; }

}  // namespace kv
