#pragma once

#include <QProxyStyle>

namespace kv {

// The application's style: the platform's own, but for the icon of a menu
// bar's overflow button. Every menu bar asks for that icon when it is made,
// and the style reads it from a PNG through the image plugins, which then load
// before the first window can show; this one draws its arrows when it is shown.
class Style : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace kv
