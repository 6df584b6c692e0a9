// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

#include <optional>

namespace finestra {

// The formats the chart is saved in, named by the file's extension.
enum class Formato { PNG, JPEG, SVG, PDF };

// The format a file name's extension names (png, jpg or jpeg, svg, pdf, in
// any case); none for any other extension or none at all.
std::optional<Formato> formatoDelNome(const QString &percorso);

// The extension the save dialog adds for a format, without the dot.
QString estensioneDelFormato(Formato formato);

// The save dialog's filters, one a format, in this order: PNG, SVG, PDF, JPEG.
QString filtriDiSalvataggio();
// The format of one of those filters.
Formato formatoDelFiltro(const QString &filtro);

// A name as a save dialog gave it, with `estensione` (no dot) added when it
// has none: "punto." and "punto" both mean a name without an extension.
QString conEstensione(QString percorso, const QString &estensione);

// A file's full path as messages show it, in the platform's separators.
QString nomeMostrato(const QString &percorso);

// Writes `dati` to `percorso` through a temporary file that replaces the old
// one only once it is complete: whatever fails, a file already there keeps
// its bytes. Empty on success; otherwise why, in the window's language: the
// folder that does not exist, the permission refused, the disk full or the
// write that failed, and that an existing file is unchanged.
std::optional<QString> scriviFile(const QString &percorso, const QByteArray &dati);

// Opens `percorso` into `file` for reading, only if it is a regular file (a
// link is followed): a FIFO is never waited on, a device never read, a
// folder never taken for a file. Empty on success; otherwise why, in the
// window's language ("il file non esiste", "è una cartella"…), without the
// file's name.
std::optional<QString> apriFileRegolare(QFile &file, const QString &percorso);

// Why a file named `percorso` may not be written or replaced by a file of
// the program: a folder, a device or a FIFO stands there (behind a link
// too). Empty when a regular file or nothing stands there.
std::optional<QString> nonSostituibile(const QString &percorso);

} // namespace finestra
