// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

#include "traducibile.h"

#include <charconv>
#include <cmath>

namespace runtime {

// pos_ starts past a byte order mark, rigaCorrente_ counts lines from 1, and rigaInizio_ stays 0
// until a record is read.
LettoreCsv::LettoreCsv(std::string_view testo, char separatore)
    : testo_(testo)
    , separatore_(separatore)
{
    // A UTF-8 byte order mark is not part of the first field.
    if (testo_.starts_with("\xEF\xBB\xBF"))
        pos_ = 3;
}

bool LettoreCsv::prossima(RigaCsv &campi)
{
    campi.clear();
    // Blank lines between records are skipped.
    while (pos_ < testo_.size() && (testo_[pos_] == '\n' || testo_[pos_] == '\r')) {
        // Only '\n' advances the line count, so a CRLF pair counts one line and a lone CR counts
        // none.
        if (testo_[pos_] == '\n')
            ++rigaCorrente_;
        ++pos_;
    }
    if (pos_ >= testo_.size())
        return false;
    // Kept before reading, so an unclosed quote is reported at the line where its record began
    // rather than at the end of the text.
    rigaInizio_ = rigaCorrente_;
    std::string campo;
    bool citato = false, eraCitato = false;
    while (pos_ < testo_.size()) {
        const char c = testo_[pos_++];
        if (citato) {
            if (c == '"') {
                // Inside quotes, "" is one literal quote; a single quote closes the field, and
                // only a separator or line break may follow it.
                if (pos_ < testo_.size() && testo_[pos_] == '"') {
                    campo += '"';
                    ++pos_;
                } else {
                    citato = false;
                }
            } else {
                // A line break inside quotes stays in the field but still counts as a line.
                if (c == '\n')
                    ++rigaCorrente_;
                campo += c;
            }
            continue;
        }
        if (c == separatore_) {
            campi.push_back(std::move(campo));
            campo.clear();
            eraCitato = false;
        } else if (c == '\n' || c == '\r') {
            // A CRLF pair is consumed as one break; a lone CR also ends the record.
            if (c == '\r' && pos_ < testo_.size() && testo_[pos_] == '\n')
                ++pos_;
            ++rigaCorrente_;
            campi.push_back(std::move(campo));
            return true;
        } else if (c == '"') {
            // A quote opens a field only as its first character: a"b and "a"b both throw.
            if (!campo.empty() || eraCitato)
                throw ErroreCsv(TRADUCIBILE("Csv", "virgolette dentro un campo senza virgolette"), rigaCorrente_);
            citato = eraCitato = true;
        } else {
            if (eraCitato)
                throw ErroreCsv(TRADUCIBILE("Csv", "testo dopo le virgolette di chiusura di un campo"), rigaCorrente_);
            campo += c;
        }
    }
    // Text ending without a line break still yields its last field, so "a," gives the fields "a"
    // and "".
    if (citato)
        throw ErroreCsv(TRADUCIBILE("Csv", "un campo fra virgolette non è chiuso"), rigaInizio_);
    campi.push_back(std::move(campo));
    return true;
}

std::string campoCsv(std::string_view campo)
{
    // With this quoting, say "hi" is written as "say ""hi""", which the reader turns back into the
    // same text.
    const bool citare = campo.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!campo.empty() && (campo.front() == ' ' || campo.back() == ' '));
    if (!citare)
        return std::string(campo);
    std::string risultato = "\"";
    for (const char c : campo) {
        if (c == '"')
            risultato += '"';
        risultato += c;
    }
    return risultato + '"';
}

std::string rigaCsv(const RigaCsv &campi)
{
    std::string riga;
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (i > 0)
            riga += ',';
        riga += campoCsv(campi[i]);
    }
    return riga + "\r\n";
}

std::string testoEsatto(double valore)
{
    if (std::isnan(valore))
        return "nan";
    if (std::isinf(valore))
        return valore < 0 ? "-inf" : "inf";
    char testo[64];
    // Without a format, to_chars gives the shortest round-trip text, and 64 bytes hold any double
    // written that way.
    const auto esito = std::to_chars(testo, testo + sizeof testo, valore);
    return std::string(testo, esito.ptr);
}

} // namespace runtime
