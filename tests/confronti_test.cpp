// SPDX-License-Identifier: GPL-3.0-or-later
// Solutions kept for comparison: drawn beneath the current one in colours of
// their own, named in a legend, in the readout, the files and the copied
// rows; with none kept, the chart exactly as without them.
#include "contrasto.h"
#include "controlli.h"
#include "form16_di_prova.h"
#include "geometria.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace c = finestra::controlli;
using G = grafico::Geometria;

namespace {

bool uguali(const std::vector<runtime::Disegno> &a, const std::vector<runtime::Disegno> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const runtime::Disegno &x, const runtime::Disegno &y) {
        return x.tipo == y.tipo && x.x1 == y.x1 && x.y1 == y.y1 && x.x2 == y.x2 && x.y2 == y.y2 &&
               x.raggio == y.raggio && x.colore == y.colore;
    });
}

std::size_t contaColore(const runtime::Tela &tela, runtime::Colore colore)
{
    return std::size_t(std::count_if(tela.disegni().begin(), tela.disegni().end(),
                                     [colore](const runtime::Disegno &d) { return d.colore == colore; }));
}

QColor qcolore(runtime::Colore c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

class Confronti : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(f.mostra());
        f.esempio();
        f.premi(c::calcolo);
    }
    Form16DiProva f;
};

TEST_F(Confronti, AKeptSolutionIsDrawnBeneathTheNextOneInItsOwnColourAndNamed)
{
    const auto prima = f.form->tela().disegni();
    ASSERT_TRUE(f.form->confronta());
    EXPECT_EQ(f.form->numeroConfronti(), 1u);
    f.scrivi(c::NL, QStringLiteral("55"));
    f.premi(c::calcolo);
    const runtime::Colore colore = runtime::colori::confronti[0];
    // Its curve and FOM, a point a sample each, and its marker.
    EXPECT_EQ(contaColore(f.form->tela(), colore), 2 * std::size_t(G::campioni) + 1);
    // Beneath: every kept drawing comes before the first of the current curve.
    const auto &disegni = f.form->tela().disegni();
    const auto primoBlu = std::find_if(disegni.begin(), disegni.end(),
                                       [](const runtime::Disegno &d) { return d.colore == runtime::colori::blu; });
    const auto ultimoTenuto = std::find_if(disegni.rbegin(), disegni.rend(),
                                           [colore](const runtime::Disegno &d) { return d.colore == colore; });
    EXPECT_LE(ultimoTenuto.base() - disegni.begin(), primoBlu - disegni.begin());
    EXPECT_NE(primoBlu, disegni.end());
    EXPECT_NE(disegni.size(), prima.size());

    // The legend names what differs from the solution shown now.
    ASSERT_EQ(f.form->legendaConfronti(), (std::vector<std::string>{"1) R = 17 km: NL 48"}));
    const auto *legenda = f.form->superficie()->findChild<QLabel *>(QStringLiteral("legendaConfronti"));
    ASSERT_NE(legenda, nullptr);
    EXPECT_TRUE(legenda->isVisible());
    EXPECT_TRUE(legenda->text().contains(qcolore(colore).name())) << legenda->text().toStdString();
    EXPECT_EQ(legenda->accessibleName().toStdString(), "Soluzioni a confronto");
    EXPECT_EQ(legenda->accessibleDescription().toStdString(), "1) R = 17 km: NL 48");
    // Within the chart, below its legends, clear of the grid's right edge.
    const double s = f.form->pixelPerTwip();
    EXPECT_GE(legenda->geometry().top(), f.form->controllo(c::legendaFOM)->geometry().bottom());
    // Above the ROC chart's frame, within the chart's right edge.
    EXPECT_LT(legenda->geometry().bottom(), f.form->controllo(c::cornicheROC)->geometry().top());
    EXPECT_LE(legenda->geometry().right(), int(9900 * s) + 1);

    // The readout, the copied rows and the vector files carry it.
    const auto lettura = f.form->suggerimento(G::origineX + 50 * G::twipPerKm, G::origineY - 100 * G::twipPerDecibel);
    ASSERT_TRUE(lettura);
    EXPECT_NE(lettura->find("Confronto 1: attenuazione"), std::string::npos) << *lettura;
    const std::string copiato = f.form->risultatiTabulati();
    EXPECT_NE(copiato.find("Confronto 1\t1) R = 17 km: NL 48\t"), std::string::npos) << copiato;
    EXPECT_NE(copiato.find("Confronto 1: R\t17\tkm"), std::string::npos) << copiato;
    EXPECT_NE(copiato.find("Confronto 1: FOM\t107.72549020007129\tdB"), std::string::npos) << copiato;
    const QByteArray svg = f.form->graficoComeFile(finestra::Formato::SVG);
    EXPECT_TRUE(svg.contains(qcolore(colore).name().toLatin1())) << "the kept curve's colour";
    EXPECT_TRUE(svg.contains("1) R = 17 km: NL 48"));
    // The PNG: the legend's square in its colour.
    const QImage png = f.form->immagineGrafico();
    bool trovato = false;
    for (int y = 0; y < png.height() && !trovato; ++y)
        for (int x = int(png.width() * 0.55); x < png.width() && !trovato; ++x)
            trovato = png.pixelColor(x, y) == qcolore(colore);
    EXPECT_TRUE(trovato);
}

TEST_F(Confronti, AtMostFourAreKeptAndNoneWithoutASolution)
{
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(f.form->confronta());
    EXPECT_FALSE(f.form->confronta());
    ASSERT_EQ(f.registro->messaggi.size(), 1u);
    EXPECT_NE(f.registro->messaggi[0].find("al più 4"), std::string::npos);
    EXPECT_EQ(f.form->numeroConfronti(), 4u);
    // Each in its own colour; the same inputs say so.
    for (const runtime::Colore colore : runtime::colori::confronti)
        EXPECT_EQ(contaColore(f.form->tela(), colore), 2 * std::size_t(G::campioni) + 1);
    EXPECT_EQ(f.form->legendaConfronti()[3], "4) R = 17 km: stessi dati");
    // Four lines still stand above the ROC chart's frame.
    EXPECT_LT(f.form->superficie()->findChild<QLabel *>(QStringLiteral("legendaConfronti"))->geometry().bottom(),
              f.form->controllo(c::cornicheROC)->geometry().top());

    f.form->togliConfronti();
    f.form->azzera(); // the guard: no solution
    f.registro->messaggi.clear();
    EXPECT_FALSE(f.form->confronta());
    EXPECT_EQ(f.registro->messaggi.size(), 1u);
}

TEST_F(Confronti, RemovedTheChartIsExactlyAsWithoutThem)
{
    const auto senza = f.form->tela().disegni();
    const std::string copiatoSenza = f.form->risultatiTabulati();
    ASSERT_TRUE(f.form->confronta());
    f.scegli(c::propagazione, QStringLiteral("Sfer.cil."));
    f.premi(c::calcolo);
    EXPECT_EQ(f.form->legendaConfronti(), (std::vector<std::string>{"1) R = 17 km: Sferica"}));
    f.scegli(c::propagazione, QStringLiteral("Sferica"));
    f.premi(c::calcolo);
    f.form->togliConfronti();
    EXPECT_TRUE(uguali(f.form->tela().disegni(), senza));
    EXPECT_EQ(f.form->risultatiTabulati(), copiatoSenza);
    EXPECT_FALSE(f.form->superficie()->findChild<QLabel *>(QStringLiteral("legendaConfronti"))->isVisible());
    f.premi(c::calcolo);
    EXPECT_TRUE(uguali(f.form->tela().disegni(), senza));
}

TEST_F(Confronti, TheMenuAndTheKeyboardKeepAndRemove)
{
    {
        // The menu's actions are the window's own: their state is live.
        const auto menu = f.form->menuGrafico();
        QAction *confronta = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Confronta")) {
                EXPECT_EQ(a->shortcut(), QKeySequence(Qt::Key_F6));
                confronta = a;
            } else if (a->text() == QStringLiteral("Togli confronto")) {
                EXPECT_FALSE(a->isEnabled()) << "nothing kept yet";
            }
        ASSERT_NE(confronta, nullptr);
        confronta->trigger();
    }
    EXPECT_EQ(f.form->numeroConfronti(), 1u);
    QTest::keyClick(f.form.get(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(f.form->numeroConfronti(), 0u);
    QTest::keyClick(f.form.get(), Qt::Key_F6);
    EXPECT_EQ(f.form->numeroConfronti(), 1u);
}

// Every shortcut of the window works with the focus in a text box: a box
// would claim the keys it edits with (its desktop's key bindings) before the
// window saw them. Run on X11 too, whose bindings the offscreen platform lacks.
TEST_F(Confronti, EveryWindowShortcutReachesTheWindowFromATextBox)
{
    // A shortcut works in the active window only (X11 has a real one).
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    QLineEdit *casella = f.casella(c::SL);
    casella->setFocus();
    std::vector<QKeySequence> scorciatoie;
    for (const QAction *a : f.form->actions())
        if (a->shortcutContext() == Qt::WindowShortcut && !a->shortcut().isEmpty())
            scorciatoie.push_back(a->shortcut());
    ASSERT_GE(scorciatoie.size(), 6u);
    for (const QKeySequence &s : scorciatoie) {
        const QKeyCombination tasto = s[0];
        QKeyEvent richiesta(QEvent::ShortcutOverride, tasto.key(), tasto.keyboardModifiers());
        QApplication::sendEvent(casella, &richiesta);
        EXPECT_FALSE(richiesta.isAccepted()) << s.toString().toStdString() << " is the box's own";
    }
    QTest::keyClick(casella, Qt::Key_F6);
    EXPECT_EQ(f.form->numeroConfronti(), 1u);
    EXPECT_EQ(f.testo(c::SL), "112");
}

// Each colour is a graphical object on the chart's light ground: at least 3:1.
TEST(ColoriDeiConfronti, ReachThreeToOneOnTheChartsBackground)
{
    for (const runtime::Colore colore : runtime::colori::confronti)
        EXPECT_GE(runtime::contrasto(qcolore(colore), runtime::tavolozzaChiara().color(QPalette::Button)), 3.0)
            << qcolore(colore).name().toStdString();
}

} // namespace
