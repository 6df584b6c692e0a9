// SPDX-License-Identifier: GPL-3.0-or-later
// The session file's reader on arbitrary bytes: anything is refused or read
// as a session the window can restore, which written back reads the same,
// in the same bytes every time, and never beyond the size it is kept to.
#include "campi.h"
#include "sessione.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione)
{
    // The file's reader reads no more than one byte past the limit.
    if (dimensione > std::size_t(finestra::dimensioneMassimaDellaSessione) + 1)
        return 0;
    const QByteArray file(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    const auto sessione = finestra::sessioneDaIni(file);
    if (!sessione)
        return 0;
    VERIFICA(file.size() <= finestra::dimensioneMassimaDellaSessione);
    VERIFICA(sessione->storico.size() <= finestra::massimoStorico);

    const QByteArray scritto = finestra::sessioneInIni(*sessione);
    const auto riletto = finestra::sessioneDaIni(scritto);
    VERIFICA(riletto.has_value());
    VERIFICA(*riletto == *sessione);
    VERIFICA(finestra::sessioneInIni(*riletto) == scritto);
    return 0;
}
