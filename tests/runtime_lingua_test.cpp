// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the window speaks: the desktop's, as programs read it from
// the environment, and --lingua on the command line.
#include "lingua.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// One environment case: the variables the lookup can see, and the language code it must return; a
// name absent from the map reads as unset.
struct CasoAmbiente {
    std::map<std::string, std::string> ambiente;
    const char *attesa;
};

TEST(Lingua, TheDesktopsLanguageIsEnglishOnlyWhenItAsksForIt)
{
    // Read together, the cases rank the sources. LC_ALL outranks LC_MESSAGES, which outranks LANG,
    // and anything not English falls back to "it". A non-empty LANGUAGE is scanned left to right
    // for its first available language: "de:en_GB:it" gives "en", and "it:en" gives "it" even with
    // an English LANG. When no entry matches, as with "de:fr" or "::", the result is "it" without
    // consulting LANG. An empty LANGUAGE is ignored. "english" is not "en", so only the bare code,
    // or the code before a region or encoding, counts.
    const CasoAmbiente casi[] = {
        {{}, "it"},
        {{{"LANG", "C"}}, "it"},
        {{{"LANG", "POSIX"}}, "it"},
        {{{"LANG", "C.UTF-8"}}, "it"},
        {{{"LANG", "it_IT.UTF-8"}}, "it"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "en_GB"}}, "en"},
        {{{"LANG", "en"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "it"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, "it"},
        {{{"LANG", "it_IT.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "C"}}, "it"},
        {{{"LC_ALL", "en_IE.UTF-8@euro"}, {"LANG", "it_IT.UTF-8"}}, "en"},
        // LANGUAGE is a list of preferences and comes first, even in the C locale.
        {{{"LANGUAGE", "en"}}, "en"},
        {{{"LANGUAGE", "en"}, {"LANG", "C"}}, "en"},
        {{{"LANGUAGE", "de:en_GB:it"}}, "en"},
        {{{"LANGUAGE", "de:fr"}, {"LANG", "en_US.UTF-8"}}, "it"},
        {{{"LANGUAGE", "it:en"}, {"LANG", "en_US.UTF-8"}}, "it"},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANGUAGE", "::"}, {"LANG", "en_US.UTF-8"}}, "it"},
        {{{"LANG", "english"}}, "it"},
    };
    for (const CasoAmbiente &caso : casi) {
        // Same shape as getenv: nullptr for an unset name, otherwise a pointer into the case's
        // map, valid for the whole iteration.
        const auto ambiente = [&caso](const char *nome) -> const char * {
            const auto v = caso.ambiente.find(nome);
            return v == caso.ambiente.end() ? nullptr : v->second.c_str();
        };
        // Lists the failing case's variables in the assertion message, so a mismatch names its
        // environment.
        std::string descritto;
        for (const auto &[nome, valore] : caso.ambiente)
            descritto.append(nome).append("=").append(valore).append(" ");
        EXPECT_EQ(runtime::linguaDelDesktop(ambiente), caso.attesa) << descritto;
    }
}

TEST(Lingua, TheCommandLineNamesTheLanguageInEveryFormOptionsTake)
{
    // Each case pairs argv as main receives it with the language named, or nullopt when none is.
    // Both "-" and "--" prefixes work, with the value after "=" or in the next argument. The last
    // occurrence wins. A trailing "--lingua" with no value names nothing. Arguments after "--" are
    // not options, "--linguaggio" does not match as a prefix, and argv[0] is never read as an
    // option.
    const std::pair<std::vector<const char *>, std::optional<std::string>> casi[] = {
        {{"sonar-passivo"}, std::nullopt},
        {{"sonar-passivo", "--lingua", "en"}, "en"},
        {{"sonar-passivo", "--lingua=en"}, "en"},
        {{"sonar-passivo", "-lingua", "it"}, "it"},
        {{"sonar-passivo", "-lingua=fr"}, "fr"},
        {{"sonar-passivo", "-style", "fusion", "--lingua", "en", "-reverse"}, "en"},
        {{"sonar-passivo", "--lingua", "en", "--lingua", "it"}, "it"},
        {{"sonar-passivo", "--lingua"}, std::nullopt},
        {{"sonar-passivo", "--", "--lingua", "en"}, std::nullopt},
        {{"sonar-passivo", "--linguaggio", "en"}, std::nullopt},
        {{"--lingua", "en"}, std::nullopt}, // the program's own name is not an option
    };
    for (const auto &[argomenti, attesa] : casi) {
        // linguaRichiesta takes a vector of char pointers, so the literals are cast to match.
        std::vector<char *> argv;
        for (const char *a : argomenti)
            argv.push_back(const_cast<char *>(a));
        std::string descritto;
        for (const char *a : argomenti)
            descritto += std::string(a) + " ";
        EXPECT_EQ(runtime::linguaRichiesta(argv), attesa) << descritto;
    }
}

TEST(Lingua, TheWindowSpeaksItalianAndEnglish)
{
    // Matching is exact: case, a region suffix and the empty string all make a language
    // unavailable.
    EXPECT_TRUE(runtime::linguaDisponibile("it"));
    EXPECT_TRUE(runtime::linguaDisponibile("en"));
    for (const char *altra : {"", "de", "EN", "en_US", "it_IT"})
        EXPECT_FALSE(runtime::linguaDisponibile(altra)) << altra;
}

} // namespace
