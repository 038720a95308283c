#pragma once

#include <QString>

namespace kv {

// Edit fields hold every line break as one carriage return.
inline QString WithCarriageReturns(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  text.replace(QChar('\n'), QChar('\r'));
  text.replace(QChar::ParagraphSeparator, QChar('\r'));
  text.replace(QChar::LineSeparator, QChar('\r'));
  return text;
}

// What a multi-line Qt view shows for such a text.
inline QString WithLineFeeds(QString text) {
  return WithCarriageReturns(std::move(text)).replace('\r', '\n');
}

}  // namespace kv
