// SPDX-License-Identifier: GPL-3.0-or-later
#include "lingua.h"

#include <string>

namespace runtime {

namespace {

// "it_IT.UTF-8@euro" -> "it"; "C", "POSIX" and "C.UTF-8" name no language.
std::string_view linguaDelLocale(std::string_view locale)
{
    // find_first_of gives npos when none of '_', '.', '@' occurs, and substr(0, npos) keeps the
    // whole text, so "en" stays "en" and "C.UTF-8" is cut to "C".
    const std::string_view lingua = locale.substr(0, locale.find_first_of("_.@"));
    return lingua == "C" || lingua == "POSIX" ? std::string_view() : lingua;
}

} // namespace

bool linguaDisponibile(std::string_view lingua) { return lingua == italiano || lingua == inglese; }

std::string linguaDelDesktop(const Ambiente &ambiente)
{
    const auto valore = [&ambiente](const char *nome) -> std::string_view {
        const char *v = ambiente(nome);
        return v ? v : "";
    };
    // An unset or empty LANGUAGE falls through to the locale variables, and the first of them that
    // is not empty is taken.
    std::string_view preferenze = valore("LANGUAGE");
    if (preferenze.empty())
        for (const char *nome : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (!(preferenze = valore(nome)).empty())
                break;
    // Tries each colon-separated entry in order: "de:en_GB" tries "de", then "en", and returns
    // "en". An empty entry, as in "::en", gives an empty language, which is not available and is
    // skipped.
    while (!preferenze.empty()) {
        const std::size_t fine = preferenze.find(':');
        const std::string_view lingua = linguaDelLocale(preferenze.substr(0, fine));
        if (linguaDisponibile(lingua))
            return std::string(lingua);
        // On the last entry fine is npos, so the list becomes empty and the loop ends.
        preferenze = fine == std::string_view::npos ? std::string_view() : preferenze.substr(fine + 1);
    }
    return std::string(italiano);
}

std::optional<std::string> linguaRichiesta(std::span<char *const> argomenti)
{
    std::optional<std::string> lingua;
    // Starts at 1 to skip the program's name, and stops at the first null pointer even when the
    // span is longer.
    for (std::size_t i = 1; i < argomenti.size() && argomenti[i]; ++i) {
        std::string_view a = argomenti[i];
        if (a == "--")
            break;
        // Turns "--lingua" into "-lingua", so one comparison covers both forms; "---lingua"
        // becomes "--lingua" and matches neither.
        if (a.starts_with("--"))
            a.remove_prefix(1);
        if (a == "-lingua") {
            // A final "-lingua" with nothing after it is ignored and leaves any earlier choice in
            // place.
            if (i + 1 < argomenti.size() && argomenti[i + 1])
                lingua = argomenti[++i];
        } else if (a.starts_with("-lingua=")) {
            // 8 is the length of "-lingua=". "--lingua=" yields an empty string, which is still
            // returned as a request.
            lingua = std::string(a.substr(8));
        }
    }
    return lingua;
}

} // namespace runtime
