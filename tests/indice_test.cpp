// SPDX-License-Identifier: GPL-3.0-or-later
// The ROC chart chooses d: its readout, a click that writes d, and the
// dialog that computes d from Pd and Pfa typed.
#include "controlli.h"
#include "form16_di_prova.h"
#include "immagini.h"
#include "indice.h"
#include "rivelazione.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace c = finestra::controlli;

namespace {

class Indice : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(f.mostra()); }
    QWidget *figura() const { return f.form->controllo(c::curveROC); }
    // The widget's pixel nearest a point of the picture (its own pixels):
    // the picture's inner corner plus the point at the form's scale.
    QPoint pixel(double pfa, double pd) const
    {
        const double scala = f.form->pixelPerTwip() * 15;
        const QPoint angolo = static_cast<QFrame *>(figura())->contentsRect().topLeft();
        return angolo + QPointF(finestra::roc::x(pfa) * scala, finestra::roc::y(pd) * scala).toPoint();
    }
    // The probabilities the picture reads at a widget pixel, as a click reads them.
    std::pair<double, double> letto(QPoint p) const
    {
        const double scala = f.form->pixelPerTwip() * 15;
        const QPointF punto = QPointF(p - static_cast<QFrame *>(figura())->contentsRect().topLeft()) / scala;
        return {finestra::roc::pfaDaX(punto.x()), finestra::roc::privDaY(punto.y())};
    }
    Form16DiProva f;
};

TEST_F(Indice, TheScalesReadBackWhatTheyDraw)
{
    struct Caso {
        double p;
        const char *testo;
    };
    for (const Caso &c : {Caso{90, "90"},
                          {89.734, "89.7"},
                          {1, "1"},
                          {1.0234, "1.02"},
                          {0.0001, "0.0001"},
                          {99.99912, "99.99912"},
                          {50, "50"}})
        EXPECT_EQ(finestra::percento(c.p), QString::fromLatin1(c.testo)) << c.p;
    for (const double p : {0.001, 1.0, 10.0, 50.0, 90.0, 99.9})
        EXPECT_NEAR(finestra::roc::pfaDaX(finestra::roc::x(p)), p, p * 1e-9) << p;
    for (const double p : {0.0001, 1.0, 50.0, 99.0, 99.9999})
        EXPECT_NEAR(finestra::roc::privDaY(finestra::roc::y(p)), p, p * 1e-9) << p;
    // Each drawn line is the d the readout gives along it.
    for (const finestra::roc::Linea &l : finestra::roc::linee()) {
        const QPointF meta = (l.da + l.a) / 2;
        EXPECT_NEAR(sonar::indiceDiRivelazione(finestra::roc::pfaDaX(meta.x()), finestra::roc::privDaY(meta.y())), l.d,
                    1e-9)
            << l.d;
    }
}

TEST_F(Indice, TheReadoutFollowsThePointerOverTheChart)
{
    const QPoint p = pixel(1, 90);
    QMouseEvent movimento(QEvent::MouseMove, QPointF(p), figura()->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
    QApplication::sendEvent(figura(), &movimento);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    const auto [pfa, pd] = letto(p);
    const std::string testo = QToolTip::text().toStdString();
    EXPECT_NE(testo.find("d = " + finestra::indiceScritto(sonar::indiceDiRivelazione(pfa, pd)).toStdString()),
              std::string::npos)
        << testo;
    EXPECT_NEAR(sonar::indiceDiRivelazione(pfa, pd), 13.02, 0.25) << "a pixel from P.fa 1 %, P.riv 90 %";
    // Below the line d = 0 there is no d; outside the frame, no readout.
    EXPECT_NE(finestra::letturaRoc({finestra::roc::x(50), finestra::roc::y(10)})->find("Nessun d"), std::string::npos);
    EXPECT_FALSE(finestra::letturaRoc({2, 2}));
}

TEST_F(Indice, AClickWritesDWithTwoDecimalsAndSaysWhereItCameFrom)
{
    const QPoint p = pixel(1, 90);
    QTest::mouseClick(figura(), Qt::LeftButton, {}, p);
    const auto [pfa, pd] = letto(p);
    const double d = sonar::indiceDiRivelazione(pfa, pd);
    EXPECT_EQ(QString::fromStdString(f.testo(c::d)), finestra::indiceScritto(d));
    const QString suggerimento = f.casella(c::d)->toolTip();
    EXPECT_TRUE(suggerimento.contains(finestra::origineDellIndice(d, pfa, pd))) << suggerimento.toStdString();
    EXPECT_TRUE(suggerimento.startsWith(QStringLiteral("Un numero"))) << "the box's own help stays first";
    // Typed by hand, d no longer claims the chart.
    f.scrivi(c::d, QStringLiteral("2"));
    EXPECT_FALSE(f.casella(c::d)->toolTip().contains(QStringLiteral("da Pd")));
    // Below the line d = 0 a click writes nothing.
    QTest::mouseClick(figura(), Qt::LeftButton, {}, pixel(50, 10));
    EXPECT_EQ(f.testo(c::d), "2");
}

TEST_F(Indice, TheDialogComputesAsTypedAndWritesOnOk)
{
    EXPECT_EQ(finestra::origineDellIndice(13.016938366160943, 1, 90), QStringLiteral("d = 13.02 da Pd 90 %, Pfa 1 %"));
    const auto dialogo = f.form->dialogoIndice();
    QTest::keyClicks(dialogo->pd(), QStringLiteral("90"));
    QTest::keyClicks(dialogo->pfa(), QStringLiteral("1"));
    EXPECT_EQ(dialogo->esito()->text(), QStringLiteral("d = 13.02"));
    dialogo->accept();
    EXPECT_EQ(f.testo(c::d), "13.02");
    EXPECT_TRUE(f.casella(c::d)->toolTip().contains(QStringLiteral("d = 13.02 da Pd 90 %, Pfa 1 %")));

    // A screen reader reads each field by its label, and the result.
    const auto nome = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    EXPECT_EQ(nome(dialogo->pd()), QStringLiteral("Probabilità di rivelazione Pd (%):"));
    EXPECT_EQ(nome(dialogo->pfa()), QStringLiteral("Probabilità di falso allarme Pfa (%):"));
}

TEST_F(Indice, BadInputGetsAMessageAndNothingIsWritten)
{
    struct Caso {
        const char *pd, *pfa, *messaggio;
    };
    const Caso casi[] = {
        {"", "1", "Scrivere Pd e Pfa"},
        {"novanta", "1", "devono essere numeri"},
        {"90%", "1", "devono essere numeri"},
        {"120", "1", "fra 0 e 100"},
        {"90", "0", "fra 0 e 100"},
        {"100", "1", "fra 0 e 100"},
        {"-5", "1", "fra 0 e 100"},
        {"1", "1", "Pd deve essere maggiore di Pfa"},
        {"40", "60", "Pd deve essere maggiore di Pfa"},
    };
    f.form->scrivi(c::d, "2");
    for (const Caso &caso : casi) {
        const auto dialogo = f.form->dialogoIndice();
        QTest::keyClicks(dialogo->pd(), QString::fromUtf8(caso.pd));
        QTest::keyClicks(dialogo->pfa(), QString::fromUtf8(caso.pfa));
        EXPECT_TRUE(dialogo->esito()->text().contains(QString::fromUtf8(caso.messaggio)))
            << caso.pd << " " << caso.pfa << ": " << dialogo->esito()->text().toStdString();
        EXPECT_FALSE(dialogo->valori());
        QTest::keyClick(dialogo->pfa(), Qt::Key_Return); // OK is the default button, and disabled
        EXPECT_EQ(f.testo(c::d), "2") << caso.pd << " " << caso.pfa;
    }
    // A decimal comma, as the boxes take it.
    const auto dialogo = f.form->dialogoIndice();
    QTest::keyClicks(dialogo->pd(), QStringLiteral("50"));
    QTest::keyClicks(dialogo->pfa(), QStringLiteral("0,0001"));
    EXPECT_EQ(dialogo->esito()->text(), QStringLiteral("d = 22.60"));
}

} // namespace
