// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace runtime {

// The languages the window is written in: Italian, its own, and English.
inline constexpr std::string_view italiano = "it";
inline constexpr std::string_view inglese = "en";
bool linguaDisponibile(std::string_view lingua);

// What the environment holds under a name; null when it is not set.
using Ambiente = std::function<const char *(const char *)>;

// The desktop's language, as programs read it: the list of preferences in
// LANGUAGE ("de:en"), else the locale of LC_ALL, LC_MESSAGES or LANG, the
// first of them set. The first language of that list the window is written
// in; Italian when none is, as with the C and POSIX locales, which name no
// language. LANGUAGE counts even in those locales: a desktop sets it to say
// which language its programs should speak.
std::string linguaDelDesktop(const Ambiente &ambiente);

// The language named on the command line by "--lingua X", "--lingua=X" or
// their single-dash forms, as typed (the last one, as an option given twice
// reads); none when it is not there. Everything after "--" is not an option.
std::optional<std::string> linguaRichiesta(std::span<char *const> argomenti);

} // namespace runtime
