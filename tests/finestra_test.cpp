// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlli.h"
#include "esempio.h"
#include "form16.h"
#include "form16_di_prova.h"
#include "geometria.h"
#include "grafico.h"
#include "immagini.h"
#include "layout.h"
#include "pixel_logici.h"
#include "raster.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>

using finestra::Form16;
namespace roc = finestra::roc;

namespace c = finestra::controlli;

using G = grafico::Geometria;

// A role's kind decides what may be done with it: a box has a text to read
// and write, a label a caption; the one in place of the other does not compile.
template <typename Forma, typename Ruolo>
concept HaTesto = requires(const Forma &f, Ruolo r)
{
    // Only that the call is well-formed for a const form and that role counts; what it returns is
    // not constrained.
    f.testo(r);
};
// The same check as HaTesto, but for a caption read through didascalia.
template <typename Forma, typename Ruolo>
concept HaDidascalia = requires(const Forma &f, Ruolo r)
{
    f.didascalia(r);
};
// These are checked when the file compiles, so an overload of Form16 that let a label's caption be
// read as a text, or the reverse, breaks the build here rather than passing a test at run time.
static_assert(HaTesto<finestra::Form16, finestra::controlli::Casella>);
static_assert(HaTesto<finestra::Form16, finestra::controlli::Scelta>);
static_assert(!HaTesto<finestra::Form16, finestra::controlli::Etichetta>, "R is a label: it has no text");
static_assert(!HaTesto<finestra::Form16, finestra::controlli::Pulsante>);
static_assert(HaDidascalia<finestra::Form16, finestra::controlli::Etichetta>);
static_assert(!HaDidascalia<finestra::Form16, finestra::controlli::Casella>);

namespace {

// Compared exactly against grabbed pixels: bluScuro is what the grid dots and axes are expected to
// show, blu the curve and the frames, rosso the level line and the marker.
const QRgb bluScuro = qRgb(0, 0, 0xC0);
const QRgb blu = qRgb(0, 0, 0xFF);
const QRgb rosso = qRgb(0xFF, 0, 0);

// Each test gets a new shown Form16; SetUp waits until the window is exposed, so grabs and focus
// queries see a painted, active window, and a timeout stops the test there.
class Finestra : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form16>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Looks the control up by name and index and casts it with qobject_cast; a missing control or
    // one of another class records a failure that names it, and nullptr is returned.
    template <typename W = QWidget>
    W *widget(c::Nome nome, int indice = -1) const
    {
        auto *w = qobject_cast<W *>(form->controllo(nome, indice));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    // A linear search of the layout for the exact pair of name and index; -1 is matched literally
    // against the layout's indice, and no match throws std::out_of_range carrying the name.
    const runtime::Controllo &riga(const std::string &nome, int indice = -1) const
    {
        for (const auto &c : finestra::layoutForm16().controlli)
            if (c.nome == nome && c.indice == indice)
                return c;
        throw std::out_of_range(nome);
    }

    // The whole window as it is drawn, every control in view.
    QImage schermo() const
    {
        // The resize comes before the grab, which takes the window at its current size; at 1024 x
        // 720 every control is in view.
        form->resize(1024, 720);
        return inPixelLogici(form->grab());
    }

    // The pixel of a position in twips, at 96 DPI.
    static QPoint pixel(grafico::Punto p)
    {
        // 1/15 is pixels per twip at 96 DPI, since a twip is 1/1440 inch and 1440 / 96 = 15; int()
        // truncates whatever pixelDaTwip returns.
        return {int(runtime::pixelDaTwip(p.x, 1.0 / 15)), int(runtime::pixelDaTwip(p.y, 1.0 / 15))};
    }

    // Owned by the fixture and destroyed after each test, so no state passes between tests.
    std::unique_ptr<Form16> form;
};

// Runs at 96 DPI, and again on a 192 DPI screen (SONAR_DPI_ATTESI=192).
class Disposizione : public Finestra {
protected:
    static int dpi()
    {
        // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, which
        // falls back to 96.
        const int scelti = qEnvironmentVariableIntValue("SONAR_DPI_ATTESI");
        return scelti ? scelti : 96;
    }
    // Multiplies first, then divides, so integer truncation happens once: 49 at 192 DPI is 98, at
    // 144 DPI 7056 / 96 = 73.5 becomes 73.
    static int px(int pixelA96) { return pixelA96 * dpi() / 96; }
};

TEST_F(Disposizione, ControlsLandWhereTheLayoutPutsThem)
{
    // Asserted first: with another DPI every rectangle below would fail for that reason alone.
    ASSERT_EQ(form->logicalDpiX(), dpi());
    struct Atteso {
        c::Nome nome;
        QRect pixelA96;
    };
    for (const Atteso &a :
         {Atteso{c::F1, {80, 384, 49, 19}}, Atteso{c::calcolo, {160, 520, 105, 33}}, Atteso{c::R, {456, 384, 57, 33}},
          Atteso{c::statoDelMare, {928, 640, 65, 21}}, Atteso{c::curveROC, {560, 128, 441, 401}},
          Atteso{c::cornicheROC, {552, 120, 465, 417}}, Atteso{c::noteUnita, {152, 440, 129, 65}}}) {
        // Each of x, y, width and height is scaled on its own, so the expected width is px(w), not
        // px(x + w) - px(x); at ratios that are not whole numbers these can differ by one.
        const QRect &r = a.pixelA96;
        EXPECT_EQ(widget(a.nome)->geometry(), QRect(px(r.x()), px(r.y()), px(r.width()), px(r.height()))) << a.nome;
    }
    EXPECT_EQ(widget(c::cornicePannello, 0)->geometry(), QRect(px(808), px(608), px(209), px(105)));
    // 4680 / 15 is exactly 312, 3192 / 15 is 212.8, and the test expects 213.
    EXPECT_EQ(form->size(), QSize(px(312), px(213))) << "restored client area of 4680 x 3192 twips";
}

TEST_F(Disposizione, AutoSizedLabelsGrowToTheirCaptionsAndNoCaptionIsCutOff)
{
    // Only Label entries are checked; every other control type is skipped.
    for (const auto &c : finestra::layoutForm16().controlli) {
        if (c.tipo != runtime::TipoControllo::Label)
            continue;
        auto *etichetta = widget<QLabel>(c.nome.c_str(), c.indice);
        const QRect r = etichetta->geometry();
        // The layout's twips are divided by 15 with integer division, then scaled: a left of 1200
        // twips is 80, and px(80) is 160 at 192 DPI.
        EXPECT_EQ(r.topLeft(), QPoint(px(c.left / 15), px(c.top / 15))) << c.nome;
        const int larghezzaTesto = etichetta->fontMetrics().horizontalAdvance(etichetta->text());
        // Auto-sized labels must be at least as wide as their caption and one line high;
        // fixed-size labels that wrap must be tall enough for all their wrapped lines at their
        // width; fixed-size labels that do not wrap are not measured.
        if (c.aspetto.dimensionaAlTesto) {
            EXPECT_GE(r.width(), larghezzaTesto) << c.nome;
            EXPECT_GE(r.height(), etichetta->fontMetrics().height()) << c.nome;
        } else if (etichetta->wordWrap() && !etichetta->text().isEmpty()) {
            EXPECT_LE(etichetta->heightForWidth(r.width()), r.height()) << c.nome << " loses lines";
        }
    }
}

TEST_F(Finestra, EveryCaptionIsShownExactlyWithItsBlanks)
{
    // An exact comparison: the trailing dash and every letter are part of the expected title.
    EXPECT_EQ(form->windowTitle(), "SONAR PASSIVO-simulatore di variabilii-");
    for (const auto &c : finestra::layoutForm16().controlli) {
        // Captions of labels and command buttons are compared exactly with the layout's text, so
        // trimming or collapsing blanks fails here.
        if (c.tipo == runtime::TipoControllo::Label || c.tipo == runtime::TipoControllo::CommandButton) {
            EXPECT_EQ(didascaliaDi(*form, c.nome, c.indice), c.testo) << c.nome;
        }
    }
    // Fixed literals besides the loop, so a change to the layout data that alters these captions
    // fails even though the loop would still agree.
    EXPECT_EQ(didascaliaDi(*form, c::didascaliaR), "Soluzione numerico iterativa  R (Km) =");
    EXPECT_EQ(didascaliaDi(*form, c::scalaZero), "0 dB            0");
    EXPECT_EQ(didascaliaDi(*form, c::scala100km), "100  Km");
    EXPECT_EQ(didascaliaDi(*form, c::calcoloNL), "Calcolo ");
    EXPECT_EQ(didascaliaDi(*form, c::didascaliaH), "H  cm.");
    // The worked example one piece a line, its blanks and misspellings kept.
    EXPECT_EQ(didascaliaDi(*form, c::esempioDiCalcolo),
              "Esempio di calcolo:\nF1 = 8000\nF2 = 15000\nSL = 112\nNL = 48\nDI = 24.5\nRC = 1\n"
              "d = 2 ( Priv 50%  PFa10% )\nPer  Propag. =  Sferica\nSi clacola:  R = 17 Km\n"
              "Per Propag. = Sfer./Cil\nSi calcola: R = 26 Km");
    // Read through QLabel::text directly, as a QLabel found with widget<QLabel>.
    EXPECT_EQ(widget<QLabel>(c::noteUnita)->text(),
              "Le variabili di pressione SL e  NL sono  espresse in dB/microPa/Hz*      *si legga radice di Hz");
}

TEST_F(Finestra, StartsEmptyWithTheThreeChoicesAndFocusInF1)
{
    // All nine input boxes start with no text at all, not even a blank.
    for (const c::Nome casella : {c::F1, c::F2, c::SL, c::NL, c::DI, c::RC, c::d, c::D, c::H})
        EXPECT_EQ(testoDi(*form, casella), "") << casella;
    // The results are labels, so their captions are read, and they start empty.
    for (const c::Nome risultato : {c::R, c::stimaSL, c::stimaNL, c::stimaDI})
        EXPECT_EQ(didascaliaDi(*form, risultato), "") << risultato;
    EXPECT_EQ(testoDi(*form, c::propagazione), "Propagazione");
    EXPECT_EQ(testoDi(*form, c::statoDelMare), "SS=0");
    EXPECT_EQ(testoDi(*form, c::velocita), "10 nodi");
    // Every item of the sea-state box, in order: an added, missing or reordered state fails.
    auto *combo2 = widget<QComboBox>(c::statoDelMare);
    QStringList voci;
    for (int i = 0; i < combo2->count(); ++i)
        voci << combo2->itemText(i);
    EXPECT_EQ(voci, (QStringList{"SS=0", "SS=1/2", "SS=1", "SS=2", "SS=4", "SS=6"}));
    EXPECT_EQ(widget<QComboBox>(c::propagazione)->count(), 3); // the two laws of the program, and the practical law
    EXPECT_EQ(widget<QComboBox>(c::velocita)->count(), 4);
    // Needs the window to be active, which SetUp's wait for exposure provides.
    EXPECT_EQ(QApplication::focusWidget(), widget(c::F1));
}

TEST_F(Finestra, TabGoesThroughTheControlsInTheirOrderAndBackToF1)
{
    // The widget expected to hold the focus after each Tab pressed from F1; F1 as the last entry
    // shows the cycle wraps round.
    const c::Nome ciclo[] = {
        c::F2,          c::SL,           c::NL,        c::DI,       c::d, c::calcolo,   c::propagazione,
        c::sottomarino, c::statoDelMare, c::calcoloNL, c::H,        c::D, c::calcoloDI, c::curveROC,
        c::reset,       c::RC,           c::calcoloSL, c::velocita, c::F1};
    ASSERT_EQ(QApplication::focusWidget(), widget(c::F1));
    for (const c::Nome atteso : ciclo) {
        // Each key goes to whatever holds the focus now, so every press starts where the last one
        // left it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *fuoco = QApplication::focusWidget();
        ASSERT_NE(fuoco, nullptr);
        // An editable combo box keeps the focus in its edit field.
        if (qobject_cast<QComboBox *>(fuoco->parentWidget()))
            fuoco = fuoco->parentWidget();
        // The focused widget's objectName must equal the control's layout name.
        ASSERT_EQ(fuoco->objectName().toStdString(), atteso);
    }
}

TEST_F(Finestra, FontsAreTheDesignSizes)
{
    const QFont normale = widget(c::F1)->font();
    // EXPECT_DOUBLE_EQ allows four units in the last place, so 7.8 must come through almost
    // unrounded.
    EXPECT_DOUBLE_EQ(normale.pointSizeF(), 7.8);
    EXPECT_EQ(normale.weight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(widget(c::R)->font().pointSizeF(), 13.2);
    EXPECT_EQ(widget(c::R)->font().weight(), QFont::Bold);
    EXPECT_EQ(widget(c::esempioDiCalcolo)->font().weight(), QFont::Normal);
    EXPECT_EQ(widget(c::distanza)->font().weight(), QFont::Normal);
}

TEST_F(Finestra, FirstPaintDrawsTheBackgroundOnce)
{
    // QtTest's QTRY macros would return silently here: gtest needs the result.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->tela().disegni().size() == std::size_t{G::disegniDelloSfondo}; }));
    form->repaint();
    form->hide();
    form->show();
    form->repaint();
    // Repainting, hiding and showing must replay the kept list of drawings, never append to it.
    EXPECT_EQ(form->tela().disegni().size(), std::size_t{G::disegniDelloSfondo})
        << "a repaint shows the kept drawing, adds nothing";
}

TEST_F(Finestra, ChartShowsGridCurveLineAndMarkerAtTheirPixels)
{
    // Waits for the window's own first drawing before cancella empties the canvas and the test
    // redraws background, curves and marker for the example.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->tela().disegni().empty(); }));
    const auto dati = esempio(20);
    const auto s = sonar::risolvidistanza(dati);
    const auto curva = grafico::campioni(dati, s);
    form->tela().cancella();
    grafico::disegnasfondo(form->tela());
    grafico::disegnacurve(form->tela(), dati, s);
    grafico::disegnamarcatore(form->tela(), s);
    const QImage schermo = this->schermo();

    // The dot one pixel to the right must differ, so grid dots are one pixel wide.
    EXPECT_EQ(schermo.pixel(55, 35), bluScuro) << "the grid dot at (822, 528) twips";
    EXPECT_NE(schermo.pixel(56, 35), bluScuro);
    // Sample 600 of the curve is drawn blue at its range and level.
    EXPECT_EQ(schermo.pixel(pixel(grafico::mappapunto(curva[600].r, curva[600].TL))), blu);
    // The level line is at s.FOM for every range; sample 300 is one point on it.
    EXPECT_EQ(schermo.pixel(pixel(grafico::mappapunto(curva[300].r, s.FOM))), rosso);
    // Where the curve crosses the line both points of a sample share a pixel:
    // the red one, drawn second, covers the blue one.
    const QPoint incrocio = pixel(grafico::mappapunto(curva[179].r, curva[179].TL));
    // Asserted so the colour check below only runs where sample 179 really puts both points on one
    // pixel.
    ASSERT_EQ(incrocio, pixel(grafico::mappapunto(curva[179].r, s.FOM)));
    EXPECT_EQ(schermo.pixel(incrocio), rosso);

    // The marker's rim, 100 twips (about 7 pixels) above its centre: one
    // red pixel at a ratio of 1 (above it the rim is antialiased, and its
    // roundness is the raster's test).
    const QPoint centro = pixel(grafico::mappapunto(s.rtrovato, s.tltrovato));
    // Only at a ratio of 1 is the rim one whole pixel here; at other ratios it is antialiased.
    if (form->devicePixelRatioF() == 1) {
        int rossiSulBordo = 0;
        // 100 twips is 6.67 pixels, so the rim lies in the rows 6 to 8 above the centre, and
        // exactly one of those three must be red.
        for (int dy = -8; dy <= -6; ++dy)
            rossiSulBordo += schermo.pixel(centro + QPoint(0, dy)) == rosso;
        EXPECT_EQ(rossiSulBordo, 1);
    }
    // Three pixels above the centre is inside the outline.
    EXPECT_NE(schermo.pixel(centro + QPoint(0, -3)), rosso) << "an outline, not a disc";
}

// Every pixel of the drawing as the window shows it, against the same
// drawing made afresh: in logical pixels at a ratio of 1, at the device's
// resolution above it (that raster's own tests hold it to the mapping).
// Where no control lies over the canvas, the two agree pixel for pixel.
void drawingMatchesTheCanvas(Form16 &form, const char *quando)
{
    // The same size schermo() uses, so the surface has the same size as in the other checks.
    form.resize(1024, 720);
    QWidget *superficie = form.superficie();
    // Device pixels per logical pixel; the grab below is in device pixels.
    const qreal rapporto = superficie->devicePixelRatioF();
    const QImage schermo = superficie->grab().toImage();
    // Draws the canvas afresh at the window's pixels per twip and surface size; origine is in
    // logical pixels and is multiplied by the ratio to index the grab.
    const auto atteso =
        runtime::rasterizza(form.tela(), form.pixelPerTwip(), superficie->size(), form.palette(), {}, rapporto);
    ASSERT_FALSE(atteso.immagine.isNull()) << quando;
    int confrontati = 0, diversi = 0;
    std::string primi;
    for (int y = 0; y < atteso.immagine.height(); ++y) {
        for (int x = 0; x < atteso.immagine.width(); ++x) {
            const QRgb colore = atteso.immagine.pixel(x, y);
            const QPoint p = (atteso.origine * rapporto) + QPoint(x, y);
            // Transparent pixels of the fresh drawing are not compared, nor pixels under a child
            // control; childAt takes logical coordinates, hence the division back by the ratio.
            if (qAlpha(colore) == 0 || superficie->childAt((QPointF(p) / rapporto).toPoint()))
                continue;
            // A pixel the drawing covers only in part shows the face through.
            if (qAlpha(colore) != 255)
                continue;
            // Over 4000 compared pixels are required, so a drawing almost wholly hidden or
            // transparent cannot pass with nothing checked.
            ++confrontati;
            // Every difference is counted, but only the first five positions are kept for the
            // message.
            if (schermo.pixel(p) != colore && ++diversi <= 5)
                primi += " (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
        }
    }
    EXPECT_GT(confrontati, 4000) << quando;
    EXPECT_EQ(diversi, 0) << quando << ": first at" << primi;
}

TEST_F(Finestra, DrawingIsPixelIdenticalInLogicalPixelsFromStartThroughSolutionsAndReset)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->tela().disegni().empty(); }));
    drawingMatchesTheCanvas(*form, "at the first paint");
    // Fills in the example with the given propagation, replaces SL, and solves.
    const auto esempio = [this](const char *propagazione, const char *SL) {
        scriviEsempio(*form, propagazione);
        form->scrivi(c::SL, SL);
        form->calcolaDistanza();
    };
    esempio("Sferica", "112");
    // Asserted so the drawing checks only go on when the solver gives the example's 17 km.
    ASSERT_EQ(didascaliaDi(*form, c::R), "17");
    drawingMatchesTheCanvas(*form, "after one solution");
    // Three more solutions before one check, so drawings added by successive solutions are
    // compared together.
    esempio("Sfer.cil.", "112");
    esempio("Sferica", "150");
    esempio("Sfer.cil.", "130");
    drawingMatchesTheCanvas(*form, "after several solutions");
    form->azzera();
    drawingMatchesTheCanvas(*form, "after Reset");
}

TEST_F(Finestra, TransparentLabelsShowTheGridAndOpaqueOnesHideIt)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->tela().disegni().empty(); }));
    const QImage schermo = this->schermo();
    // (33, 36) lies on the level axis under a transparent label, so the dark blue must show
    // through.
    EXPECT_EQ(schermo.pixel(33, 36), bluScuro) << "the level axis through the transparent '200 dB'";
    // A grid dot under the opaque legend is hidden; the one at (463, 69), below it, is visible.
    EXPECT_NE(schermo.pixel(463, 41), bluScuro) << "a grid dot under the opaque red legend";
    EXPECT_EQ(schermo.pixel(463, 69), bluScuro) << "the next dot, below the legend";
}

TEST_F(Finestra, FramesAreBlueOutlinesThreePixelsWide)
{
    const QImage schermo = this->schermo();
    const QRect r = widget(c::cornicePrincipale)->geometry();
    // The midpoint of the frame's left edge.
    const QPoint lato(r.left(), r.center().y());
    EXPECT_EQ(schermo.pixel(lato), blu);
    // Three pixels wide: offsets 0 to 2 are blue, offset 3 inside and the pixel outside are not.
    EXPECT_EQ(schermo.pixel(lato + QPoint(2, 0)), blu);
    EXPECT_NE(schermo.pixel(lato + QPoint(3, 0)), blu);
    EXPECT_NE(schermo.pixel(lato - QPoint(1, 0)), blu);
}

// The standard normal deviate of a probability, by bisection on erfc:
// independent of the library the chart is drawn with.
double deviata(double p)
{
    // Bounds of plus and minus 10 hold any probability a double can tell from 0 or 1; 200 halvings
    // shrink the width of 20 below a double's resolution.
    double basso = -10, alto = 10;
    for (int i = 0; i < 200; ++i) {
        const double mezzo = (basso + alto) / 2;
        (0.5 * std::erfc(-mezzo / std::sqrt(2.0)) < p ? basso : alto) = mezzo;
    }
    // The midpoint of the last bracket.
    return (basso + alto) / 2;
}

TEST(Roc, ScalesAreNormalDeviates)
{
    // roc::deviata takes a percentage: 50 gives 0 and 97.5 gives 1.96.
    EXPECT_NEAR(roc::deviata(50), 0, 1e-12);
    EXPECT_NEAR(roc::deviata(97.5), 1.959963984540054, 1e-9);
    // 84.1344746% is the distribution at 1, so one deviate is 37.4 units across and 35.1 up; y
    // falls as the percentage rises.
    EXPECT_NEAR(roc::x(84.134474606854293) - roc::x(50), 37.4, 1e-6);
    EXPECT_NEAR(roc::y(50) - roc::y(84.134474606854293), 35.1, 1e-6);
    const auto c = roc::cornice();
    // The frame spans 0.0001% to 99.999% across and reaches 99.9999% at the top.
    EXPECT_NEAR(c.sinistra, roc::x(0.0001), 1e-9);
    EXPECT_NEAR(c.destra, roc::x(99.999), 1e-9);
    EXPECT_NEAR(c.alto, roc::y(99.9999), 1e-9);
    // Its right edge plus 20 must stay within 437.
    EXPECT_LE(c.destra + 20, 437) << "the frame and its last tick fit the box's inner width";
}

TEST_F(Finestra, RocLinesPassWhereTheDeviateOfDetectionExceedsThatOfFalseAlarmBySqrtD)
{
    QWidget *riquadro = widget(c::curveROC);
    const QImage immagine = inPixelLogici(riquadro->grab());
    const QPoint interno = riquadro->contentsRect().topLeft();
    const auto c = roc::cornice();
    // 1e-6 is the frame's left edge, roc::x(0.0001), as a probability.
    const double zMin = deviata(1e-6);
    ASSERT_EQ(roc::linee().size(), 7u);
    for (const auto &linea : roc::linee()) {
        // Each line keeps the deviate of detection equal to that of false alarm plus sqrt(d).
        const double scarto = std::sqrt(double(linea.d));
        // Two points a third and two thirds along the part of the line in the frame.
        const double zDa = std::max(zMin, zMin - scarto), zA = std::min(deviata(0.99999), deviata(0.999999) - scarto);
        for (const double t : {1.0 / 3, 2.0 / 3}) {
            const double zFa = zDa + t * (zA - zDa);
            const double pRiv = 0.5 * std::erfc(-(zFa + scarto) / std::sqrt(2.0));
            // x and y come from this file's own deviata and the scales 37.4 and 35.1, counted from
            // the frame's left and bottom edges.
            const double x = c.sinistra + 37.4 * (zFa - zMin);
            const double y = c.basso - 35.1 * (deviata(pRiv) - zMin);
            // The darkest of the 3 x 3 pixels round the point must be dark, which allows for the
            // truncation to whole pixels.
            int piuScuro = 255;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    piuScuro = std::min(piuScuro, qGray(immagine.pixel(interno + QPoint(int(x) + dx, int(y) + dy))));
            EXPECT_LT(piuScuro, 160) << "d = " << linea.d << " at P.fa " << zFa;
        }
    }
}

TEST(Roc, TicksStandAtTheirDeviatesUnderAnItalianLocale)
{
    // Qt takes the locale from the environment; an Italian one reads "0.5"
    // with a decimal comma, so the tick texts must not go through it.
    const std::string prima = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "it_IT.UTF-8"))
        GTEST_SKIP() << "no Italian locale installed";
    Form16 form;
    QWidget *riquadro = form.controllo(c::curveROC);
    const QImage immagine = inPixelLogici(riquadro->grab());
    // Restored right after the grab, before any expectation can fail.
    std::setlocale(LC_NUMERIC, prima.c_str());

    // The grid row of P.riv 0.5 %, right of every line that crosses it.
    const QPoint interno = riquadro->contentsRect().topLeft();
    // The row of 0.5% and a column halfway between 95% and 98%.
    const int y = int(std::round(roc::y(0.5)));
    const int x = int(std::round((roc::x(95) + roc::x(98)) / 2));
    const int grigio = qGray(immagine.pixel(interno + QPoint(x, y)));
    // A grey between 150 and 230: a grid line, neither the white ground nor a dark line.
    EXPECT_GT(grigio, 150);
    EXPECT_LT(grigio, 230) << "no grid line at P.riv 0.5 %";
}

TEST_F(Finestra, PicturesShowAFocusMarkWhileTheyHaveTheFocus)
{
    for (const c::Nome nome : {c::sottomarino, c::curveROC}) {
        QWidget *riquadro = widget(nome);
        // F1 takes the focus first, so the first image is of the picture without it.
        form->controllo(c::F1)->setFocus();
        const QImage senza = inPixelLogici(riquadro->grab());
        riquadro->setFocus();
        ASSERT_TRUE(riquadro->hasFocus());
        const QImage con = inPixelLogici(riquadro->grab());
        // Along the inner edge of the border, and nowhere in the middle.
        const QRect interno = riquadro->contentsRect().adjusted(1, 1, -2, -2);
        int cambiati = 0;
        for (int x = interno.left(); x <= interno.right(); ++x)
            cambiati += senza.pixel(x, interno.top()) != con.pixel(x, interno.top());
        // Over a quarter of that row must change, while the centre stays the same.
        EXPECT_GT(cambiati, interno.width() / 4) << nome;
        EXPECT_EQ(senza.pixel(interno.center()), con.pixel(interno.center())) << nome;
    }
}

TEST_F(Finestra, SubmarineIsABlueSketchOnLightCyan)
{
    QWidget *riquadro = widget(c::sottomarino);
    const QImage immagine = inPixelLogici(riquadro->grab());
    const QPoint interno = riquadro->contentsRect().topLeft();
    // A corner pixel inside the border must be exactly light cyan, 0x80FFFF.
    EXPECT_EQ(immagine.pixel(interno + QPoint(2, 2)), qRgb(0x80, 0xFF, 0xFF));
    int blu = 0;
    for (int y = interno.y(); y < riquadro->contentsRect().bottom(); ++y)
        for (int x = interno.x(); x < riquadro->contentsRect().right(); ++x)
            blu += qBlue(immagine.pixel(x, y)) > 200 && qGreen(immagine.pixel(x, y)) < 120;
    EXPECT_GT(blu, 200) << "the outline";
}

// The icon's rounded blue frame is whole on all four sides, in every PNG
// size and in the SVG: nothing of the sketch's ground covers it.
TEST(Icona, FrameIsWholeOnEverySideInEverySizeAndInTheSvg)
{
    const auto cornice = [](const QImage &icona, const std::string &quale) {
        // The midpoints of all four edges, each required to be strong, opaque blue.
        const int lato = icona.width(), m = lato / 2;
        for (const QPoint p : {QPoint(0, m), QPoint(lato - 1, m), QPoint(m, 0), QPoint(m, lato - 1)}) {
            const QRgb c = icona.pixel(p);
            EXPECT_TRUE(qBlue(c) > 192 && qRed(c) < 64 && qGreen(c) < 64 && qAlpha(c) > 192)
                << quale << " at (" << p.x() << ", " << p.y() << "): #" << std::hex << c;
        }
    };
    for (const int lato : {16, 24, 32, 48, 64, 128, 256})
        cornice(finestra::sottomarino::icona(lato), std::to_string(lato) + " px");

    // The SVG is drawn at 256 into a buffer, then rendered back into a transparent ARGB image and
    // checked the same way.
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generatore;
    generatore.setOutputDevice(&svg);
    generatore.setSize(QSize(256, 256));
    generatore.setViewBox(QRect(0, 0, 256, 256));
    QPainter p(&generatore);
    finestra::sottomarino::disegnaIcona(p, 256);
    p.end();
    QImage resa(256, 256, QImage::Format_ARGB32);
    resa.fill(Qt::transparent);
    QPainter pittore(&resa);
    QSvgRenderer(svg.data()).render(&pittore);
    pittore.end();
    cornice(resa, "SVG");
}

TEST_F(Finestra, Label25LiesOverLabel10)
{
    // Qt keeps children in stacking order, later ones drawn above earlier ones, so a greater index
    // means lying on top.
    const auto figli = form->superficie()->children();
    EXPECT_GT(figli.indexOf(widget(c::stimaNL)), figli.indexOf(widget(c::didascaliaStimaNL)));
    // Windowed controls lie over labels and shapes.
    EXPECT_GT(figli.indexOf(widget(c::F1)), figli.indexOf(widget(c::cornicePrincipale)));
}

} // namespace
