// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the program's icon, drawn by its own code, into the
// folder given as the hicolor theme lays it out: NxN/apps/ID.png for each
// size given, and scalable/apps/ID.svg.
#include "immagini.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

// Arguments after the program's name: the output folder, the icon's id, then one or more side
// lengths in pixels.
int main(int argc, char **argv)
{
    // With fewer than three arguments it prints the usage and exits with 2, before any Qt object
    // exists.
    if (argc < 4) {
        std::fprintf(stderr, "uso: %s CARTELLA ID LATO...\n", argv[0]);
        return 2;
    }
    // Must be set before QGuiApplication is built, which picks the platform; offscreen lets the
    // tool run where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    const QString id = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        // atoi gives 0 for text that is not a number, so a side such as "abc" or "-5" fails the
        // check below and ends the run with 1; sizes written before it stay on disk.
        const int lato = std::atoi(argv[i]);
        // Both %2 take the side: folder "out" and side 48 give "out/48x48/apps".
        const QString percorso = QStringLiteral("%1/%2x%2/apps").arg(cartella).arg(lato);
        // Short-circuit order: the folder is made only for a positive side, and the picture is
        // saved only once the folder exists.
        if (lato <= 0 || !QDir().mkpath(percorso) ||
            !finestra::sottomarino::icona(lato).save(percorso + QLatin1Char('/') + id + QStringLiteral(".png"))) {
            std::fprintf(stderr, "icona %s non scritta\n", argv[i]);
            return 1;
        }
    }

    const QString scalabile = cartella + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(scalabile))
        return 1;
    QSvgGenerator svg;
    // The SVG's size and view box are both 256, so the drawing code gets a 256-unit square, as it
    // would for a 256-pixel picture.
    constexpr int lato = 256;
    svg.setFileName(scalabile + QLatin1Char('/') + id + QStringLiteral(".svg"));
    svg.setSize(QSize(lato, lato));
    svg.setViewBox(QRect(0, 0, lato, lato));
    svg.setTitle(QStringLiteral("Sonar passivo"));
    svg.setDescription(QStringLiteral("Un sottomarino stilizzato"));
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "icona SVG non scritta\n");
        return 1;
    }
    finestra::sottomarino::disegnaIcona(p, lato);
    // The exit status also depends on whether the painter finished the SVG without error.
    return p.end() ? 0 : 1;
}
