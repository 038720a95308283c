/*
 * Puts Qt push buttons and radio buttons behind the framework's button controls. CreateView makes
 * the widget and stores it as the native view; it has to run before the properties are applied or
 * a getter is called, since these work on that widget. Captions and selection are read back from
 * the widget, so no second copy is kept here.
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

void CaptionButton::ApplyOwnProperties() {
  ViewAs<QPushButton>(*this).setText(ToQt(StringProperty("Caption")));
}

std::string CaptionButton::Caption() const { return FromQt(ViewAs<QPushButton>(*this).text()); }

bool CaptionButton::Fires(std::string_view event) const { return event == "Action"; }

bool BevelButton::AcceptsFocus() const { return BooleanProperty("AcceptFocus"); }

void RadioButton::CreateView() {
  auto* view = new QRadioButton(&ContentFor(*this));
  // Qt emits clicked for a user's click but not for setChecked, so setting Value from code fires
  // no "Action".
  QObject::connect(view, &QRadioButton::clicked, [this] { Fire_("Action"); });
  Native_().view = view;
}

void RadioButton::ApplyOwnProperties() {
  auto* view = &ViewAs<QRadioButton>(*this);
  view->setText(ToQt(StringProperty("Caption")));
  // The buttons that share a parent form one exclusive group.
  auto& groups = Window()->Native_().radioGroups;
  std::string parent = StringProperty("InitialParent");
  // A parent name met for the first time gets a null entry, which the test below fills; two
  // buttons with InitialParent "A" thus share one group, and one with "B" gets another.
  QPointer<QButtonGroup>& group = groups[parent];
  if (!group) {
    group = new QButtonGroup(Window()->Native_().content);
    group->setExclusive(true);
  }
  // Applying the properties again with the same parent leaves the membership alone.
  if (view->group() != group) {
    if (view->group() != nullptr) view->group()->removeButton(view);
    group->addButton(view);
  }
  // Only true is acted on, after joining, so that the group deselects the button chosen before.
  if (BooleanProperty("Value")) view->setChecked(true);
}

bool RadioButton::Value() const { return ViewAs<QRadioButton>(*this).isChecked(); }

// In an exclusive group a selected button stays selected until another one is.
void RadioButton::Value(bool selected) { ViewAs<QRadioButton>(*this).setChecked(selected); }

std::string RadioButton::Caption() const { return FromQt(ViewAs<QRadioButton>(*this).text()); }

bool RadioButton::Fires(std::string_view event) const { return event == "Action"; }

}  // namespace kv
