// A monkey on Form16: thousands of random actions with fixed seeds (keys,
// pasted texts of every kind, texts typed into the choices, clicks, Tab),
// each checked against what the computations say it may do.
#include "conversioni.h"
#include "form16.h"
#include "risolutore.h"
#include "stime.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>

using finestra::Form16;

namespace {

class Registro : public finestra::Segnalazione {
public:
    void errore(QWidget *, const std::string &testo) override { messaggi.push_back(testo); }
    std::vector<std::string> messaggi;
};

const char *const caselle[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text11", "Text12"};
const char *const scelte[] = {"Combo1", "Combo2", "Combo3"};
const char *const pulsanti[] = {"Command1", "Command2", "Command3", "Command4", "Command5"};

using Ingressi = std::map<std::string, std::string>;

class Scimmia : public testing::TestWithParam<unsigned> {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form16>(registro);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        caso.seed(GetParam());
    }

    std::size_t a(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(caso); }
    template <typename T, std::size_t N>
    const T &uno(const T (&v)[N])
    {
        return v[a(N)];
    }

    Ingressi ingressi() const
    {
        Ingressi i;
        for (const char *n : caselle)
            i[n] = form->Text(n);
        for (const char *n : scelte)
            i[n] = form->Text(n);
        return i;
    }

    double numero(const Ingressi &i, const char *n) const { return runtime::testoanumero(i.at(n)); }

    // A text as a person might paste it.
    QString testoIncollato()
    {
        static const char *const plausibili[] = {"8000", "15000", "112",   "48",  "24.5", "2",    "1",
                                                 "100",  "50",    "-8000", "0",   "",     "7000", "240",
                                                 "-1",   ".5",    "1e5",   "3,5", "129"};
        static const char *const strani[] = {
            "\t",           "\x01", "\x7f", "\xc3\xa8", "\xe2\x82\xac", "\xe6\x95\xb0", "\xf0\x9f\x98\x80",
            "\xe2\x80\x8b", " ",    "\n",   "\r"};
        switch (a(10)) {
        case 0: {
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
        const char *nome = uno(caselle);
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
            {Qt::Key_Egrave, {}, "\xc3\xa8"},
            {Qt::Key_7, {}, "7"},
        };
        const Tasto &t = uno(tasti);
        const std::string prima = form->Text(nome);
        QTest::sendKeyEvent(QTest::Click, casella, t.tasto, QString::fromUtf8(t.testo), t.mod);
        const std::string dopo = form->Text(nome);
        const bool ammesso = std::string_view("-+.0123456789").find(t.testo) != std::string_view::npos;
        if (*t.testo && t.testo[0] != '\b' && !ammesso) {
            EXPECT_EQ(dopo, prima) << nome << " took a discarded key";
        }
        if (t.mod & Qt::ControlModifier) {
            EXPECT_EQ(dopo, prima) << nome << ": Ctrl combinations are discarded";
        }
        return {nome};
    }

    std::set<std::string> incolla()
    {
        const char *nome = uno(caselle);
        auto *casella = qobject_cast<QLineEdit *>(form->controllo(nome));
        const QString testo = testoIncollato();
        QApplication::clipboard()->setText(testo);
        const bool tutto = a(4) != 0;
        if (tutto)
            casella->selectAll();
        casella->paste();
        if (tutto && !testo.contains(QLatin1Char('\n')) && !testo.contains(QLatin1Char('\r'))) {
            // Unfiltered, up to the boxes' length limit.
            EXPECT_EQ(casella->text(), testo.left(32767)) << nome << ": pasted text is not filtered";
        }
        return {nome};
    }

    std::set<std::string> scriviScelta()
    {
        static const char *const testi[] = {"Sferica", "Sfer.cil.", "sferica",    "Propagazione", "SS=0",
                                            "SS=1/2",  "SS=6",      "SS=3",       "15 nodi",      "25 nodi",
                                            "10",      "",          "\xc3\xa8 x", "Sfer.cil"};
        const char *nome = uno(scelte);
        auto *combo = qobject_cast<QComboBox *>(form->controllo(nome));
        if (a(3))
            combo->lineEdit()->selectAll();
        for (const QChar c : QString::fromUtf8(uno(testi)))
            QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        if (a(4) == 0)
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        return {nome};
    }

    // Now and then the person types the worked example, so that the random
    // actions that follow start from data that compute.
    std::set<std::string> esempio()
    {
        static const char *const valori[][2] = {{"Text1", "8000"}, {"Text2", "15000"}, {"Text3", "112"},
                                                {"Text4", "48"},   {"Text5", "24.5"},  {"Text6", "1"},
                                                {"Text8", "2"},    {"Text11", "100"},  {"Text12", "50"}};
        std::set<std::string> cambiano;
        for (const auto &[nome, valore] : valori) {
            auto *casella = qobject_cast<QLineEdit *>(form->controllo(nome));
            casella->selectAll();
            QTest::keyClicks(casella, QString::fromLatin1(valore));
            cambiano.insert(nome);
        }
        return cambiano;
    }

    std::set<std::string> tab()
    {
        QWidget *fuoco = QApplication::focusWidget();
        QTest::keyClick(fuoco ? fuoco : form.get(), Qt::Key_Tab);
        return {};
    }

    // A click, with what the computations say it must do.
    std::set<std::string> clicca()
    {
        const std::string nome = uno(pulsanti);
        const Ingressi i = ingressi();
        const std::string R = form->Caption("Label12");
        const std::size_t messaggi = registro->messaggi.size();
        bool fuoriDominio = false;
        std::optional<std::string> atteso; // what the result controls must then hold
        std::set<std::string> cambiano;
        const auto stima = [&](auto stimatore) {
            try {
                const sonar::Stima s = stimatore();
                if (s)
                    atteso = runtime::formatta(*s);
            } catch (const sonar::ErroreDominio &) {
                fuoriDominio = true;
            }
        };
        const double F1 = numero(i, "Text1"), F2 = numero(i, "Text2");
        if (nome == "Command1") {
            sonar::datisonar d;
            d.k = sonar::coeffpropagazione(i.at("Combo1"));
            d.F1 = F1, d.F2 = F2, d.d = numero(i, "Text8"), d.RC = numero(i, "Text6");
            d.SL = numero(i, "Text3"), d.NL = numero(i, "Text4"), d.DI = numero(i, "Text5");
            try {
                const sonar::soluzione s = sonar::risolvidistanza(d);
                atteso = s.valida ? std::to_string(s.R) : R;
            } catch (const sonar::ErroreDominio &) {
                fuoriDominio = true;
            }
        } else if (nome == "Command3") {
            stima([&] { return sonar::calcolonl(F1, F2, i.at("Combo2")); });
            cambiano = {"Text4"};
        } else if (nome == "Command2") {
            stima([&] { return sonar::calcoloct(F1, F2, i.at("Combo3")); });
            cambiano = {"Text3"};
        } else if (nome == "Command4") {
            stima([&] { return sonar::calcologuad(F1, F2, numero(i, "Text11"), numero(i, "Text12")); });
            cambiano = {"Text5"};
        } else {
            cambiano = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text8", "Text11", "Text12"};
        }

        QTest::mouseClick(qobject_cast<QPushButton *>(form->controllo(nome)), Qt::LeftButton);

        EXPECT_EQ(registro->messaggi.size(), messaggi + (fuoriDominio ? 1 : 0))
            << nome << ": a message exactly when the computation leaves its domain";
        if (nome == "Command1") {
            EXPECT_EQ(form->Caption("Label12"), fuoriDominio ? R : *atteso);
        } else if (nome == "Command5") {
            for (const auto &c : cambiano)
                EXPECT_EQ(form->Text(c), "") << c;
            EXPECT_EQ(form->Caption("Label12"), "");
        } else if (atteso) {
            EXPECT_EQ(form->Text(cambiano.begin()->c_str()), *atteso) << nome;
        }
        return cambiano;
    }

    void verificaRisultati()
    {
        static const std::regex intero(R"(\d+)");
        static const std::regex unaDecimale(R"(-?([1-9]\d*)?\.[1-9]?)");
        const std::string R = form->Caption("Label12");
        EXPECT_TRUE(R.empty() || std::regex_match(R, intero)) << '"' << R << '"';
        for (const char *stima : {"Label19", "Label25", "Label29"}) {
            const std::string t = form->Caption(stima);
            EXPECT_TRUE(t.empty() || std::regex_match(t, unaDecimale)) << stima << " \"" << t << '"';
        }
    }

    std::shared_ptr<Registro> registro = std::make_shared<Registro>();
    std::unique_ptr<Form16> form;
    std::mt19937 caso;
};

TEST_P(Scimmia, ThousandsOfRandomActionsKeepTheWindowConsistent)
{
    for (int azione = 0; azione < 2500 && !HasFailure(); ++azione) {
        const Ingressi prima = ingressi();
        std::set<std::string> possonoCambiare;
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
        ASSERT_TRUE(form->isVisible());
        const Ingressi dopo = ingressi();
        for (const auto &[nome, testo] : dopo)
            if (!possonoCambiare.count(nome)) {
                EXPECT_EQ(testo.size(), prima.at(nome).size()) << "action " << azione << " changed " << nome;
                EXPECT_TRUE(testo == prima.at(nome)) << "action " << azione << " changed " << nome;
            }
        verificaRisultati();
    }
}

INSTANTIATE_TEST_SUITE_P(Semi, Scimmia, testing::Values(1u, 20261212u, 314159u));

} // namespace
