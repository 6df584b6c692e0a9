// Build tool: writes the program's icon, drawn by its own code, as PNG files
// of the sizes given, into the folder given (one NxN/apps/sonar-passivo.png
// per size, as the hicolor theme lays them out).
#include "immagini.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s CARTELLA LATO...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int lato = std::atoi(argv[i]);
        const QString percorso = QStringLiteral("%1/%2x%2/apps").arg(cartella).arg(lato);
        if (lato <= 0 || !QDir().mkpath(percorso) ||
            !finestra::sottomarino::icona(lato).save(percorso + QStringLiteral("/sonar-passivo.png"))) {
            std::fprintf(stderr, "icona %s non scritta\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
