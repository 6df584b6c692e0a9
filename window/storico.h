// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scenario.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QTableWidget;

namespace finestra {

// One "Calcolo" that gave a solution: when, the inputs as typed, and the
// results as the batch command line writes them (colonneDeiRisultati).
struct VoceStorico {
    QDateTime quando;
    Scenario scenario;
    std::vector<std::string> risultati;
    bool operator==(const VoceStorico &) const = default;
};

// The history keeps the newest entries up to this many.
inline constexpr std::size_t massimoStorico = 500;
// Drops the oldest entries (the first) beyond massimoStorico.
inline void limitaStorico(std::vector<VoceStorico> &storico)
{
    if (storico.size() > massimoStorico)
        storico.erase(storico.begin(), storico.end() - std::ptrdiff_t(massimoStorico));
}

// The history as the session keeps it (JSON), and back; an entry that cannot
// be read is left out, a text that is no history gives none.
QByteArray storicoInJson(const std::vector<VoceStorico> &storico);
std::vector<VoceStorico> storicoDaJson(const QByteArray &dati);

// The history as CSV with the batch output's columns: the inputs F1 … propagazione,
// then R … errore; one row an entry, oldest first.
std::string storicoCsv(const std::vector<VoceStorico> &storico);

// The history's window: a table, newest first, of when, the inputs, the
// choice, R and FOM, and what can be done with it. A screen reader reads the
// table's cells by their column's heading.
class DialogoStorico : public QDialog {
public:
    struct Azioni {
        std::function<void(std::size_t voce)> ripristina; // the entry's index in the history
        std::function<void()> cancella;
        std::function<void()> esporta;
    };
    DialogoStorico(const std::vector<VoceStorico> &storico, Azioni azioni, QWidget *genitore);
    QTableWidget *tabella() const { return tabella_; }
    // Restores the entry of the row selected, if any, and closes.
    void ripristinaSelezionata();

private:
    void riempi(const std::vector<VoceStorico> &storico);
    Azioni azioni_;
    QTableWidget *tabella_;
    std::size_t voci_ = 0;
};

} // namespace finestra
