#include "avvio.h"
#include "form16.h"

int main(int argc, char **argv)
{
    // The window is Italian by design: so are the texts Qt adds to it.
    return runtime::avvia(argc, argv, QStringLiteral("it"), [] { return std::make_unique<finestra::Form16>(); });
}
