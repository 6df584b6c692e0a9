// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "valore.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace runtime {

// The leading numeric part of a text: blanks, then an optional "-" or "+",
// then digits with at most one "."; whatever follows is ignored and a text
// with no digit there gives 0. "5." is 5, ".4" is 0.4, "1.2.3" is 1.2.
// Digits beyond the double range give an infinity of the text's sign, never a
// wrong finite number; the computations refuse it as out of range.
double testoanumero(std::string_view testo);

// Thrown by the formatting for a value that has no decimal text.
class ValoreNonFinito : public std::domain_error {
public:
    ValoreNonFinito()
        : std::domain_error("valore non finito")
    {
    }
};

// The value to one decimal with the patterns "###.#" and "##.#" (the same
// text for both): all integer digits without a leading zero, "." always, the
// tenths digit unless it is 0, "-" before a negative value. 26.94 gives
// "26.9", 33.03 "33.", 0.4 ".4". Empty gives an empty text. A value that
// rounds to zero carries no sign.
std::string formatta(const Valore &v);

// The decimal text of a whole number, such as the integer part of a range.
std::string testointero(double intero);

} // namespace runtime
