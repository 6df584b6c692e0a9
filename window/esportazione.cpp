// SPDX-License-Identifier: GPL-3.0-or-later
#include "esportazione.h"

#include "traduzione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Why what a stat() describes is not a regular file; empty when it is one.
std::optional<QString> nonRegolare(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return std::nullopt;
    if (S_ISDIR(st.st_mode))
        return traduci("Esportazione", "è una cartella");
    return traduci("Esportazione", "non è un file ma un dispositivo o una pipe");
}

QString erroreDiLettura(const QString &perche) { return traduci("Esportazione", "errore di lettura (%1)").arg(perche); }
QString erroreDiSistema() { return erroreDiLettura(QString::fromLocal8Bit(std::strerror(errno))); }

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

std::optional<QString> nonSostituibile(const QString &percorso)
{
    struct stat st {};
    if (::stat(QFile::encodeName(percorso).constData(), &st) != 0)
        return std::nullopt;
    return nonRegolare(st);
}

std::optional<QString> scriviFile(const QString &percorso, const QByteArray &dati)
{
    const QFileInfo info(percorso);
    const QString nome = nomeMostrato(percorso);
    const QString esito = traduci("Esportazione", "Impossibile salvare %1: %2.");
    if (!info.absoluteDir().exists())
        return esito.arg(nome, traduci("Esportazione", "la cartella %1 non esiste")
                                   .arg(QDir::toNativeSeparators(info.absoluteDir().absolutePath())));
    // A device or a pipe (even behind a link) is never replaced by a file,
    // nor written into: saving there is a slip of the hand.
    if (const auto perche = nonSostituibile(percorso))
        return esito.arg(nome, *perche);
    const bool esisteva = info.exists();

    // The new bytes go to a temporary file beside the old one, which is
    // replaced only when they are all written and flushed. Unbuffered, so
    // that the write that fails is the one checked here: a buffered write
    // "succeeds" and its failure at the commit's flush went unnoticed, so
    // that a full disk replaced the old file with an empty one.
    QSaveFile file(percorso);
    errno = 0;
    bool riuscito = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    int codice = errno;
    if (riuscito) {
        errno = 0;
        riuscito = file.write(dati) == dati.size() && file.flush() && file.error() == QFileDevice::NoError;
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

std::optional<QString> apriFileRegolare(QFile &file, const QString &percorso)
{
    // Opened without waiting (a FIFO would block until a writer came), then
    // asked what it is: what was opened is what is checked.
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT: return traduci("Esportazione", "il file non esiste");
        case EACCES:
        case EPERM: return traduci("Esportazione", "permesso negato");
        default: return erroreDiSistema();
        }
    }
    struct stat st {};
    std::optional<QString> problema;
    problema = ::fstat(fd, &st) != 0 ? erroreDiSistema() : nonRegolare(st);
    if (!problema) {
        // A regular file: read as any file is, waiting for the disk.
        if (const int flag = ::fcntl(fd, F_GETFL); flag < 0 || ::fcntl(fd, F_SETFL, flag & ~O_NONBLOCK) < 0)
            problema = erroreDiSistema();
        else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            problema = erroreDiLettura(file.errorString());
        else
            return std::nullopt;
    }
    ::close(fd);
    return problema;
}

} // namespace finestra
