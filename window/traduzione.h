// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

namespace finestra {

// A text a person reads, in the window's language: `testo` is its Italian,
// the key of its translation in `contesto` (Italian stays as it is). The
// translation tools collect these calls as they collect translate().
inline QString traduci(const char *contesto, const char *testo) { return QCoreApplication::translate(contesto, testo); }
inline std::string traduciUtf8(const char *contesto, const char *testo)
{
    return traduci(contesto, testo).toStdString();
}

} // namespace finestra
