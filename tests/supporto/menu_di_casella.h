// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include <memory>
#include <string>

// The texts of a text box's context menu, without their shortcuts: Qt's own
// texts, in whatever language Qt's translation gives them.
inline std::string vociDelMenu()
{
    QLineEdit casella;
    const std::unique_ptr<QMenu> menu(casella.createStandardContextMenu());
    QStringList voci;
    for (const QAction *azione : menu->actions())
        if (!azione->isSeparator())
            voci << azione->text().section(QLatin1Char('\t'), 0, 0);
    return voci.join(QLatin1Char('|')).toStdString();
}
