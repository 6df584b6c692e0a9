// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversioni.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <regex>
#include <string>

using runtime::formatta;
using runtime::testoanumero;
using runtime::Valore;

namespace {

// One case for testoanumero: the text as typed and the double expected from its leading numeric
// part.
struct Lettura {
    const char *testo;
    double atteso;
};

// gtest finds this overload by argument-dependent lookup and uses it to name a failing parameter
// by its text in quotes rather than by its raw bytes.
void PrintTo(const Lettura &l, std::ostream *os) { *os << '"' << l.testo << '"'; }

class TestoANumero : public testing::TestWithParam<Lettura> {};

// The reading stops at the first character that cannot continue a number. So "1.2.3" gives 1.2,
// "3,5" gives 3 because a comma is no point, and "1e5" gives 1 because no exponent is read.
// Leading blanks are skipped, and a text with no digit at its start, such as "-." or "abc12",
// gives 0.
TEST_P(TestoANumero, ReadsTheLeadingNumericPart)
{
    const auto &caso = GetParam();
    EXPECT_EQ(testoanumero(caso.testo), caso.atteso) << '"' << caso.testo << '"';
}

// A lone sign or point reads as 0, while a trailing point ("5.", "33.") or a leading one (".4")
// still gives a number.
INSTANTIATE_TEST_SUITE_P(Esempi, TestoANumero,
                         testing::Values(Lettura{"", 0}, Lettura{"-", 0}, Lettura{"+", 0}, Lettura{".", 0},
                                         Lettura{"-.", 0}, Lettura{"+-", 0}, Lettura{"5.", 5}, Lettura{".4", 0.4},
                                         Lettura{"-3.2", -3.2}, Lettura{"+7", 7}, Lettura{"1.2.3", 1.2},
                                         Lettura{"5-", 5}, Lettura{"8000", 8000}, Lettura{"24.5", 24.5},
                                         Lettura{"12abc", 12}, Lettura{"abc12", 0}, Lettura{"3,5", 3},
                                         Lettura{"1e5", 1}, Lettura{"  42", 42}, Lettura{"0", 0},
                                         Lettura{"007.50", 7.5}, Lettura{"26.9", 26.9}, Lettura{"33.", 33}));

TEST(TestoANumeroLimiti, DigitsBeyondTheDoubleRangeGiveInfinityOfTheirSign)
{
    // Four hundred nines are far beyond the largest double, about 1.8e308, so the value overflows.
    // The reading gives infinity with the text's sign, not an error or 0, and leading zeros or a
    // fractional part do not change that.
    const std::string enorme(400, '9');
    EXPECT_EQ(testoanumero(enorme), std::numeric_limits<double>::infinity());
    EXPECT_EQ(testoanumero("-" + enorme), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(testoanumero("000" + enorme + ".5"), std::numeric_limits<double>::infinity());
}

TEST(TestoANumeroLimiti, ManyDigitsWithinRangeRoundCorrectly)
{
    // 1 followed by 300 zeros is exactly the double nearest 1e300.
    EXPECT_EQ(testoanumero("1" + std::string(300, '0')), 1e300);
    // A 1 placed 400 places after the point lies below the smallest subnormal double, so it reads
    // as 0. Five hundred trailing zeros after 0.1 must not disturb its rounding.
    EXPECT_EQ(testoanumero("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(testoanumero("0.1" + std::string(500, '0')), 0.1);
}

TEST(TestoANumeroLimiti, NegativeZeroCountsAsZero)
{
    // EXPECT_EQ compares with ==, and -0.0 == 0.0, so these check only that the value is zero, not
    // the sign bit.
    EXPECT_EQ(testoanumero("-0"), 0.0);
    EXPECT_EQ(testoanumero("-0.0"), 0.0);
}

// An independent reading of the leading numeric part, by regular expression,
// checked against the scanner on random texts as typed or pasted.
TEST(TestoANumeroProprieta, AgreesWithARegexReadingOnRandomTexts)
{
    // Group 1 is an optional sign after blanks or tabs. Group 2 is either digits with an optional
    // point and more digits, or a point followed by digits. A sign or point alone matches nothing,
    // so the expectation stays 0.
    const std::regex numerico(R"(^[ \t]*([-+]?)((\d+\.?\d*)|(\.\d+)))");
    // Signs, point and digits appear twice so that number-like prefixes come up often among the
    // blanks, tabs, letters and commas.
    const std::string alfabeto = "-+.0123456789-+.0123456789 e,aZ\t\xc3\xa8";
    // A fixed seed draws the same 20000 texts on every run, so a failure can be repeated.
    std::mt19937 generatore(20261211);
    std::uniform_int_distribution<std::size_t> lunghezza(0, 24);
    std::uniform_int_distribution<std::size_t> lettera(0, alfabeto.size() - 1);
    for (int prova = 0; prova < 20000; ++prova) {
        std::string testo;
        for (std::size_t n = lunghezza(generatore); n > 0; --n)
            testo += alfabeto[lettera(generatore)];
        std::smatch m;
        double atteso = 0;
        if (std::regex_search(testo, m, numerico)) {
            // Group 2 holds only digits and at most one point, so stod reads all of it. The sign
            // is applied afterwards, and a "+" or no sign leaves the value positive.
            atteso = std::stod(m[2].str()); // the C locale: "." is the point
            if (m[1] == "-")
                atteso = -atteso;
        }
        // ASSERT stops at the first disagreement instead of reporting thousands of them.
        ASSERT_EQ(testoanumero(testo), atteso) << '"' << testo << '"';
    }
}

// A value and the text formatta must write for it.
struct Formato {
    double valore;
    const char *atteso;
};

void PrintTo(const Formato &f, std::ostream *os) { *os << f.valore; }

class Formatta : public testing::TestWithParam<Formato> {};

TEST_P(Formatta, WritesOneDecimalWithoutLeadingZeroOrTrailingZero)
{
    EXPECT_EQ(formatta(Valore(GetParam().valore)), GetParam().atteso) << GetParam().valore;
}

// One decimal is kept, rounded: 26.94 gives "26.9" and 99.96 gives "100.". A zero before the point
// is dropped (0.4 gives ".4"), and so is a zero decimal (5 gives "5."). The exact tie -3.25 gives
// "-3.2", and -0.04 rounds to zero and loses its sign, giving ".".
INSTANTIATE_TEST_SUITE_P(Esempi, Formatta,
                         testing::Values(Formato{26.94, "26.9"}, Formato{33.03, "33."}, Formato{5, "5."},
                                         Formato{0.4, ".4"}, Formato{123.44, "123.4"}, Formato{0, "."},
                                         Formato{-3.25, "-3.2"}, Formato{-0.4, "-.4"}, Formato{-0.04, "."},
                                         Formato{0.96, "1."}, Formato{99.96, "100."}, Formato{114.966, "115."},
                                         Formato{25.078, "25.1"}, Formato{1234567.89, "1234567.9"},
                                         Formato{1e20, "100000000000000000000."}));

// A Valore built without a number is empty and formats to an empty string, not to ".".
TEST(FormattaLimiti, EmptyValueGivesEmptyText) { EXPECT_EQ(formatta(Valore()), ""); }

TEST(FormattaLimiti, NonFiniteValueIsRefused)
{
    // Infinity and NaN throw ValoreNonFinito rather than producing text.
    EXPECT_THROW(formatta(Valore(std::numeric_limits<double>::infinity())), runtime::ValoreNonFinito);
    EXPECT_THROW(formatta(Valore(std::nan(""))), runtime::ValoreNonFinito);
}

TEST(FormattaLimiti, TheLargestDoubleHasAllItsDigits)
{
    // The largest double has 309 integer digits and a zero fraction, so it is written as 309
    // digits followed by the point, 310 characters.
    const std::string t = formatta(Valore(std::numeric_limits<double>::max()));
    EXPECT_EQ(t.size(), 310u);
    EXPECT_EQ(t.back(), '.');
}

TEST(FormattaLimiti, IgnoresTheProcessLocale)
{
    // A desktop session may run with a locale whose decimal point is ",".
    const char *prima = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns a pointer to storage that the next call may overwrite, so the name is
    // copied before the locale is changed.
    const std::string salvato = prima ? prima : "C";
    // If neither locale with a decimal comma is installed, the test is skipped rather than failed.
    if (!std::setlocale(LC_NUMERIC, "it_IT.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(formatta(Valore(26.94)), "26.9");
    EXPECT_EQ(testoanumero("26.9"), 26.9);
    // Every check above is an EXPECT, so this restore runs even when one of them fails.
    std::setlocale(LC_NUMERIC, salvato.c_str());
}

TEST(TestoIntero, WritesTheDecimalTextOfAWholeNumber)
{
    EXPECT_EQ(runtime::testointero(17), "17");
    EXPECT_EQ(runtime::testointero(0), "0");
    // Negative zero is written without a minus sign.
    EXPECT_EQ(runtime::testointero(-0.0), "0");
    EXPECT_EQ(runtime::testointero(499), "499");
    EXPECT_EQ(runtime::testointero(-3), "-3");
}

} // namespace
