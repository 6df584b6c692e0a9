// What a screen reader gets from the window through Qt's accessibility
// interfaces: names, values, captions, descriptions and the events that
// announce a new result.
#include "form16.h"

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
void registra(QAccessibleEvent *e) { eventi.push_back({e->object(), e->type()}); }

class Accessibilita : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form16>(std::make_shared<Silenziosa>());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        eventi.clear();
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

    QAccessibleInterface *interfaccia(const char *nome) const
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
    long annunci(const char *nome) const
    {
        QObject *o = form->controllo(nome);
        return std::count_if(eventi.begin(), eventi.end(),
                             [o](const Evento &e) { return e.oggetto == o && e.tipo == QAccessible::NameChanged; });
    }

    void esempio()
    {
        for (const auto &[casella, valore] : {std::pair{"Text1", "8000"},
                                              {"Text2", "15000"},
                                              {"Text3", "112"},
                                              {"Text4", "48"},
                                              {"Text5", "24.5"},
                                              {"Text6", "1"},
                                              {"Text8", "2"},
                                              {"Text11", "100"},
                                              {"Text12", "50"}})
            form->setText(casella, valore);
        form->setText("Combo1", "Sferica");
    }

    void premi(const char *nome)
    {
        QTest::mouseClick(qobject_cast<QPushButton *>(form->controllo(nome)), Qt::LeftButton);
    }

    struct Silenziosa : finestra::Segnalazione {
        void errore(QWidget *, const std::string &) override {}
    };

    std::unique_ptr<Form16> form;
    QAccessible::UpdateHandler precedente = nullptr;
};

TEST_F(Accessibilita, EveryFieldIsNamedAfterItsCaption)
{
    struct Campo {
        const char *controllo, *didascalia;
    };
    for (const Campo c :
         {Campo{"Text1", "F1(Hz)"}, Campo{"Text2", "F2(Hz)"}, Campo{"Text3", "SL(dB)"}, Campo{"Text4", "NL(dB)"},
          Campo{"Text5", "DI(dB)"}, Campo{"Text8", "d"}, Campo{"Text6", "RC"}, Campo{"Text11", "D cm."},
          Campo{"Text12", "H  cm."}, Campo{"Combo1", "Propagazione"}, Campo{"Combo2", "Stato del mare"},
          Campo{"Combo3", "Velocita CT"}, Campo{"Label12", "Soluzione numerico iterativa  R (Km) ="},
          Campo{"Label19", "SL"}, Campo{"Label29", "(DI) dB"}, Campo{"Label25", "NL"}, Campo{"Picture3", "Curve ROC"}})
        EXPECT_EQ(didascalie(interfaccia(c.controllo)), std::vector<std::string>{c.didascalia}) << c.controllo;
}

TEST_F(Accessibilita, ChoicesReportTheirValueAndPropagationsCaptionIsNeverShown)
{
    EXPECT_EQ(testo(interfaccia("Combo1"), QAccessible::Value), "Propagazione");
    EXPECT_EQ(testo(interfaccia("Combo2"), QAccessible::Value), "SS=0");
    EXPECT_EQ(testo(interfaccia("Combo3"), QAccessible::Value), "10 nodi");
    form->setText("Combo2", "SS=4");
    EXPECT_EQ(testo(interfaccia("Combo2"), QAccessible::Value), "SS=4");
    const auto relazioni = interfaccia("Combo1")->relations(QAccessible::Label);
    ASSERT_EQ(relazioni.size(), 1);
    EXPECT_FALSE(qobject_cast<QWidget *>(relazioni.front().first->object())->isVisible());
    EXPECT_TRUE(relazioni.front().first->state().invisible);
}

TEST_F(Accessibilita, ResultsAreReadAsTheirTextAndDescribedByWhatTheyAre)
{
    struct Risultato {
        const char *etichetta, *didascalia, *descrizione;
    };
    for (const Risultato r :
         {Risultato{"Label12", "Soluzione numerico iterativa  R (Km) =", "Distanza di scoperta R (Km)"},
          Risultato{"Label19", "SL", "SL stimato (dB)"}, Risultato{"Label29", "(DI) dB", "DI stimato (dB)"},
          Risultato{"Label25", "NL", "NL stimato (dB)"}}) {
        EXPECT_EQ(testo(interfaccia(r.etichetta), QAccessible::Name), r.didascalia)
            << r.etichetta << ": empty, it is read by its caption";
        EXPECT_EQ(testo(interfaccia(r.etichetta), QAccessible::Description), r.descrizione);
    }
    esempio();
    premi("Command3");
    premi("Command1");
    premi("Command2");
    premi("Command4");
    EXPECT_EQ(testo(interfaccia("Label12"), QAccessible::Name), "30") << "with NL = 26.9";
    EXPECT_EQ(testo(interfaccia("Label25"), QAccessible::Name), "26.9");
    EXPECT_EQ(testo(interfaccia("Label19"), QAccessible::Name), "104.5");
    EXPECT_EQ(testo(interfaccia("Label29"), QAccessible::Name), "25.1");
}

TEST_F(Accessibilita, EveryResultAHandlerWritesIsAnnouncedEvenWhenItIsTheSame)
{
    esempio();
    premi("Command1");
    EXPECT_EQ(annunci("Label12"), 1);
    EXPECT_EQ(testo(interfaccia("Label12"), QAccessible::Name), "17");
    premi("Command1"); // 17 again: announced again
    EXPECT_EQ(annunci("Label12"), 2);
    premi("Command3");
    premi("Command2");
    premi("Command4");
    EXPECT_EQ(annunci("Label25"), 1);
    EXPECT_EQ(annunci("Label19"), 1);
    EXPECT_EQ(annunci("Label29"), 1);
    premi("Command5"); // Reset empties all four
    for (const char *r : {"Label12", "Label19", "Label25", "Label29"})
        EXPECT_EQ(annunci(r), r == std::string("Label12") ? 3 : 2) << r;
    EXPECT_EQ(testo(interfaccia("Label12"), QAccessible::Name), "Soluzione numerico iterativa  R (Km) =")
        << "empty again: read by its caption";
}

TEST_F(Accessibilita, PicturesAreDescribed)
{
    QAccessibleInterface *roc = interfaccia("Picture3");
    EXPECT_EQ(testo(roc, QAccessible::Name), "Curve ROC");
    const std::string comeSiLegge = testo(roc, QAccessible::Description);
    for (const char *parte : {"P.riv", "P.fa", "d = 0, 1, 4, 9, 16, 25 e 36", "Per scegliere d"})
        EXPECT_NE(comeSiLegge.find(parte), std::string::npos) << parte;
    EXPECT_EQ(testo(interfaccia("Picture1"), QAccessible::Name), "Sottomarino");
    EXPECT_EQ(testo(interfaccia("Picture1"), QAccessible::Description).rfind("Disegno decorativo", 0), 0u);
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
    premi("Command1");
    EXPECT_TRUE(contiene(descrizione(), "FOM = 107.7 dB")) << descrizione();
    EXPECT_TRUE(contiene(descrizione(), "a 18.0 km e 108.0 dB")) << descrizione();
    EXPECT_TRUE(std::any_of(eventi.begin(), eventi.end(), [this](const Evento &e) {
        return e.tipo == QAccessible::DescriptionChanged && e.oggetto == grafico()->object();
    }));

    form->setText("Text3", "0");
    premi("Command1");
    EXPECT_TRUE(contiene(descrizione(), "non raggiunge la FOM entro 500 km")) << descrizione();

    premi("Command5");
    EXPECT_TRUE(contiene(descrizione(), "cerchio rosso nell'origine")) << descrizione();

    esempio();
    form->setText("Text8", "-2"); // outside the model's domain: the background alone
    premi("Command1");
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
