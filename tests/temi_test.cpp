// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a dark desktop: the form keeps the light face it was designed
// on, and every caption, box, choice and button reaches 4.5 : 1 against what
// lies behind it, every line and dot of the chart 3 : 1 (WCAG 2.1 AA).
#include "contrasto.h"
#include "controlli.h"
#include "form16_di_prova.h"
#include "layout.h"
#include "raster.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace {

namespace c = finestra::controlli;

// A dark theme's palette, as qt6ct's "darker" gives it with Fusion.
QPalette scura()
{
    // The two-colour constructor sets the button and window colours and derives every other role
    // from them. The lines after it then override the text, base and tooltip roles.
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ToolTipText, Qt::white);
    return p;
}

class TemaScuro : public testing::Test {
protected:
    // chiara_ is initialised before the constructor body runs, so it captures the desktop's
    // palette before the dark one replaces it. The destructor puts it back so later tests see a
    // light desktop.
    TemaScuro() { QApplication::setPalette(scura()); }
    ~TemaScuro() override { QApplication::setPalette(chiara_); }
    QPalette chiara_ = QApplication::palette();
};

TEST_F(TemaScuro, EveryTextReachesFourAndAHalfToOne)
{
    // Checks the precondition that the dark palette is actually recognised as dark before any
    // contrast is measured.
    ASSERT_TRUE(runtime::tavolozzaScura(QApplication::palette()));
    Form16DiProva prova;
    ASSERT_TRUE(prova.mostra());
    const QColor faccia = prova.form->palette().color(QPalette::Window);
    for (const runtime::Controllo &riga : finestra::layoutForm16().controlli) {
        QWidget *w = prova.form->controllo(riga.nome, riga.indice);
        const QPalette p = w->palette();
        // Controls that are not labels, buttons, boxes or choices are given the maximum ratio of
        // 21, so they always pass.
        double rapporto = 21;
        if (qobject_cast<QLabel *>(w)) {
            // A label that paints no background of its own is measured against the form's face
            // instead.
            const QColor sfondo = w->autoFillBackground() ? p.color(QPalette::Window) : faccia;
            rapporto = runtime::contrasto(p.color(QPalette::WindowText), sfondo);
        } else if (qobject_cast<QPushButton *>(w)) {
            rapporto = runtime::contrasto(p.color(QPalette::ButtonText), p.color(QPalette::Button));
        } else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) {
            rapporto = runtime::contrasto(p.color(QPalette::Text), p.color(QPalette::Base));
        }
        EXPECT_GE(rapporto, 4.5) << riga.nome << " " << riga.indice << " text "
                                 << p.color(QPalette::WindowText).name().toStdString() << " on "
                                 << p.color(QPalette::Window).name().toStdString() << ", face "
                                 << faccia.name().toStdString();
    }
}

TEST_F(TemaScuro, EveryLineAndDotOfTheChartReachesThreeToOne)
{
    Form16DiProva prova;
    ASSERT_TRUE(prova.mostra());
    // Runs the worked example through, so the chart holds curves and not only its background. The
    // check that R is 17 confirms the calculation ran before the canvas is rasterised.
    prova.esempio();
    prova.premi(c::calcolo);
    ASSERT_EQ(prova.didascalia(c::R), "17");
    const finestra::Form16 &form = *prova.form;
    // What the canvas draws, pixel by pixel, over the form's face.
    const QImage tela = runtime::rasterizza(form.tela(), form.pixelPerTwip(), QSize(700, 360), form.palette()).immagine;
    const QColor sfondo = form.palette().color(QPalette::Window);
    std::set<QRgb> colori;
    // Fully transparent pixels show nothing and are skipped. The set keeps each distinct colour
    // once, so every colour is checked a single time.
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x)
            if (qAlpha(tela.pixel(x, y)) != 0)
                colori.insert(tela.pixel(x, y));
    // Removing the face colour leaves only what the chart draws, and the assertion that follows
    // fails if nothing else was drawn.
    colori.erase(sfondo.rgb());
    ASSERT_FALSE(colori.empty());
    for (const QRgb colore : colori)
        EXPECT_GE(runtime::contrasto(QColor(colore), sfondo), 3.0) << QColor(colore).name().toStdString();
}

// On a light desktop the form's palette is the desktop's own.
TEST(TemaChiaro, TheFormKeepsALightDesktopsPalette)
{
    // This test has no fixture, so it needs the application to start with a light palette.
    ASSERT_FALSE(runtime::tavolozzaScura(QApplication::palette()));
    Form16DiProva prova;
    const QLabel *titolo = prova.form->widget(c::legendaAttenuazione);
    EXPECT_EQ(titolo->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(prova.form->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
}

TEST(Contrasto, KnownRatios)
{
    // 21 : 1 is the largest possible ratio and 1 : 1 the smallest, reached when both colours are
    // the same.
    EXPECT_NEAR(runtime::contrasto(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(runtime::contrasto(Qt::white, Qt::white), 1.0, 1e-9);
    // WebAIM's checker: #767676 on white is 4.54 : 1, red on white 4.00 : 1.
    EXPECT_NEAR(runtime::contrasto(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(runtime::contrasto(Qt::red, Qt::white), 4.00, 0.01);
    // Red on #efefef falls short of 4.5 : 1, so leggibile has to change it. The checks that follow
    // require the result to reach 4.5 : 1 while keeping its green and blue at zero.
    const QColor rosso = runtime::leggibile(Qt::red, QColor(0xef, 0xef, 0xef));
    EXPECT_GE(runtime::contrasto(rosso, QColor(0xef, 0xef, 0xef)), 4.5);
    EXPECT_EQ(rosso.green(), 0);
    EXPECT_EQ(rosso.blue(), 0);
    // A colour that already reaches the threshold comes back unchanged.
    EXPECT_EQ(runtime::leggibile(Qt::blue, Qt::white), QColor(Qt::blue)) << "already readable";
}

} // namespace
