// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlli.h"
#include "testo.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace finestra {

// The form's inputs as typed: the text of every box and of every choice, by
// the key a scenario file names it with. A choice on one of its rows holds
// that row's Italian text, whatever language the window speaks, so that a
// file reads the same in every language. The model's keys are there only
// for a model other than the default (scriviModello).
struct Scenario {
    std::map<std::string, std::string> valori;
    bool operator==(const Scenario &) const = default;
};

// An input of a scenario: its key in the file and the control it fills.
struct VoceScenario {
    const char *chiave;
    controlli::Nome controllo;
    // For a choice, its table's texts in the order of its rows; empty for a box.
    std::vector<std::string_view> righe;
};
// Every input, in the form's order: the seven boxes of the main panel, the
// propagation, then the panels' inputs.
std::span<const VoceScenario> vociDelloScenario();

// The newest format version this program reads and writes. Format 1 holds
// the inputs of the form; format 2 adds the absorption model, the water and
// r0 (the keys chiaviDelModello, modelli.h), written only when the model is
// not the default, so that a scenario of the default model stays a format 1
// file that earlier versions open.
inline constexpr int versioneDelloScenario = 2;
// Larger files are refused unread: a scenario is a few hundred bytes.
inline constexpr qint64 dimensioneMassimaDelloScenario = qint64{1024} * 1024;
// The boxes' own limit on what they hold.
inline constexpr int lunghezzaMassimaDiUnValore = runtime::lunghezzaMassimaDiUnTesto;
// The file's extension, without the dot.
inline constexpr const char *estensioneDelloScenario = "sonar";

// The file's bytes: a UTF-8 JSON object naming the program and the format's
// version, then every input as a text.
QByteArray scenarioInJson(const Scenario &scenario);

// A scenario from a file's bytes, or empty with `problema` saying what is
// wrong, in the window's language: not JSON (damaged or truncated), not a
// scenario of this program, a newer version, an input missing or unknown, a
// value that is not a text a box could hold.
std::optional<Scenario> scenarioDaJson(const QByteArray &dati, QString *problema = nullptr);

// Reads a scenario file: larger files are refused unread. On a fault, empty
// and `errore` is the one message the person reads, naming the file.
std::optional<Scenario> leggiScenario(const QString &percorso, QString *errore = nullptr);

} // namespace finestra
