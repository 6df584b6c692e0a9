// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scenario.h"
#include "storico.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace finestra {

// What the next start restores: the inputs as typed when the window closed,
// the history, and whether to keep them at all.
struct Sessione {
    bool ricorda = true;
    std::optional<Scenario> scenario;
    std::vector<VoceStorico> storico; // oldest first
    bool operator==(const Sessione &) const = default;
};

// A session file is never read nor written beyond this size. The inputs
// alone (every box full) take well under it; the history's oldest entries
// give way when it would not fit, as they do beyond massimoStorico.
inline constexpr qint64 dimensioneMassimaDellaSessione = qint64{8} * 1024 * 1024;

// The file's bytes: an INI file with a [sessione] group holding `ricorda`,
// `scenario` (the scenario's JSON) and `storico` (the history's JSON), which
// Qt's QSettings reads too, as earlier versions wrote it with QSettings.
QByteArray sessioneInIni(const Sessione &sessione);

// A session from a file's bytes; none for anything that is not a session
// this version reads whole (foreign settings, random bytes, a history or
// inputs of a newer format), which is then kept aside rather than lost.
std::optional<Sessione> sessioneDaIni(const QByteArray &dati);

// The session file in the user's configuration folder. Only a regular file
// is ever opened: a device, a FIFO or a folder under that name (or behind a
// link of that name) is neither read, nor written into, nor replaced. Two
// windows on one file each keep what the other added to the history.
class FileDiSessione {
public:
    explicit FileDiSessione(QString percorso);

    // The session kept, read once at start: blank when there is none; a
    // file that is not a session is moved aside (percorsoMessoDaParte) and
    // the session starts blank.
    Sessione leggi();

    // Keeps `sessione` for the next start: entries that another window
    // added to the file since it was read are merged into its history, the
    // newest massimoStorico kept; written whole or not at all. Empty on
    // success, else why, in the window's language. `sessione.storico` is
    // the history as merged. After "Cancella storico" (`cancellato`) every
    // entry in the file goes, those of other windows too.
    std::optional<QString> scrivi(Sessione &sessione, bool cancellato = false);

    // Why the session cannot be kept at all (a file that may not be read or
    // written, a device, a FIFO or a folder of that name), if so: nothing
    // is then written, ever.
    const std::optional<QString> &inutilizzabile() const { return inutilizzabile_; }
    // Where a file that was not a session went, if one did.
    const QString &percorsoMessoDaParte() const { return messoDaParte_; }
    const QString &percorso() const { return percorso_; }

private:
    QString percorso_;
    std::optional<QString> inutilizzabile_;
    QString messoDaParte_;
    // The history entries seen in the file: one of them missing from the
    // window's history was removed on purpose (cleared or beyond the
    // limit), one not among them was added by another window.
    std::vector<VoceStorico> conosciute_;
};

} // namespace finestra
