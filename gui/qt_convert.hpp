// The model's plain values as Qt takes them: UTF-8 texts and 0x00BBGGRR colours.
#pragma once

#include "platform/ui_types.hpp"

#include <QColor>
#include <QString>
#include <string_view>

namespace zeko {

inline QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QColor ColorOf(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace zeko
