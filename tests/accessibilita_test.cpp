// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the window through Qt's accessibility
// interfaces: names, values, captions, descriptions and the events that
// announce a new result.
#include "controlli.h"
#include "form16.h"
#include "form16_di_prova.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using finestra::Form16;

namespace c = finestra::controlli;

namespace {

std::string testo(QAccessibleInterface *i, QAccessible::Text t) { return i ? i->text(t).toStdString() : "<none>"; }

// The names of the captions a screen reader reads for an object.
std::vector<std::string> didascalie(QAccessibleInterface *i)
{
    std::vector<std::string> nomi;
    for (const auto &[altro, relazione] : i->relations(QAccessible::Label))
        nomi.push_back(testo(altro, QAccessible::Name));
    return nomi;
}

// Every accessibility event raised while the fixture lives.
struct Evento {
    QObject *oggetto;
    QAccessible::Event tipo;
};
std::vector<Evento> eventi;
// The notifications shown, by the name they had when they showed: what a
// screen reader speaks of them.
std::vector<std::string> notifiche;
void registra(QAccessibleEvent *e)
{
    eventi.push_back({e->object(), e->type()});
    if (e->type() == QAccessible::ObjectShow)
        if (QAccessibleInterface *i = e->accessibleInterface(); i && i->role() == QAccessible::Notification)
            notifiche.push_back(i->text(QAccessible::Name).toStdString());
}

class Accessibilita : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form16>(std::make_shared<Silenziosa>());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        eventi.clear();
        notifiche.clear();
        // As when a screen reader listens: Qt raises no event otherwise. The
        // offscreen platform has accessibility, switched off; turning it on
        // is the platform's own call.
        QPlatformAccessibility *piattaforma = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(piattaforma, nullptr);
        piattaforma->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        precedente = QAccessible::installUpdateHandler(registra);
    }
    void TearDown() override { QAccessible::installUpdateHandler(precedente); }

    QAccessibleInterface *interfaccia(c::Nome nome) const
    {
        return QAccessible::queryAccessibleInterface(form->controllo(nome));
    }

    QAccessibleInterface *grafico() const
    {
        QAccessibleInterface *superficie = QAccessible::queryAccessibleInterface(form->superficie());
        for (int i = 0; i < superficie->childCount(); ++i)
            if (superficie->child(i)->role() == QAccessible::Chart)
                return superficie->child(i);
        return nullptr;
    }

    // How many times the object was announced with a new name.
    long annunci(c::Nome nome) const
    {
        QObject *o = form->controllo(nome);
        return std::count_if(eventi.begin(), eventi.end(),
                             [o](const Evento &e) { return e.oggetto == o && e.tipo == QAccessible::NameChanged; });
    }

    void esempio() { scriviEsempio(*form); }

    void premi(c::Nome nome) { QTest::mouseClick(qobject_cast<QPushButton *>(form->controllo(nome)), Qt::LeftButton); }

    struct Silenziosa : finestra::Segnalazione {
        void errore(QWidget *, const std::string &) override {}
        bool conferma(QWidget *, const std::string &) override { return false; }
    };

    std::unique_ptr<Form16> form;
    QAccessible::UpdateHandler precedente = nullptr;
};

TEST_F(Accessibilita, EveryFieldIsNamedAfterItsCaption)
{
    struct Campo {
        c::Nome controllo;
        const char *didascalia;
    };
    for (const Campo c : {Campo{c::F1, "F1(Hz)"}, Campo{c::F2, "F2(Hz)"}, Campo{c::SL, "SL(dB)"},
                          Campo{c::NL, "NL(dB)"}, Campo{c::DI, "DI(dB)"}, Campo{c::d, "d"}, Campo{c::RC, "RC"},
                          Campo{c::D, "D cm."}, Campo{c::H, "H  cm."}, Campo{c::propagazione, "Propagazione"},
                          Campo{c::statoDelMare, "Stato del mare"}, Campo{c::velocita, "Velocita CT"},
                          Campo{c::R, "Soluzione numerico iterativa  R (Km) ="}, Campo{c::stimaSL, "SL"},
                          Campo{c::stimaDI, "(DI) dB"}, Campo{c::stimaNL, "NL"}, Campo{c::curveROC, "Curve ROC"}})
        EXPECT_EQ(didascalie(interfaccia(c.controllo)), std::vector<std::string>{c.didascalia}) << c.controllo;
}

TEST_F(Accessibilita, ChoicesReportTheirValueAndPropagationsCaptionIsNeverShown)
{
    EXPECT_EQ(testo(interfaccia(c::propagazione), QAccessible::Value), "Propagazione");
    EXPECT_EQ(testo(interfaccia(c::statoDelMare), QAccessible::Value), "SS=0");
    EXPECT_EQ(testo(interfaccia(c::velocita), QAccessible::Value), "10 nodi");
    form->scrivi(c::statoDelMare, "SS=4");
    EXPECT_EQ(testo(interfaccia(c::statoDelMare), QAccessible::Value), "SS=4");
    const auto relazioni = interfaccia(c::propagazione)->relations(QAccessible::Label);
    ASSERT_EQ(relazioni.size(), 1);
    EXPECT_FALSE(qobject_cast<QWidget *>(relazioni.front().first->object())->isVisible());
    EXPECT_TRUE(relazioni.front().first->state().invisible);
}

TEST_F(Accessibilita, ResultsAreReadAsTheirTextAndDescribedByWhatTheyAre)
{
    struct Risultato {
        c::Nome etichetta;
        const char *didascalia, *descrizione;
    };
    for (const Risultato r :
         {Risultato{c::R, "Soluzione numerico iterativa  R (Km) =", "Distanza di scoperta R (Km)"},
          Risultato{c::stimaSL, "SL", "SL stimato (dB)"}, Risultato{c::stimaDI, "(DI) dB", "DI stimato (dB)"},
          Risultato{c::stimaNL, "NL", "NL stimato (dB)"}}) {
        EXPECT_EQ(testo(interfaccia(r.etichetta), QAccessible::Name), r.didascalia)
            << r.etichetta << ": empty, it is read by its caption";
        EXPECT_EQ(testo(interfaccia(r.etichetta), QAccessible::Description), r.descrizione);
    }
    esempio();
    premi(c::calcoloNL);
    premi(c::calcolo);
    premi(c::calcoloSL);
    premi(c::calcoloDI);
    EXPECT_EQ(testo(interfaccia(c::R), QAccessible::Name), "30") << "with NL = 26.9";
    EXPECT_EQ(testo(interfaccia(c::stimaNL), QAccessible::Name), "26.9");
    EXPECT_EQ(testo(interfaccia(c::stimaSL), QAccessible::Name), "104.5");
    EXPECT_EQ(testo(interfaccia(c::stimaDI), QAccessible::Name), "25.1");
}

TEST_F(Accessibilita, EveryResultAHandlerWritesIsAnnouncedEvenWhenItIsTheSame)
{
    esempio();
    premi(c::calcolo);
    EXPECT_EQ(annunci(c::R), 1);
    EXPECT_EQ(testo(interfaccia(c::R), QAccessible::Name), "17");
    premi(c::calcolo); // 17 again: announced again
    EXPECT_EQ(annunci(c::R), 2);
    premi(c::calcoloNL);
    premi(c::calcoloSL);
    premi(c::calcoloDI);
    EXPECT_EQ(annunci(c::stimaNL), 1);
    EXPECT_EQ(annunci(c::stimaSL), 1);
    EXPECT_EQ(annunci(c::stimaDI), 1);
    premi(c::reset); // Reset empties all four
    for (const c::Nome r : {c::R, c::stimaSL, c::stimaNL, c::stimaDI})
        EXPECT_EQ(annunci(r), r == std::string(c::R) ? 3 : 2) << r;
    EXPECT_EQ(testo(interfaccia(c::R), QAccessible::Name), "Soluzione numerico iterativa  R (Km) =")
        << "empty again: read by its caption";
}

// A screen reader speaks a label's change only while the label has the
// focus, and after "Calcolo" the focus is on the button: each button's answer
// is also shown as a notification, which it speaks wherever the focus is.
TEST_F(Accessibilita, EachButtonsAnswerIsANotificationWhateverHasTheFocus)
{
    esempio();
    premi(c::calcolo);
    premi(c::calcolo); // the same answer again: spoken again
    premi(c::calcoloNL);
    const std::vector<std::string> attese = {"Distanza di scoperta R (Km): 17", "Distanza di scoperta R (Km): 17",
                                             "NL stimato (dB): 26.9"};
    EXPECT_EQ(notifiche, attese);
    // Stopped by a zero F1: R keeps its old 17, which must not be read as
    // the answer; the reason is.
    notifiche.clear();
    form->scrivi(c::F1, "");
    premi(c::calcolo);
    ASSERT_EQ(notifiche.size(), 1u);
    EXPECT_EQ(notifiche[0], "Nessuna soluzione: F1, F2 e RC devono essere diversi da 0 (una casella vuota vale 0).");
    EXPECT_EQ(testo(interfaccia(c::R), QAccessible::Name), "17");
    // Reset answers nothing aloud: it empties.
    notifiche.clear();
    premi(c::reset);
    EXPECT_TRUE(notifiche.empty());
}

TEST_F(Accessibilita, PicturesAreDescribed)
{
    // Images, as a screen reader presents a picture: "Curve ROC, image".
    QAccessibleInterface *roc = interfaccia(c::curveROC);
    EXPECT_EQ(roc->role(), QAccessible::Graphic);
    EXPECT_EQ(interfaccia(c::sottomarino)->role(), QAccessible::Graphic);
    EXPECT_EQ(testo(roc, QAccessible::Name), "Curve ROC");
    const std::string comeSiLegge = testo(roc, QAccessible::Description);
    for (const char *parte : {"P.riv", "P.fa", "d = 0, 1, 4, 9, 16, 25 e 36", "Per scegliere d"})
        EXPECT_NE(comeSiLegge.find(parte), std::string::npos) << parte;
    EXPECT_EQ(testo(interfaccia(c::sottomarino), QAccessible::Name), "Sottomarino");
    EXPECT_EQ(testo(interfaccia(c::sottomarino), QAccessible::Description).rfind("Disegno decorativo", 0), 0u);
}

TEST_F(Accessibilita, ChartSaysWhatItShowsAfterEachSolution)
{
    QAccessibleInterface *g = grafico();
    ASSERT_NE(g, nullptr) << "no chart among the form's accessible children";
    EXPECT_EQ(testo(g, QAccessible::Name), "Soluzione grafico numerica");
    const auto descrizione = [g] { return testo(g, QAccessible::Description); };
    const auto contiene = [](const std::string &t, const char *parte) { return t.find(parte) != std::string::npos; };
    EXPECT_TRUE(contiene(descrizione(), "Solo la griglia: nessuna soluzione")) << descrizione();
    EXPECT_TRUE(contiene(descrizione(), "da 0 a 100 km e da 0 a 200 dB"));

    esempio();
    premi(c::calcolo);
    EXPECT_TRUE(contiene(descrizione(), "FOM = 107.7 dB")) << descrizione();
    // The range agrees with R: to its last digit, not rounded up to 18.
    EXPECT_TRUE(contiene(descrizione(), "a 17.999999999999986 km (R = 17 km) e 108.0 dB")) << descrizione();
    EXPECT_TRUE(std::any_of(eventi.begin(), eventi.end(), [this](const Evento &e) {
        return e.tipo == QAccessible::DescriptionChanged && e.oggetto == grafico()->object();
    }));

    form->scrivi(c::SL, "0");
    premi(c::calcolo);
    EXPECT_TRUE(contiene(descrizione(), "non raggiunge la FOM entro 500 km")) << descrizione();

    premi(c::reset);
    EXPECT_TRUE(contiene(descrizione(), "cerchio rosso nell'origine")) << descrizione();

    esempio();
    form->scrivi(c::d, "-2"); // outside the model's domain: the background alone
    premi(c::calcolo);
    EXPECT_TRUE(contiene(descrizione(), "Solo la griglia: nessuna soluzione")) << descrizione();
}

TEST_F(Accessibilita, ChartAreaLiesOverTheGridAndTakesNeitherMouseNorFocus)
{
    QWidget *area = qobject_cast<QWidget *>(grafico()->object());
    ASSERT_NE(area, nullptr);
    const double s = form->pixelPerTwip();
    const auto px = [s](int twip) { return int(std::lround(twip * s)); };
    EXPECT_EQ(area->geometry(), QRect(QPoint(px(500), px(500)), QPoint(px(7100) - 1, px(4980) - 1)))
        << "the grid, 500 to 7100 and 500 to 4980 twips";
    EXPECT_TRUE(area->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
}

} // namespace
