// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey on Form16: thousands of random actions with fixed seeds (keys,
// pasted texts of every kind, texts typed into the choices, clicks, Tab),
// each checked against what the computations say it may do.
#include "controlli.h"
#include "conversioni.h"
#include "form16.h"
#include "form16_di_prova.h"
#include "ingressi.h"
#include "registro.h"
#include "risolutore.h"
#include "stime.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>

using finestra::Form16;

namespace {

namespace c = finestra::controlli;
using Nome = c::Nome;

using Ingressi = std::map<std::string, std::string, std::less<>>;

// Each instance seeds its own generator from the test parameter, so a seed always replays the same
// sequence of actions. Every action method returns the names of the inputs it may change, and the
// test requires every other input to keep its text.
class Scimmia : public testing::TestWithParam<unsigned> {
protected:
    void SetUp() override
    {
        // The form gets the shared registro, so clicca can count the messages recorded before and
        // after a click.
        form = std::make_unique<Form16>(registro);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // From here on, every random choice is drawn from caso.
        caso.seed(GetParam());
    }

    // Uniform index in [0, n-1]: for example, a(10) gives 0 to 9 and a(2) is a coin toss. Callers
    // pass n of at least 1.
    std::size_t a(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(caso); }
    template <typename T, std::size_t N>
    const T &uno(const T (&v)[N])
    {
        // Equal chance for each element; the reference points into the caller's static table, so
        // it outlives the call.
        return v[a(N)];
    }
    template <typename T, std::size_t N>
    const T &uno(const std::array<T, N> &v)
    {
        return v[a(N)];
    }

    // Snapshot of every box and every choice, keyed by name. The transparent std::less<> lets
    // testo() look a Nome up without building a string.
    Ingressi ingressi() const
    {
        Ingressi i;
        for (const Nome n : c::caselle)
            i[std::string(n)] = testoDi(*form, n);
        for (const Nome n : c::scelte)
            i[std::string(n)] = testoDi(*form, n);
        return i;
    }

    // Callers pass only names that ingressi() has filled in, so find never misses.
    static const std::string &testo(const Ingressi &i, Nome n) { return i.find(n)->second; }
    static double numero(const Ingressi &i, Nome n) { return runtime::testoanumero(testo(i, n)); }

    // A text as a person might paste it.
    QString testoIncollato()
    {
        static const char *const plausibili[] = {"8000", "15000", "112",   "48",  "24.5", "2",    "1",
                                                 "100",  "50",    "-8000", "0",   "",     "7000", "240",
                                                 "-1",   ".5",    "1e5",   "3,5", "129"};
        static const char *const strani[] = {
            "\t",           "\x01", "\x7f", "\xc3\xa8", "\xe2\x82\xac", "\xe6\x95\xb0", "\xf0\x9f\x98\x80",
            "\xe2\x80\x8b", " ",    "\n",   "\r"};
        // Case 0 (1 in 10) gives a long digit string, case 1 mixes digits with odd characters, and
        // case 2 sometimes gives a huge text or else falls into case 3. The default, cases 4 to 9,
        // is a plausible value.
        switch (a(10)) {
        case 0: {
            // Between 300 and 799 digits; the '9' fill is overwritten digit by digit.
            std::string cifre(300 + a(500), '9');
            for (char &c : cifre)
                c = char('0' + a(10));
            return QString::fromStdString((a(2) ? "-" : "") + cifre + (a(2) ? ".5" : ""));
        }
        case 1: {
            std::string t;
            for (std::size_t n = a(12); n > 0; --n)
                t += a(2) ? uno(strani) : std::string(1, char('0' + a(10)));
            return QString::fromUtf8(t);
        }
        case 2:
            // One in 8 of case 2, so 1 in 80 of all pasted texts, goes past the 32767-character
            // limit that incolla checks.
            if (a(8) == 0) // now and then a hundred thousand characters
                return QString(100000, QChar(a(2) ? u'7' : u'x'));
            [[fallthrough]];
        case 3: {
            static const char alfabeto[] = "-+.0123456789";
            std::string t;
            for (std::size_t n = a(30); n > 0; --n)
                t += alfabeto[a(sizeof alfabeto - 1)];
            return QString::fromLatin1(t);
        }
        default: return QString::fromUtf8(uno(plausibili));
        }
    }

    // Each action returns the inputs it may change.
    std::set<std::string> premiTasto()
    {
        const Nome nome = uno(c::caselle);
        auto *casella = qobject_cast<QLineEdit *>(form->controllo(nome));
        struct Tasto {
            Qt::Key tasto;
            Qt::KeyboardModifiers mod;
            const char *testo;
        };
        static const Tasto tasti[] = {
            {Qt::Key_5, {}, "5"},
            {Qt::Key_0, {}, "0"},
            {Qt::Key_Period, {}, "."},
            {Qt::Key_Minus, {}, "-"},
            {Qt::Key_Plus, {}, "+"},
            {Qt::Key_A, {}, "a"},
            {Qt::Key_Comma, {}, ","},
            {Qt::Key_Space, {}, " "},
            {Qt::Key_Return, {}, "\r"},
            {Qt::Key_Backspace, {}, "\b"},
            {Qt::Key_Left, {}, ""},
            {Qt::Key_Right, {}, ""},
            {Qt::Key_Delete, {}, ""},
            {Qt::Key_Home, {}, ""},
            {Qt::Key_End, {}, ""},
            {Qt::Key_V, Qt::ControlModifier, ""},
            {Qt::Key_Z, Qt::ControlModifier, ""},
            {Qt::Key_X, Qt::ControlModifier, ""},
            {Qt::Key_B, Qt::ControlModifier, ""},
            {Qt::Key_K, Qt::ControlModifier, ""},
            {Qt::Key_Egrave, {}, "\xc3\xa8"},
            {Qt::Key_7, {}, "7"},
        };
        const Tasto &t = uno(tasti);
        const std::string prima = testoDi(*form, nome);
        // The Tasto's text travels with the key event, so the box sees the character as well as
        // the key code.
        QTest::sendKeyEvent(QTest::Click, casella, t.tasto, QString::fromUtf8(t.testo), t.mod);
        const std::string dopo = testoDi(*form, nome);
        // A comma is typed as the point.
        const bool ammesso = std::string_view("-+.,0123456789").find(t.testo) != std::string_view::npos;
        // A key whose text is neither empty, Backspace nor an accepted character must leave the
        // box untouched. Examples are "a", " ", "\r" and "è": "è" is two bytes, which the
        // string_view find does not match as a substring.
        if (*t.testo && t.testo[0] != '\b' && !ammesso) {
            EXPECT_EQ(dopo, prima) << nome << " took a discarded key";
        }
        // Ctrl with a letter types a control character, discarded; the
        // editing shortcuts (paste, undo, cut) edit as in any text box.
        const bool modifica = t.tasto == Qt::Key_V || t.tasto == Qt::Key_Z || t.tasto == Qt::Key_X;
        // Ctrl+B and Ctrl+K must change nothing; paste, undo and cut are exempt.
        if ((t.mod & Qt::ControlModifier) && !modifica) {
            EXPECT_EQ(dopo, prima) << nome << ": Ctrl combinations are discarded";
        }
        return {std::string(nome)};
    }

    std::set<std::string> incolla()
    {
        const Nome nome = uno(c::caselle);
        auto *casella = qobject_cast<QLineEdit *>(form->controllo(nome));
        const QString testo = testoIncollato();
        QApplication::clipboard()->setText(testo);
        // Three times in four the paste replaces the whole text and is checked exactly. Otherwise
        // it lands at the cursor, where the result depends on the old text.
        const bool tutto = a(4) != 0;
        if (tutto)
            casella->selectAll();
        casella->paste();
        // Texts with a line break are left out of the exact check. For the others, the first 32767
        // characters are expected with each comma turned into a point.
        if (tutto && !testo.contains(QLatin1Char('\n')) && !testo.contains(QLatin1Char('\r'))) {
            // Unfiltered but for a comma, the decimal point, up to the
            // boxes' length limit.
            EXPECT_EQ(casella->text(), QString(testo.left(32767)).replace(QLatin1Char(','), QLatin1Char('.')))
                << nome << ": pasted text is not filtered";
        }
        return {std::string(nome)};
    }

    std::set<std::string> scriviScelta()
    {
        static const char *const testi[] = {"Sferica", "Sfer.cil.", "sferica",    "Propagazione", "SS=0",
                                            "SS=1/2",  "SS=6",      "SS=3",       "15 nodi",      "25 nodi",
                                            "10",      "",          "\xc3\xa8 x", "Sfer.cil"};
        const Nome nome = uno(c::scelte);
        auto *combo = qobject_cast<QComboBox *>(form->controllo(nome));
        // Two times in three the typed text replaces the old one. Each character is sent as
        // Key_unknown with its text, so only the text reaches the line edit.
        if (a(3))
            combo->lineEdit()->selectAll();
        for (const QChar c : QString::fromUtf8(uno(testi)))
            QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Return is pressed one time in four.
        if (a(4) == 0)
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        return {std::string(nome)};
    }

    // Now and then the person types the worked example, so that the random
    // actions that follow start from data that compute.
    std::set<std::string> esempio()
    {
        static const std::pair<Nome, const char *> valori[] = {{c::F1, "8000"}, {c::F2, "15000"}, {c::SL, "112"},
                                                               {c::NL, "48"},   {c::DI, "24.5"},  {c::RC, "1"},
                                                               {c::d, "2"},     {c::D, "100"},    {c::H, "50"}};
        std::set<std::string> cambiano;
        for (const auto &[nome, valore] : valori) {
            auto *casella = qobject_cast<QLineEdit *>(form->controllo(nome));
            // selectAll makes the typed value replace what the box held.
            casella->selectAll();
            QTest::keyClicks(casella, QString::fromLatin1(valore));
            cambiano.insert(std::string(nome));
        }
        return cambiano;
    }

    std::set<std::string> tab()
    {
        QWidget *fuoco = QApplication::focusWidget();
        // With no focus widget, the key goes to the form. Tab edits no input, so the set it
        // returns is empty.
        QTest::keyClick(fuoco ? fuoco : form.get(), Qt::Key_Tab);
        return {};
    }

    // A click, with what the computations say it must do.
    std::set<std::string> clicca()
    {
        // Expectations come from the inputs as they were before the click, computed with the sonar
        // functions directly and compared after the click.
        const Nome nome = uno(c::pulsanti);
        const Ingressi i = ingressi();
        const std::string R = didascaliaDi(*form, c::R);
        // Exactly one more message is expected when a computation throws ErroreDominio, and none
        // otherwise.
        const std::size_t messaggi = registro->messaggi.size();
        bool fuoriDominio = false;
        std::optional<std::string> atteso; // what the result controls must then hold
        std::set<std::string> cambiano;
        // atteso stays empty when the estimate's esito is Nessuna; in that case the box's text is
        // not checked.
        const auto stima = [&](auto stimatore) {
            try {
                const sonar::Stima s = stimatore();
                if (s.esito != sonar::Stima::Esito::Nessuna)
                    atteso = runtime::formatta(s.valore());
            } catch (const sonar::ErroreDominio &) {
                fuoriDominio = true;
            }
        };
        const double F1 = numero(i, c::F1), F2 = numero(i, c::F2);
        if (nome == c::calcolo) {
            const sonar::datisonar d = sonar::datidaitesti(
                {sonar::rigaConTesto(sonar::propagazioni(), testo(i, c::propagazione)), testo(i, c::F1),
                 testo(i, c::F2), testo(i, c::d), testo(i, c::RC), testo(i, c::SL), testo(i, c::NL), testo(i, c::DI)});
            try {
                const sonar::soluzione s = sonar::risolvidistanza(d);
                // A valid solution expects R as std::to_string(s.R); an invalid one expects the
                // caption it had before. cambiano stays empty here, because R is a caption, not an
                // input.
                atteso = s.valida ? std::to_string(s.R) : R;
            } catch (const sonar::ErroreDominio &) {
                fuoriDominio = true;
            }
        } else if (nome == c::calcoloNL) {
            stima([&] {
                return sonar::calcolonl(F1, F2, sonar::rigaConTesto(sonar::statiDelMare(), testo(i, c::statoDelMare)));
            });
            cambiano = {std::string(c::NL)};
        } else if (nome == c::calcoloSL) {
            stima([&] {
                return sonar::calcoloct(F1, F2, sonar::rigaConTesto(sonar::velocita(), testo(i, c::velocita)));
            });
            cambiano = {std::string(c::SL)};
        } else if (nome == c::calcoloDI) {
            stima([&] { return sonar::calcologuad(F1, F2, numero(i, c::D), numero(i, c::H)); });
            cambiano = {std::string(c::DI)};
        } else {
            for (const Nome svuotata : c::svuotateDaReset)
                cambiano.insert(std::string(svuotata));
        }

        // The click comes after every expectation is fixed, so they reflect the inputs before it.
        QTest::mouseClick(qobject_cast<QPushButton *>(form->controllo(nome)), Qt::LeftButton);

        EXPECT_EQ(registro->messaggi.size(), messaggi + (fuoriDominio ? 1 : 0))
            << nome << ": a message exactly when the computation leaves its domain";
        if (nome == c::calcolo) {
            // Out of the domain, R keeps its old caption. Otherwise atteso was set in both
            // branches above.
            EXPECT_EQ(didascaliaDi(*form, c::R), fuoriDominio ? R : *atteso);
        } else if (nome == c::reset) {
            for (const auto &casella : cambiano)
                EXPECT_EQ(testoDi(*form, casella), "") << casella;
            EXPECT_EQ(didascaliaDi(*form, c::R), "");
        } else if (atteso) {
            // Each estimate button names exactly one box, so begin() is that box.
            EXPECT_EQ(testoDi(*form, *cambiano.begin()), *atteso) << nome;
        }
        return cambiano;
    }

    // R must be empty or all digits. An estimate must be empty or match an optional minus, an
    // integer part with no leading zero, a point and at most one nonzero decimal. For example,
    // "24.5", "-.3" and "7." pass, while "0.5" and "24.0" fail.
    void verificaRisultati()
    {
        static const std::regex intero(R"(\d+)");
        static const std::regex unaDecimale(R"(-?([1-9]\d*)?\.[1-9]?)");
        const std::string R = didascaliaDi(*form, c::R);
        EXPECT_TRUE(R.empty() || std::regex_match(R, intero)) << '"' << R << '"';
        for (const Nome stima : {c::stimaSL, c::stimaNL, c::stimaDI}) {
            const std::string t = didascaliaDi(*form, stima);
            EXPECT_TRUE(t.empty() || std::regex_match(t, unaDecimale)) << stima << " \"" << t << '"';
        }
    }

    // Shared with the form; clicca reads messaggi from it.
    std::shared_ptr<RegistroMessaggi> registro = std::make_shared<RegistroMessaggi>();
    std::unique_ptr<Form16> form;
    std::mt19937 caso;
};

TEST_P(Scimmia, ThousandsOfRandomActionsKeepTheWindowConsistent)
{
    // Up to 2500 actions, stopping at the first failure so that one fault does not repeat through
    // the later actions.
    for (int azione = 0; azione < 2500 && !HasFailure(); ++azione) {
        const Ingressi prima = ingressi();
        std::set<std::string> possonoCambiare;
        // Out of 11, the odds are: keys 3, paste 3, typed choice 1, Tab 1, click 2, worked example
        // 1.
        switch (a(11)) {
        case 10: possonoCambiare = esempio(); break;
        case 0:
        case 1:
        case 2: possonoCambiare = premiTasto(); break;
        case 3:
        case 4:
        case 5: possonoCambiare = incolla(); break;
        case 6: possonoCambiare = scriviScelta(); break;
        case 7: possonoCambiare = tab(); break;
        default: possonoCambiare = clicca(); break;
        }
        // No action may close or hide the window.
        ASSERT_TRUE(form->isVisible());
        const Ingressi dopo = ingressi();
        for (const auto &[nome, testo] : dopo)
            if (!possonoCambiare.count(nome)) {
                // The length check reports a change in brief. Using EXPECT_TRUE on the equality
                // keeps the failure message from printing texts that may run to 100000 characters.
                EXPECT_EQ(testo.size(), prima.at(nome).size()) << "action " << azione << " changed " << nome;
                EXPECT_TRUE(testo == prima.at(nome)) << "action " << azione << " changed " << nome;
            }
        // The checks on result formats run after every action, not only after clicks.
        verificaRisultati();
    }
}

// Three seeds, each a separate run of up to 2500 actions.
INSTANTIATE_TEST_SUITE_P(Semi, Scimmia, testing::Values(1u, 20261212u, 314159u));

} // namespace
