// SPDX-License-Identifier: GPL-3.0-or-later
#include "avvio.h"
#include "forma.h"
#include "pixel_logici.h"
#include "raster.h"
#include "tasti.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "menu_di_casella.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <memory>
#include <optional>

using runtime::DescrizioneForma;
using runtime::Forma;
using runtime::TipoControllo;
namespace colori = runtime::colori;

namespace {

// The key codes a box's key filter sees.
struct Tasto {
    // Names the case in the test's output, through the name generator of the instantiation below.
    const char *nome;
    int tasto;
    Qt::KeyboardModifiers modificatori;
    // The text Qt attaches to the key event, which may be empty.
    const char16_t *testo;
    // The code expected from codiceDelTasto, or nullopt for a key that types nothing.
    std::optional<std::uint16_t> codice;
};

void PrintTo(const Tasto &t, std::ostream *os) { *os << t.nome; }

class CodiceDelTasto : public testing::TestWithParam<Tasto> {};

TEST_P(CodiceDelTasto, GivesTheCharacterCodeOrNoneForKeysThatTypeNothing)
{
    const Tasto &t = GetParam();
    // Text alone does not decide the code. CtrlBackspace and CtrlVWithoutText carry no text yet
    // give 127 and 22, and CtrlA carries "a" yet gives 1. Delete and Tab do carry text and give no
    // code.
    const QKeyEvent evento(QEvent::KeyPress, t.tasto, t.modificatori, QString::fromUtf16(t.testo));
    EXPECT_EQ(runtime::codiceDelTasto(evento), t.codice);
}

INSTANTIATE_TEST_SUITE_P(Tasti, CodiceDelTasto,
                         testing::Values(Tasto{"Digit", Qt::Key_5, Qt::NoModifier, u"5", 53},
                                         Tasto{"Letter", Qt::Key_A, Qt::NoModifier, u"a", 97},
                                         Tasto{"Capital", Qt::Key_A, Qt::ShiftModifier, u"A", 65},
                                         Tasto{"Accented", Qt::Key_Egrave, Qt::NoModifier, u"\u00e8", 0xE8},
                                         Tasto{"Blank", Qt::Key_Space, Qt::NoModifier, u" ", 32},
                                         Tasto{"Backspace", Qt::Key_Backspace, Qt::NoModifier, u"\b", 8},
                                         Tasto{"CtrlBackspace", Qt::Key_Backspace, Qt::ControlModifier, u"", 127},
                                         Tasto{"Return", Qt::Key_Return, Qt::NoModifier, u"\r", 13},
                                         Tasto{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, u"\r", 13},
                                         Tasto{"Escape", Qt::Key_Escape, Qt::NoModifier, u"\x1b", 27},
                                         Tasto{"CtrlV", Qt::Key_V, Qt::ControlModifier, u"\x16", 22},
                                         Tasto{"CtrlVWithoutText", Qt::Key_V, Qt::ControlModifier, u"", 22},
                                         Tasto{"CtrlA", Qt::Key_A, Qt::ControlModifier, u"a", 1},
                                         Tasto{"CtrlLeft", Qt::Key_Left, Qt::ControlModifier, u"", std::nullopt},
                                         Tasto{"Left", Qt::Key_Left, Qt::NoModifier, u"", std::nullopt},
                                         Tasto{"Delete", Qt::Key_Delete, Qt::NoModifier, u"\x7f", std::nullopt},
                                         Tasto{"Home", Qt::Key_Home, Qt::NoModifier, u"", std::nullopt},
                                         Tasto{"Tab", Qt::Key_Tab, Qt::NoModifier, u"\t", std::nullopt},
                                         Tasto{"F1", Qt::Key_F1, Qt::NoModifier, u"", std::nullopt}),
                         [](const auto &info) { return std::string(info.param.nome); });

// A 4680 × 3192 twip form with two members of the Cornice array (indices 0 and 1), two labels, two
// text boxes, a combo and a button. Each entry gives its array index (-1 outside an array), then
// left, top, width and height in twips. Next comes the caption, a list, options, the tab index (-1
// for the shapes, 0 to 5 otherwise) and the accessibility details.
DescrizioneForma prova()
{
    DescrizioneForma f;
    f.nome = "FormProva";
    f.titolo = "Prova";
    f.larghezza = 4680;
    f.altezza = 3192;
    f.controlli = {
        {TipoControllo::Shape, "Cornice", 0, 60, 60, 1500, 1500, "", {}, {}, -1, {}},
        {TipoControllo::Shape, "Cornice", 1, 1800, 60, 1500, 1500, "", {}, {}, -1, {}},
        {TipoControllo::Label, "Etichetta1", -1, 150, 150, 120, 195, "x", {}, {.dimensionaAlTesto = true}, 4, {}},
        {TipoControllo::Label,
         "Etichetta2",
         -1,
         150,
         600,
         900,
         600,
         "uno  due   tre",
         {},
         {.trasparente = true},
         5,
         {}},
        {TipoControllo::TextBox, "Casella1", -1, 1200, 150, 735, 285, "", {}, {}, 1, {.nome = "Casella"}},
        {TipoControllo::TextBox, "Casella2", -1, 1200, 600, 735, 285, "iniziale", {}, {}, 0, {}},
        {TipoControllo::ComboBox, "Scelta1", -1, 2000, 150, 1695, 315, "Scegli", {"Uno", "Due"}, {}, 2, {}},
        {TipoControllo::CommandButton, "Pulsante1", -1, 2000, 600, 975, 315, "Via", {}, {}, 3, {}},
    };
    return f;
}

class FormaProva : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test builds a fresh form from the same description, so handlers, focus and drawings
        // do not carry over between tests.
        forma = std::make_unique<Forma>(descrizione);
        forma->show();
        // Focus, keys and grabs need a window on screen, so a window that is never exposed ends
        // the test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forma.get()));
    }

    template <typename W>
    W *widget(const char *nome, int indice = -1)
    {
        // A name and an index pick the control; -1 means a control outside any array. If the
        // widget is of another type, qobject_cast gives null, and EXPECT_NE reports the name while
        // the null is still returned.
        auto *w = qobject_cast<W *>(forma->controllo(nome, indice));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    // The grab is turned into logical pixels, so the coordinates stay the same at any device pixel
    // ratio.
    QRgb pixel(int x, int y) { return inPixelLogici(forma->grab()).pixel(x, y); }

    const DescrizioneForma descrizione = prova();
    std::unique_ptr<Forma> forma;
};

TEST_F(FormaProva, ControlsAreFoundByNameAndPlacedInTwips)
{
    // At 96 DPI a pixel is 15 twips. Casella1 at (1200, 150), sized 735 × 285, comes to (80, 10)
    // and 49 × 19, with 285 / 15 = 19. Cornice 1 at (1800, 60), sized 1500, comes to (120, 4) and
    // 100.
    ASSERT_EQ(forma->pixelPerTwip(), 1.0 / 15) << "the suite runs at 96 DPI";
    EXPECT_EQ(forma->objectName(), "FormProva");
    EXPECT_EQ(forma->windowTitle(), "Prova");
    EXPECT_EQ(widget<QLineEdit>("Casella1")->geometry(), QRect(80, 10, 49, 19));
    EXPECT_EQ(forma->controllo("Cornice", 1)->objectName(), "Cornice");
    EXPECT_EQ(forma->controllo("Cornice", 1)->property("indice").toInt(), 1);
    EXPECT_EQ(forma->controllo("Cornice", 1)->geometry(), QRect(120, 4, 100, 100));
    // A name shared by array members finds nothing when no index is given.
    EXPECT_EQ(forma->controllo("Cornice"), nullptr) << "an array member needs its index";
    EXPECT_EQ(forma->controllo("Nessuno"), nullptr);
    EXPECT_EQ(widget<QLineEdit>("Casella1")->accessibleName(), "Casella");
    // 4680 / 15 = 312, and 3192 / 15 = 212.8, which gives 213.
    EXPECT_EQ(forma->size(), QSize(312, 213)) << "restored client area of 4680 x 3192 twips";
}

TEST_F(FormaProva, TextsAndCaptionsAreTheTablesAndCaptionsGrowAsWritten)
{
    EXPECT_EQ(widget<QLineEdit>("Casella2")->text(), "iniziale");
    EXPECT_EQ(widget<QPushButton>("Pulsante1")->text(), "Via");
    EXPECT_EQ(widget<QLabel>("Etichetta2")->text(), "uno  due   tre") << "runs of blanks are kept";

    // An auto-sized label grows to its caption and keeps its top-left corner.
    const QRect prima = widget<QLabel>("Etichetta1")->geometry();
    // Writing a caption through the form lets the label marked dimensionaAlTesto grow to fit the
    // new text.
    forma->scriviDidascalia(widget<QLabel>("Etichetta1"), "un testo molto più lungo");
    const QRect dopo = widget<QLabel>("Etichetta1")->geometry();
    EXPECT_EQ(dopo.topLeft(), prima.topLeft());
    EXPECT_GE(dopo.width(), widget<QLabel>("Etichetta1")->fontMetrics().horizontalAdvance("un testo molto più lungo"));
}

TEST_F(FormaProva, ComboKeepsItsListAndTheTextAsTyped)
{
    auto *combo = widget<QComboBox>("Scelta1");
    EXPECT_EQ(combo->currentText(), "Scegli");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Uno");
    EXPECT_EQ(combo->itemText(1), "Due");

    combo->setFocus();
    combo->lineEdit()->selectAll();
    // The typed "uno" differs only in case from the item "Uno". The checks below show that Return
    // neither completes it nor selects the item nor adds it to the list.
    QTest::keyClicks(combo->lineEdit(), "uno");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), "uno") << "not completed to, nor replaced by, the item 'Uno'";
    EXPECT_EQ(combo->count(), 2) << "typed text is never added to the list";
}

TEST_F(FormaProva, TabFollowsTheTabIndexesAndStartsAtTheFirst)
{
    // Focus starts at tab index 0, Casella2, not at Casella1, which is listed first.
    EXPECT_EQ(QApplication::focusWidget(), forma->controllo("Casella2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), forma->controllo("Casella1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *fuoco = QApplication::focusWidget();
    // The combo is editable, so focus may land on the combo or on its line edit child; either is
    // accepted.
    EXPECT_TRUE(fuoco == forma->controllo("Scelta1") || fuoco->parentWidget() == forma->controllo("Scelta1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), forma->controllo("Pulsante1"));
}

TEST(TraduzioneQt, TextBoxMenuAndMessageButtonsAreItalianWhateverTheLocale)
{
    // This precondition makes sure the entries checked next are Qt's untranslated texts, joined by
    // '|'.
    ASSERT_NE(QLocale().language(), QLocale::Italian) << "the suite runs in the C or an English locale";
    ASSERT_EQ(vociDelMenu(), "&Undo|&Redo|Cu&t|&Copy|&Paste|Delete|Select All");
    // The returned handle is kept in a local, so the translation stays in force for the checks
    // that follow in this test.
    const auto traduzione = runtime::traduzioneQt(QStringLiteral("it"));
    ASSERT_NE(traduzione, nullptr) << "qtbase_it.qm missing: Debian's qt6-translations-l10n";
    EXPECT_EQ(vociDelMenu(), "Ann&ulla|&Rifai|&Taglia|&Copia|&Incolla|Elimina|Seleziona tutto");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Annulla");
}

TEST(TraduzioneQt, UnknownLanguageLeavesQtsOwnTexts)
{
    // An unknown language yields null, and the menu keeps its English entries.
    EXPECT_EQ(runtime::traduzioneQt(QStringLiteral("xx")), nullptr);
    EXPECT_EQ(vociDelMenu(), "&Undo|&Redo|Cu&t|&Copy|&Paste|Delete|Select All");
}

TEST_F(FormaProva, ClickReachesItsHandler)
{
    int click = 0;
    // The handler is attached by the control's name, and a real mouse click must reach it exactly
    // once.
    forma->alClick("Pulsante1", [&] { ++click; });
    QTest::mouseClick(widget<QPushButton>("Pulsante1"), Qt::LeftButton);
    EXPECT_EQ(click, 1);
}

TEST_F(FormaProva, KeyFilterDiscardsOrReplacesTheCharacterBeforeTheBoxGetsIt)
{
    std::vector<int> visti;
    // The handler sees each typed character before the box does. It returns nullopt to drop the
    // character or returns a character to insert in its place.
    forma->alTasto("Casella1", [&](char16_t carattere) -> std::optional<char16_t> {
        visti.push_back(carattere);
        if (carattere == u'x')
            return std::nullopt;
        if (carattere == u'y')
            return u'Y';
        return carattere;
    });
    auto *casella = widget<QLineEdit>("Casella1");
    casella->setFocus();
    QTest::keyClicks(casella, "1x2y");
    // "x" is dropped and "y" becomes "Y". Then Left moves the cursor before the Y, and Backspace
    // removes the "2", leaving "1Y".
    EXPECT_EQ(casella->text(), "12Y");
    QTest::keyClick(casella, Qt::Key_Left);
    QTest::keyClick(casella, Qt::Key_Backspace);
    EXPECT_EQ(casella->text(), "1Y");
    EXPECT_EQ(visti, (std::vector<int>{'1', 'x', '2', 'y', 8})) << "the arrow types nothing";
    // Text arriving through an input method would not pass through the key handler.
    EXPECT_FALSE(casella->testAttribute(Qt::WA_InputMethodEnabled)) << "input methods would bypass the handler";
}

TEST_F(FormaProva, PaintIsRaisedOnceAndTheDrawingIsKeptAcrossRepaints)
{
    int paint = 0;
    // A separate form lets the paint handler be attached before the first show, which the
    // fixture's form has already had.
    Forma nuova(descrizione);
    nuova.alPaint([&] {
        ++paint;
        // (750, 1800) twips lands on logical pixel (50, 120).
        nuova.tela().punto(750, 1800, colori::rosso);
    });
    nuova.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nuova));
    // Waits, processing events, until the handler has run once.
    ASSERT_TRUE(QTest::qWaitFor([&paint] { return paint == 1; }));
    EXPECT_EQ(inPixelLogici(nuova.grab()).pixel(50, 120), qRgb(255, 0, 0));
    nuova.hide();
    nuova.show();
    // Hiding, showing and repainting do not call the handler again, because the drawing is kept on
    // the canvas.
    nuova.repaint();
    EXPECT_EQ(paint, 1);
    EXPECT_EQ(inPixelLogici(nuova.grab()).pixel(50, 120), qRgb(255, 0, 0)) << "kept, not wiped by the repaint";
    // Once the canvas is cleared, the kept drawing is gone.
    nuova.tela().cancella();
    EXPECT_NE(inPixelLogici(nuova.grab()).pixel(50, 120), qRgb(255, 0, 0));
}

TEST_F(FormaProva, CanvasDrawsPointsLinesAndCirclesInOrderAtTheirPixels)
{
    auto &tela = forma->tela();
    // (750, 2250) twips is pixel (50, 150). The red point drawn second covers the blue one.
    tela.punto(750, 2250, colori::blu);
    tela.punto(750, 2250, colori::rosso); // the later point covers the earlier
    // With no colour given, the expected value below shows which colour the point takes.
    tela.punto(900, 2250);                // the drawing colour
    // From x 100 to 200 on row 160, in pixels.
    tela.linea(1500, 2400, 3000, 2400, colori::blu);
    // Centred on pixel (250, 150) with a radius of 300 / 15 = 20 pixels, so its rim passes through
    // (270, 150).
    tela.cerchio(3750, 2250, 300, colori::rosso);
    EXPECT_EQ(pixel(50, 150), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(60, 150), qRgb(0, 0, 0xC0));
    EXPECT_EQ(pixel(100, 160), qRgb(0, 0, 255));
    EXPECT_EQ(pixel(200, 160), qRgb(0, 0, 255));
    // Above a ratio of 1 the rim is antialiased (its roundness is the
    // raster's test): red still dominates under the logical pixel's centre.
    if (forma->devicePixelRatioF() == 1)
        EXPECT_EQ(pixel(270, 150), qRgb(255, 0, 0)) << "the circle's rim, 20 pixels right of its centre";
    else
        EXPECT_TRUE(qRed(pixel(270, 150)) > 200 && qGreen(pixel(270, 150)) < 80 && qBlue(pixel(270, 150)) < 80)
            << "the circle's rim, 20 pixels right of its centre";
    // The centre (250, 150) stays unpainted.
    EXPECT_NE(pixel(250, 150), qRgb(255, 0, 0)) << "an outline only";
}

TEST_F(FormaProva, PositionsFarOutsideTheFormAreSkippedWithoutHarm)
{
    auto &tela = forma->tela();
    // Coordinates near the float limit must not overflow when turned into pixels. The line at 300
    // twips, row 20, still crosses the whole form, which the checks on (250, 20) and (300, 20)
    // confirm.
    tela.punto(3e38f, -3e38f, colori::rosso);
    tela.linea(-3e38f, 300, 3e38f, 300, colori::blu); // crosses the form: drawn where visible
    tela.cerchio(1e30f, 1e30f, 100, colori::rosso);
    tela.cerchio(750, 750, 3e38f, colori::rosso);
    const QImage immagine = inPixelLogici(forma->grab());
    EXPECT_EQ(immagine.pixel(250, 20), qRgb(0, 0, 255));
    EXPECT_EQ(immagine.pixel(300, 20), qRgb(0, 0, 255));
}

// At the device's resolution, whatever the ratio: a dotted row of the grid
// (a point every 30 twips) gives dots of one size, whose centres lie where the
// logical mapping puts them, scaled; a line is one logical pixel thick; a
// circle is round, its rim at the radius the mapping gives in every direction.
class RasterAlDispositivo : public testing::TestWithParam<double> {
protected:
    // The device pixel ratio under test.
    double rapporto() const { return GetParam(); }
    // How much of a pixel the drawing covers, 0 to 1.
    static double copertura(const QImage &immagine, int x, int y)
    {
        // Samples outside the image count as no ink, so rays and columns near the edges need no
        // checks of their own.
        if (x < 0 || y < 0 || x >= immagine.width() || y >= immagine.height())
            return 0;
        // Alpha measures the ink, because pixels with nothing drawn stay transparent (alpha 0), as
        // the Raster test checks.
        return qAlpha(immagine.pixel(x, y)) / 255.0;
    }
};

// At fractional ratios the device pixels do not line up with logical pixel borders.
INSTANTIATE_TEST_SUITE_P(Rapporti, RasterAlDispositivo, testing::Values(1.25, 1.5, 1.75, 2.0));

TEST_P(RasterAlDispositivo, GridDotsHaveOneSizeAndTheMappingsPitch)
{
    runtime::Tela tela;
    constexpr int punti = 40;
    // Forty points 30 twips apart are logical pixels 2 apart on row 100.
    for (int i = 0; i < punti; ++i)
        tela.punto(float(600 + 30 * i), 1500, colori::bluScuro);
    // The arguments are the canvas, the pixels per twip, the logical area, the palette, an empty
    // image to reuse, and the device pixel ratio.
    const auto r = runtime::rasterizza(tela, 1.0 / 15, QSize(400, 300), QPalette(), {}, rapporto());
    ASSERT_EQ(r.immagine.devicePixelRatio(), rapporto());
    // Each dot's coverage and centre: every device column belongs to the dot
    // whose logical pixel (40 + 2 i) is nearest to the column's centre.
    std::vector<double> aree(punti), momenti(punti);
    for (int x = 0; x < r.immagine.width(); ++x) {
        // Each device column goes to the nearest dot, measured in steps of the 2 logical pixels
        // between dots.
        const int i = int(std::lround(((x + 0.5) / rapporto() - 40.5) / 2));
        if (i < 0 || i >= punti)
            continue;
        for (int y = 0; y < r.immagine.height(); ++y) {
            const double c = copertura(r.immagine, x, y);
            aree[std::size_t(i)] += c;
            momenti[std::size_t(i)] += c * (x + 0.5);
        }
    }
    std::vector<double> centri(punti);
    // The ink-weighted mean column is the dot's centre.
    for (std::size_t i = 0; i < centri.size(); ++i)
        centri[i] = momenti[i] / aree[i];
    for (int i = 0; i < punti; ++i) {
        // One logical pixel covers ratio² device pixels, for example 2.25 at a ratio of 1.5.
        EXPECT_NEAR(aree[i], rapporto() * rapporto(), 0.02) << "dot " << i << " at ratio " << rapporto();
        // The logical pixel (600 + 30 i) / 15 = 40 + 2 i, whose centre is
        // 40.5 + 2 i, less the image's origin.
        EXPECT_NEAR(centri[i], (40.5 + 2 * i - r.origine.x()) * rapporto(), 0.1) << "dot " << i;
    }
}

TEST_P(RasterAlDispositivo, LinesAreOneLogicalPixelThickAndTheMarkerIsRound)
{
    runtime::Tela tela;
    // From logical x 20 to 200 on row 50. The circle is centred on (250, 150) with a radius of 20,
    // so it spans rows 130 to 170.
    tela.linea(300, 750, 3000, 750, colori::rosso);
    tela.cerchio(3750, 2250, 300, colori::rosso); // 20 logical pixels
    const auto r = runtime::rasterizza(tela, 1.0 / 15, QSize(400, 300), QPalette(), {}, rapporto());
    const QImage &im = r.immagine;
    // The line: in every column well inside it, one logical pixel of ink,
    // centred on the logical pixel 50's centre.
    for (const double xl : {40.0, 100.0, 180.0}) {
        const int x = int((xl - r.origine.x()) * rapporto());
        double somma = 0, momento = 0;
        for (int y = 0; y < im.height(); ++y) {
            // The factor drops every device row from logical row 100 down, so the circle adds no
            // ink to the columns measured.
            const double c = copertura(im, x, y) * (y < (100 - r.origine.y()) * rapporto() ? 1 : 0);
            somma += c;
            momento += c * (y + 0.5);
        }
        // One logical pixel of ink is ratio device pixels high.
        EXPECT_NEAR(somma, rapporto(), 0.03) << "column " << xl;
        EXPECT_NEAR(momento / somma, (50.5 - r.origine.y()) * rapporto(), 0.1) << "column " << xl;
    }
    // The circle around the centre of logical pixel (250, 150): along 16
    // rays, the ink-weighted radius is 20 logical pixels.
    const double cx = (250.5 - r.origine.x()) * rapporto(), cy = (150.5 - r.origine.y()) * rapporto();
    std::vector<double> raggi;
    raggi.reserve(16);
    for (int k = 0; k < 16; ++k) {
        const double a = k * std::numbers::pi / 8;
        double somma = 0, momento = 0;
        // Samples along the ray from 15 to 25 logical pixels, in steps of 0.05 device pixels,
        // which brackets the rim at 20.
        for (double t = 15 * rapporto(); t < 25 * rapporto(); t += 0.05) {
            const double x = cx + t * std::cos(a), y = cy + t * std::sin(a);
            // Bilinear coverage, so that the ray sees the ring smoothly.
            const int x0 = int(std::floor(x - 0.5)), y0 = int(std::floor(y - 0.5));
            const double fx = x - 0.5 - x0, fy = y - 0.5 - y0;
            const double c = (1 - fx) * (1 - fy) * copertura(im, x0, y0) + fx * (1 - fy) * copertura(im, x0 + 1, y0) +
                             (1 - fx) * fy * copertura(im, x0, y0 + 1) + fx * fy * copertura(im, x0 + 1, y0 + 1);
            somma += c;
            momento += c * t;
        }
        // The ink-weighted mean distance, divided by the ratio, is the radius in logical pixels.
        raggi.push_back(momento / somma / rapporto());
    }
    const auto [minimo, massimo] = std::minmax_element(raggi.begin(), raggi.end());
    // Every one of the 16 rays must lie within 0.15 of 20.
    EXPECT_NEAR(*minimo, 20, 0.15) << "at ratio " << rapporto();
    EXPECT_NEAR(*massimo, 20, 0.15) << "at ratio " << rapporto();
}

TEST(Raster, CoversOnlyThePartThatHoldsDrawing)
{
    runtime::Tela tela;
    // Logical pixels (100, 200) and (200, 100). The image covers only their bounding box, with
    // origin (100, 100) and size 101 × 101, so both end pixels are included.
    tela.punto(1500, 3000, colori::rosso);
    tela.punto(3000, 1500, colori::blu);
    tela.punto(-150, 0, colori::blu); // outside the area
    const auto r = runtime::rasterizza(tela, 1.0 / 15, QSize(400, 300), QPalette());
    EXPECT_EQ(r.origine, QPoint(100, 100));
    EXPECT_EQ(r.immagine.size(), QSize(101, 101));
    EXPECT_EQ(r.immagine.pixel(0, 100), qRgb(255, 0, 0));
    EXPECT_EQ(r.immagine.pixel(100, 0), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(r.immagine.pixel(50, 50)), 0);
    // A canvas with nothing drawn gives a null image.
    EXPECT_TRUE(runtime::rasterizza(runtime::Tela(), 1.0 / 15, QSize(400, 300), QPalette()).immagine.isNull());
}

TEST(Raster, AnImageReusedFromAHighDpiPaintIsDrawnAtItsOwnPixels)
{
    // The form hands the last image back for its memory; whatever device
    // pixel ratio it carried must not scale the lines and circles again.
    runtime::Tela tela;
    tela.linea(0, 1500, 4500, 1500, colori::blu);
    tela.cerchio(2250, 2250, 300, colori::rosso);
    const QSize area(400, 300);
    const auto nuovo = runtime::rasterizza(tela, 1.0 / 15, area, QPalette());
    QImage usata = nuovo.immagine.copy();
    // A ratio of 2 is set on an image whose pixels were drawn at a ratio of 1.
    usata.setDevicePixelRatio(2);
    const auto riusato = runtime::rasterizza(tela, 1.0 / 15, area, QPalette(), usata);
    EXPECT_EQ(riusato.origine, nuovo.origine);
    // The reused image comes back pixel for pixel the same as a fresh one, and with a ratio of 1.
    EXPECT_EQ(riusato.immagine, nuovo.immagine);
    EXPECT_EQ(riusato.immagine.devicePixelRatio(), 1);
}

TEST(Raster, CircleIsCentredOnThePixelOfItsCentrePoint)
{
    // The marker's radius, 100 twips: 6.67 pixels, not a whole number. The
    // centre point lands on pixel (150, 150).
    runtime::Tela tela;
    // The centre is 2250 / 15 = 150 on both axes.
    tela.cerchio(2250, 2250, 100, colori::rosso);
    const auto r = runtime::rasterizza(tela, 1.0 / 15, QSize(400, 300), QPalette());
    const auto rosso = [&](int x, int y) { return r.immagine.pixel(QPoint(x, y) - r.origine) == qRgb(255, 0, 0); };
    // Walks outward from the centre one pixel at a time, for up to 29 steps, and returns the first
    // red step, or -1 if none is found.
    const auto primoRosso = [&](int dx, int dy) {
        for (int passo = 0; passo < 30; ++passo)
            if (rosso(150 + dx * passo, 150 + dy * passo))
                return passo;
        return -1;
    };
    const int destra = primoRosso(1, 0), sinistra = primoRosso(-1, 0), basso = primoRosso(0, 1),
              alto = primoRosso(0, -1);
    // Seven steps out in all four directions shows the rim is not shifted half a pixel toward any
    // side.
    EXPECT_EQ(destra, 7);
    EXPECT_EQ(sinistra, destra) << "the rim is as far on the left as on the right";
    EXPECT_EQ(alto, basso) << "and as far above as below";
    EXPECT_EQ(alto, destra);
}

} // namespace
