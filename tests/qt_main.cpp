// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the widget suites: Qt's offscreen platform unless the
// environment names another, one application for the whole run, and no modal
// dialog left waiting for a person who is not there.
#include "forma.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication applicazione(argc, argv);
    runtime::installaAccessibilita();

    QTimer sentinella;
    QObject::connect(&sentinella, &QTimer::timeout, &applicazione, [] {
        if (QWidget *modale = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal window opened: " << modale->windowTitle().toStdString();
            modale->close();
        }
    });
    sentinella.start(200);
    return RUN_ALL_TESTS();
}
