#include "avvio.h"
#include "form16.h"

int main(int argc, char **argv)
{
    const runtime::Programma programma{
        .nome = QStringLiteral("sonar-passivo"),
        .desktop = QStringLiteral("sonar-passivo"),
        // The window is Italian by design: so are the texts Qt adds to it.
        .lingua = QStringLiteral("it"),
    };
    return runtime::avvia(argc, argv, programma, [] { return std::make_unique<finestra::Form16>(); });
}
