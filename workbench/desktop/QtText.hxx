// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>

#include <QString>

#include <string>

namespace workbench_desktop {

/// The host's texts and Qt's are both UTF-16, offsets and all: a position in one is the same
/// position in the other.
inline QString toQString(const vost::OUString& text) {
    const std::u16string_view units = text.view();
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

inline vost::OUString toOUString(const QString& text) {
    return vost::OUString(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())));
}

inline QString toQString(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace workbench_desktop
