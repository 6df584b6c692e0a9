// SPDX-License-Identifier: GPL-3.0-or-later
#include "segnalazionemodale.h"

#include <QMessageBox>

namespace finestra {

void SegnalazioneModale::errore(QWidget *finestra, const std::string &testo)
{
    // Blocks until the person closes the warning; its title is the program's name, whatever text
    // is shown.
    QMessageBox::warning(finestra, QStringLiteral("SONAR PASSIVO"), QString::fromStdString(testo));
}

bool SegnalazioneModale::conferma(QWidget *finestra, const std::string &domanda)
{
    // Only a click on Yes returns true; No is the default button, so pressing Enter or closing the
    // box returns false.
    return QMessageBox::question(finestra, QStringLiteral("SONAR PASSIVO"), QString::fromStdString(domanda),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace finestra
