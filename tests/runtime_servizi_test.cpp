// SPDX-License-Identifier: GPL-3.0-or-later
#include "ciclo.h"
#include "testo.h"
#include "valore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using runtime::Valore;

namespace {

// Runs perogni from inizio to fine by passo and collects every value handed to the body, in order.
std::vector<double> valoriDelCiclo(double inizio, double fine, double passo)
{
    std::vector<double> valori;
    runtime::perogni(inizio, fine, passo, [&](double r) { valori.push_back(r); });
    return valori;
}

TEST(CicloConteggiato, AccumulatesTheStepToOneHundred)
{
    // The loop adds the step again and again rather than multiplying it by a count, so rounding
    // drifts: the tenth value is 0.9999999999999999. The 1000th is 99.9999999999986, and one more
    // 0.1 would pass 100, so the loop stops. Values equal to the end are still run.
    const auto valori = valoriDelCiclo(0.1, 100, 0.1);
    ASSERT_EQ(valori.size(), 1000u);
    EXPECT_EQ(valori[0], 0.1);
    EXPECT_EQ(valori[9], 0.9999999999999999);
    EXPECT_EQ(valori[99], 9.99999999999998);
    EXPECT_EQ(valori[179], 17.999999999999986);
    EXPECT_EQ(valori.back(), 99.9999999999986);
    // One more step would land just past the end: an end there runs it.
    EXPECT_EQ(valoriDelCiclo(0.1, 100.09999999999859, 0.1).size(), 1001u);
}

TEST(CicloConteggiato, StopsShortOfFiveHundred)
{
    // Here the drift goes upward. After 4999 values the last is 499.90000000004517, and the next
    // would be 500.0000000000452, just above 500. So the loop runs 4999 times, not 5000; the
    // second check shows that an end equal to that value includes it.
    const auto valori = valoriDelCiclo(0.1, 500, 0.1);
    ASSERT_EQ(valori.size(), 4999u);
    EXPECT_EQ(valori.back(), 499.90000000004517);
    EXPECT_EQ(valoriDelCiclo(0.1, 500.0000000000452, 0.1).back(), 500.0000000000452);
}

TEST(CicloConteggiato, RunsOnceWhenStartEqualsEndAndNeverWhenAbove)
{
    // Start equal to end runs the body once, so the end comparison is inclusive.
    EXPECT_EQ(valoriDelCiclo(3, 3, 1).size(), 1u);
    EXPECT_TRUE(valoriDelCiclo(4, 3, 1).empty());
}

TEST(Valori, EmptyCountsAsZero)
{
    // An empty Valore reads as 0 through comeDouble, but vuoto still tells it apart from a Valore
    // holding 0.0.
    EXPECT_TRUE(Valore().vuoto());
    EXPECT_EQ(Valore().comeDouble(), 0);
    EXPECT_FALSE(Valore(0.0).vuoto());
    EXPECT_EQ(Valore(-2.5).comeDouble(), -2.5);
}

TEST(Valori, SameIntegerPartAgreesWithTheFloorAtEveryBoundary)
{
    // The cases straddle integer boundaries from both sides. 4503599627370495.5 sits just below
    // 2^52, where doubles can still hold a half. At 2^53 and above every double is an integer, and
    // grande + 2 is the next value there.
    const double grande = 9007199254740992.0; // 2^53
    const double casi[] = {-5.5,
                           -5,
                           -4.999,
                           -0.0,
                           0,
                           0.5,
                           0.9999999999999999,
                           1,
                           107,
                           107.72549020007129,
                           107.99999999999999,
                           108,
                           4503599627370495.5,
                           grande - 1,
                           grande,
                           grande + 2,
                           1e300,
                           -1e300};
    for (double riferimento : casi) {
        const runtime::StessaParteIntera stessa(riferimento);
        for (double x : casi) {
            // Each case and its nearest doubles on either side are checked against std::floor.
            // This catches an error of one unit in the last place at a boundary such as
            // 107.99999999999999 against 108, and makes -0.0 agree with 0.
            for (double y : {x, std::nextafter(x, -1e308), std::nextafter(x, 1e308)})
                EXPECT_EQ(stessa(y), std::floor(y) == std::floor(riferimento)) << riferimento << " " << y;
        }
    }
}

TEST(Testi, CharacterFromCodeAndSearchFromPositionOne)
{
    // posizione counts from 1 and returns 0 when not found: '-' is first (1), '9' is the
    // thirteenth character (13), and code 8, appended last, gives 14.
    const std::string ammessi = "-+.0123456789" + runtime::carattere(8);
    EXPECT_EQ(runtime::posizione(ammessi, runtime::carattere('-')), 1u);
    EXPECT_EQ(runtime::posizione(ammessi, runtime::carattere('9')), 13u);
    EXPECT_EQ(runtime::posizione(ammessi, runtime::carattere(8)), 14u);
    EXPECT_EQ(runtime::posizione(ammessi, runtime::carattere('a')), 0u);
    // Codes that carattere turns into text absent from ammessi, code 0 among them, give 0.
    EXPECT_EQ(runtime::posizione(ammessi, runtime::carattere(13)), 0u);
    EXPECT_EQ(runtime::posizione(ammessi, runtime::carattere(0)), 0u);
    EXPECT_EQ(runtime::posizione(ammessi, runtime::carattere(0x00E8)), 0u); // è
    // The exact bytes carattere produces are compared, so any change in how it encodes a code,
    // out-of-range ones included, fails here.
    EXPECT_EQ(runtime::carattere(0x00E8), "\xc3\xa8");
    EXPECT_EQ(runtime::carattere(0x20AC), "\xe2\x82\xac");
    EXPECT_EQ(runtime::carattere(0xD800), "\xef\xbf\xbd");
}

} // namespace
