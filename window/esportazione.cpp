// SPDX-License-Identifier: GPL-3.0-or-later
#include "esportazione.h"

#include "traduzione.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <cstring>

namespace finestra {

namespace {

struct VoceFormato {
    Formato formato;
    const char *filtro;
    std::array<const char *, 2> estensioni; // the first is the one the dialog adds
};

// In the order the save dialog offers them.
constexpr std::array formati = {
    VoceFormato{Formato::PNG, QT_TRANSLATE_NOOP("Esportazione", "Immagine PNG (*.png)"), {"png", nullptr}},
    VoceFormato{Formato::SVG, QT_TRANSLATE_NOOP("Esportazione", "Disegno SVG (*.svg)"), {"svg", nullptr}},
    VoceFormato{Formato::PDF, QT_TRANSLATE_NOOP("Esportazione", "Documento PDF (*.pdf)"), {"pdf", nullptr}},
    VoceFormato{Formato::JPEG, QT_TRANSLATE_NOOP("Esportazione", "Immagine JPEG (*.jpg *.jpeg)"), {"jpg", "jpeg"}},
};

// Why a write failed, from the system's error code and what Qt knows of it.
QString motivo(int codice, QFileDevice::FileError errore, const QString &testoQt)
{
    switch (codice) {
    case EACCES:
    case EPERM: return traduci("Esportazione", "permesso negato");
    case EROFS: return traduci("Esportazione", "il disco è in sola lettura");
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return traduci("Esportazione", "il disco è pieno");
    default: break;
    }
    if (errore == QFileDevice::ResourceError)
        return traduci("Esportazione", "il disco è pieno");
    if (errore == QFileDevice::PermissionsError)
        return traduci("Esportazione", "permesso negato");
    if (codice != 0)
        return traduci("Esportazione", "errore di scrittura (%1)").arg(QString::fromLocal8Bit(std::strerror(codice)));
    return traduci("Esportazione", "errore di scrittura (%1)").arg(testoQt);
}

} // namespace

std::optional<Formato> formatoDelNome(const QString &percorso)
{
    const QFileInfo info(percorso);
    // ".nascosto" is a hidden file's name, not an extension.
    if (info.completeBaseName().isEmpty())
        return std::nullopt;
    const QString suffisso = info.suffix().toLower();
    for (const VoceFormato &v : formati)
        for (const char *e : v.estensioni)
            if (e && suffisso == QLatin1String(e))
                return v.formato;
    return std::nullopt;
}

QString estensioneDelFormato(Formato formato)
{
    for (const VoceFormato &v : formati)
        if (v.formato == formato)
            return QLatin1String(v.estensioni.front());
    return {};
}

QString filtriDiSalvataggio()
{
    QStringList filtri;
    for (const VoceFormato &v : formati)
        filtri << traduci("Esportazione", v.filtro);
    return filtri.join(QStringLiteral(";;"));
}

Formato formatoDelFiltro(const QString &filtro)
{
    for (const VoceFormato &v : formati)
        if (filtro == traduci("Esportazione", v.filtro))
            return v.formato;
    return Formato::PNG;
}

QString conEstensione(QString percorso, const QString &estensione)
{
    while (percorso.endsWith(QLatin1Char('.')))
        percorso.chop(1);
    if (const QFileInfo info(percorso); info.suffix().isEmpty() && !info.fileName().isEmpty())
        percorso += QLatin1Char('.') + estensione;
    return percorso;
}

QString nomeMostrato(const QString &percorso)
{
    return QDir::toNativeSeparators(QFileInfo(percorso).absoluteFilePath());
}

std::optional<QString> scriviFile(const QString &percorso, const QByteArray &dati)
{
    const QFileInfo info(percorso);
    const QString nome = nomeMostrato(percorso);
    const QString esito = traduci("Esportazione", "Impossibile salvare %1: %2.");
    if (!info.absoluteDir().exists())
        return esito.arg(nome, traduci("Esportazione", "la cartella %1 non esiste")
                                   .arg(QDir::toNativeSeparators(info.absoluteDir().absolutePath())));
    if (info.isDir())
        return esito.arg(nome, traduci("Esportazione", "è una cartella"));
    // A device or a pipe (even behind a link) is never replaced by a file,
    // nor written into: saving there is a slip of the hand.
    if (info.exists() && !info.isFile())
        return esito.arg(nome, traduci("Esportazione", "non è un file ma un dispositivo o una pipe"));
    const bool esisteva = info.exists();

    // The new bytes go to a temporary file beside the old one, which is
    // replaced only when they are all written and flushed.
    QSaveFile file(percorso);
    errno = 0;
    bool riuscito = file.open(QIODevice::WriteOnly);
    int codice = errno;
    if (riuscito) {
        errno = 0;
        riuscito = file.write(dati) == dati.size();
        codice = errno;
    }
    if (riuscito) {
        errno = 0;
        riuscito = file.commit();
        codice = errno;
    } else {
        file.cancelWriting();
    }
    if (riuscito)
        return std::nullopt;
    QString testo = esito.arg(nome, motivo(codice, file.error(), file.errorString()));
    if (esisteva)
        testo += traduci("Esportazione", "\nIl file che c'era è rimasto com'era.");
    return testo;
}

} // namespace finestra
