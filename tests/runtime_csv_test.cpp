// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using runtime::LettoreCsv;
using runtime::RigaCsv;

namespace {

// Collects every record by calling prossima until it returns false. One RigaCsv is reused for all
// reads, and the expected rows show that each call refills it.
std::vector<RigaCsv> tutte(std::string_view testo)
{
    LettoreCsv lettore(testo);
    std::vector<RigaCsv> righe;
    RigaCsv riga;
    while (lettore.prossima(riga))
        righe.push_back(riga);
    return righe;
}

TEST(Csv, ReadsRecordsAsRfc4180WritesThem)
{
    struct Caso {
        const char *testo;
        std::vector<RigaCsv> righe;
    };
    // Both LF and CRLF end a record, and a last record without a line break is still read. Blank
    // lines give no record. Inside quotes a field may hold commas, doubled quotes and line breaks,
    // and blanks around unquoted fields are kept.
    const Caso casi[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},           // no line break at the end
        {"a,b\n\n\r\n1,2\n\n", {{"a", "b"}, {"1", "2"}}}, // blank lines are no records
        {"\xEF\xBB\xBF"
         "F1,F2\n",
         {{"F1", "F2"}}},                                               // a byte order mark
        {"\"24,5\",x\n", {{"24,5", "x"}}},                              // a comma in quotes
        {"\"a \"\"b\"\"\",c\n", {{"a \"b\"", "c"}}},                    // doubled quotes
        {"\"two\nlines\",z\n1,2\n", {{"two\nlines", "z"}, {"1", "2"}}}, // a line break in quotes
        {",\n", {{"", ""}}},                                            // empty fields
        {"\"\",x\n", {{"", "x"}}},
        {"Sfer.cil., 8000 \n", {{"Sfer.cil.", " 8000 "}}}, // blanks are kept
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(tutte(caso.testo), caso.righe) << caso.testo;
}

TEST(Csv, BrokenQuotingIsRefusedWithItsLine)
{
    struct Caso {
        const char *testo;
        int riga;
    };
    const Caso casi[] = {
        {"a,b\n\"open,2\n3,4\n", 2}, // never closed: the record's first line
        {"a,b\n1,x\"y\n", 2},        // a quote inside an unquoted field
        {"a,b\n\n1,\"q\"z\n", 3},    // text after the closing quote
    };
    for (const Caso &caso : casi) {
        // Any exception other than ErroreCsv escapes this catch, and gtest reports it as a
        // failure.
        try {
            tutte(caso.testo);
            ADD_FAILURE() << caso.testo << " was read";
        } catch (const runtime::ErroreCsv &e) {
            EXPECT_EQ(e.riga(), caso.riga) << caso.testo;
        }
    }
}

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBeAndReadBackTheSame)
{
    // A field is quoted only when it holds a comma, a quote, a line break or a leading blank. An
    // empty field is written empty.
    EXPECT_EQ(runtime::campoCsv("8000"), "8000");
    EXPECT_EQ(runtime::campoCsv(""), "");
    EXPECT_EQ(runtime::campoCsv("24,5"), "\"24,5\"");
    EXPECT_EQ(runtime::campoCsv("a \"b\""), "\"a \"\"b\"\"\"");
    EXPECT_EQ(runtime::campoCsv("riga\nriga"), "\"riga\nriga\"");
    EXPECT_EQ(runtime::campoCsv(" 8000"), "\" 8000\"");
    const RigaCsv riga = {"8000", "24,5", "F2 deve essere maggiore di F1.\nCorreggere \"F1\".", "", " x "};
    // Two written rows read back as two equal rows. This shows that rigaCsv ends each record and
    // that quoting keeps the comma, quotes, line break and blanks intact.
    EXPECT_EQ(tutte(runtime::rigaCsv(riga) + runtime::rigaCsv(riga)), (std::vector<RigaCsv>{riga, riga}));
}

TEST(TestoEsatto, IsTheShortestTextThatReadsBackAsTheSameDouble)
{
    // Writes the shortest text that reads back to the same double. 17.999999999999986 keeps all 17
    // significant digits because fewer would read back as another value.
    EXPECT_EQ(runtime::testoEsatto(17), "17");
    EXPECT_EQ(runtime::testoEsatto(17.999999999999986), "17.999999999999986");
    EXPECT_EQ(runtime::testoEsatto(0.1), "0.1");
    // Unlike testointero, the sign of zero is kept here.
    EXPECT_EQ(runtime::testoEsatto(-0.0), "-0");
    EXPECT_EQ(runtime::testoEsatto(1e300), "1e+300");
    EXPECT_EQ(runtime::testoEsatto(5e-324), "5e-324");
    EXPECT_EQ(runtime::testoEsatto(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(runtime::testoEsatto(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(runtime::testoEsatto(std::nan("")), "nan");
    // Any bit pattern of a finite double reads back to the same bits.
    std::mt19937_64 caso(20261213);
    for (int i = 0; i < 100000; ++i) {
        // Raw 64-bit patterns cover both signs, subnormals and the whole exponent range. The
        // non-finite ones are skipped below.
        const std::uint64_t bit = caso();
        double valore;
        std::memcpy(&valore, &bit, sizeof valore);
        if (!std::isfinite(valore))
            continue;
        const std::string testo = runtime::testoEsatto(valore);
        ASSERT_EQ(std::strtod(testo.c_str(), nullptr), valore) << testo;
        // No comma may appear, so the text does not depend on the process locale.
        ASSERT_EQ(testo.find(','), std::string::npos) << testo;
    }
}

} // namespace
