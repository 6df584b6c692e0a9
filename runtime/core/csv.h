// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// Comma-separated values as RFC 4180 writes them: fields separated by ",",
// records by CRLF or LF; a field in double quotes may hold commas, line
// breaks and doubled quotes. A blank line is no record.
using RigaCsv = std::vector<std::string>;

// Thrown for a quoted field that never ends or a quote inside a field that is
// not quoted; `riga` is the record's line number, from 1. What it says is
// Italian, translated in the context "Csv" where it is shown.
class ErroreCsv : public std::runtime_error {
public:
    ErroreCsv(const std::string &perche, int riga)
        : std::runtime_error(perche)
        , riga_(riga)
    {
    }
    int riga() const { return riga_; }

private:
    int riga_;
};

// Reads records one at a time from a text held whole; `separatore` parts
// the fields (";" in a table an Italian spreadsheet exports).
class LettoreCsv {
public:
    explicit LettoreCsv(std::string_view testo, char separatore = ',');
    // The next record into `campi`; false at the end of the text.
    bool prossima(RigaCsv &campi);
    // The line on which the last record read began, from 1.
    int riga() const { return rigaInizio_; }

private:
    std::string_view testo_;
    std::size_t pos_ = 0;
    char separatore_;
    int rigaCorrente_ = 1, rigaInizio_ = 0;
};

// A field as a record writes it: quoted, with its quotes doubled, when it
// holds a comma, a quote or a line break (or starts or ends with a blank).
std::string campoCsv(std::string_view campo);

// A record's fields joined by commas, ended by CRLF.
std::string rigaCsv(const RigaCsv &campi);

// The shortest decimal text that reads back as the same double, with "." as
// the decimal point whatever the locale ("17", "107.74306573083727",
// "1e+300"); "inf", "-inf" or "nan" for what is not finite.
std::string testoEsatto(double valore);

} // namespace runtime
