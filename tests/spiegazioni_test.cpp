// SPDX-License-Identifier: GPL-3.0-or-later
// Explaining and sharing a result: the quantities behind R and the
// estimates, the chart's readout, the chart copied and saved, the results
// copied as a table.
#include "conversioni.h"
#include "form16_di_prova.h"
#include "grafico.h"
#include "ingressi.h"
#include "pixel_logici.h"
#include "spiegazioni.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <charconv>
#include <map>

namespace c = finestra::controlli;

namespace {

// Every test starts on a form that mostra() has shown; if showing fails, the test stops in SetUp.
class Spiegazioni : public testing::Test, protected Form16DiProva {
protected:
    void SetUp() override { ASSERT_TRUE(mostra()); }

    // The tooltip and the accessible description are read separately so tests can require them to
    // match.
    std::string spiegazione(c::Nome nome) const { return form->controllo(nome)->toolTip().toStdString(); }
    std::string descrizione(c::Nome nome) const { return form->controllo(nome)->accessibleDescription().toStdString(); }

    // The worked example computed and its chart saved under `nome` in a
    // fresh folder: the file's path, empty if it was not written.
    QString salvaEsempio(const char *nome)
    {
        // Each save test runs the worked example first, so the chart holds a curve and a marker.
        // The three format tests differ only in the file name's extension.
        esempio();
        premi(c::calcolo);
        const QString percorso = cartella.filePath(QString::fromLatin1(nome));
        return form->salvaGrafico(percorso) ? percorso : QString();
    }

    // Removed with the fixture, so each test saves into a fresh, empty folder.
    QTemporaryDir cartella;

    static bool contiene(const std::string &testo, const std::string &parte)
    {
        return testo.find(parte) != std::string::npos;
    }
};

TEST_F(Spiegazioni, RTellsTheQuantitiesBehindItForEitherSpreadingLaw)
{
    struct Caso {
        const char *propagazione;
        std::vector<std::string> righe;
    };
    // B = 15000 − 8000 = 7000 Hz and 10·log10 7000 = 38.45 dB. The centre is √(8000·15000) =
    // 10.954 kHz.
    const Caso casi[] = {
        {"Sferica",
         {"Distanza di scoperta R (Km)", "Frequenza centrale f = 10.954 kHz", "Larghezza di banda B = 7000.0 Hz",
          "Assorbimento α = 1.2696 dB/km", "Soglia di rivelazione DT = 19.23 dB", "10·log B = 38.45 dB",
          "Figura di merito FOM = 107.73 dB",
          "Ultima distanza con la parte intera della FOM: 17.999999999999986 km, attenuazione 107.96 dB: R = 17 km",
          "Propagazione Sferica (k = 20)"}},
        {"Sfer.cil.",
         {"Figura di merito FOM = 107.73 dB", "26.500000000000107 km", "R = 26 km", "Propagazione Sfer.cil. (k = 10)"}},
    };
    for (const Caso &caso : casi) {
        esempio(QString::fromUtf8(caso.propagazione));
        premi(c::calcolo);
        const std::string t = spiegazione(c::R);
        for (const std::string &riga : caso.righe)
            EXPECT_TRUE(contiene(t, riga)) << caso.propagazione << ": no \"" << riga << "\" in\n" << t;
        EXPECT_EQ(descrizione(c::R), t) << "a screen reader reaches the same text";
        // The marker says the same.
        const auto &m = form->tela().disegni().back();
        EXPECT_EQ(form->suggerimento(m.x1 + 30, m.y1 - 30), t);
    }
}

TEST_F(Spiegazioni, WithoutASolutionRTellsWhy)
{
    esempio();
    premi(c::calcolo);
    scrivi(c::F1, QStringLiteral("0"));
    premi(c::calcolo);
    EXPECT_EQ(spiegazione(c::R), "Distanza di scoperta R (Km)\nNessuna soluzione: F1, F2 e RC devono essere diversi "
                                 "da 0 (una casella vuota vale 0).");
    // A failed computation leaves R's caption at its previous value of 17 and changes only the
    // explanation.
    EXPECT_EQ(didascalia(c::R), "17") << "R itself is unchanged";

    scrivi(c::F1, QStringLiteral("8000"));
    // A negative d passes the guard but fails in the domain, and that gives a different message.
    scrivi(c::d, QStringLiteral("-2"));
    premi(c::calcolo);
    EXPECT_EQ(spiegazione(c::R), "Distanza di scoperta R (Km)\nNessuna soluzione: L'indice di rivelazione d deve "
                                 "essere positivo: con d negativo la soglia DT non esiste.");
    EXPECT_EQ(descrizione(c::R), spiegazione(c::R));
}

TEST_F(Spiegazioni, EstimatesTellTheCentreFrequencyAndTheTermTheyUsed)
{
    esempio();
    scrivi(c::D, QStringLiteral("100"));
    scrivi(c::H, QStringLiteral("50"));
    premi(c::calcoloNL);
    premi(c::calcoloSL);
    premi(c::calcoloDI);
    // L is 5·log2 10.954 = 17.27 dB for noise and 6.67·log2 10.954 = 23.03 dB for the source.
    EXPECT_EQ(spiegazione(c::stimaNL), "NL stimato (dB)\nFrequenza centrale f = 10.954 kHz\n"
                                       "Termine di frequenza L = 17.27 dB (5 dB per ottava)");
    EXPECT_EQ(spiegazione(c::stimaSL), "SL stimato (dB)\nFrequenza centrale f = 10.954 kHz\n"
                                       "Termine di frequenza L = 23.03 dB (6.67 dB per ottava)");
    EXPECT_EQ(spiegazione(c::stimaDI),
              "DI stimato (dB)\nFrequenza centrale f = 10.954 kHz\nLunghezza d'onda λ = 0.1397 m");
    EXPECT_EQ(descrizione(c::stimaDI), spiegazione(c::stimaDI));
    // SS=3 is not a row, so the estimate is empty and says why.
    scegli(c::statoDelMare, QStringLiteral("SS=3"));
    premi(c::calcoloNL);
    EXPECT_TRUE(contiene(spiegazione(c::stimaNL), "La scelta non è nella tabella: stima vuota"));

    premi(c::reset);
    EXPECT_EQ(spiegazione(c::stimaNL), "NL stimato (dB)") << "Reset empties the explanations with the results";
}

TEST_F(Spiegazioni, ReadoutGivesRangeAndLevelUnderTheCursorByTheInverseMapping)
{
    struct Punto {
        double r, v;
    };
    // Before a solution: range and level only.
    for (const Punto p : {Punto{50, 100}, Punto{0, 0}, Punto{100, 200}, Punto{12.5, 37.5}}) {
        const grafico::Punto twip = grafico::mappapunto(p.r, p.v);
        const auto t = form->suggerimento(twip.x, twip.y);
        ASSERT_TRUE(t) << p.r << " km";
        EXPECT_EQ(*t, "Distanza " + finestra::decimali(p.r, 2) + " km, livello " + finestra::decimali(p.v, 1) + " dB");
    }
    // Points off the grid give no readout at all.
    EXPECT_FALSE(form->suggerimento(400, 2000)) << "left of the grid";
    EXPECT_FALSE(form->suggerimento(3000, 5100)) << "below it";

    // After a solution: the curve's loss there and the FOM.
    esempio();
    premi(c::calcolo);
    const grafico::Punto a50km = grafico::mappapunto(50, 100);
    // The expected loss is recomputed independently from the same texts the example fills in.
    const auto dati = sonar::datidaitesti(
        {sonar::rigaConTesto(sonar::propagazioni(), "Sferica"), "8000", "15000", "2", "1", "112", "48", "24.5"});
    const double TL = sonar::attenuazione(50, 20, sonar::risolvidistanza(dati).grandezze.alfa);
    EXPECT_EQ(*form->suggerimento(a50km.x, a50km.y),
              "Distanza 50.00 km, livello 100.0 dB\nAttenuazione della curva a 50.00 km: " + finestra::decimali(TL, 1) +
                  " dB\nFOM = 107.7 dB\nModello: Formula del programma");
}

TEST_F(Spiegazioni, ReadoutFollowsTheMouseOverTheGrid)
{
    esempio();
    premi(c::calcolo);
    QWidget *superficie = form->superficie();
    // The offscreen platform has no pointer: the moves go to the form's surface as the window system would send them.
    const auto muovi = [superficie, this](double x, double y) {
        // Positions are in twips and events are in pixels, so they are scaled by pixelPerTwip.
        const QPointF pixel = QPointF(x, y) * form->pixelPerTwip();
        QMouseEvent mossa(QEvent::MouseMove, pixel, superficie->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(superficie, &mossa);
    };
    for (const double r : {30.0, 30.5, 31.0}) {
        const grafico::Punto p = grafico::mappapunto(r, 60);
        muovi(p.x, p.y);
        // qWaitFor polls until the tooltip appears, and each move must show the current point's
        // text without delay.
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        EXPECT_EQ(QToolTip::text().toStdString(), *form->suggerimento(p.x, p.y)) << "at once, at " << r << " km";
    }
    // Moving off the grid must hide the tooltip.
    muovi(300, 5100); // off the grid
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// The results as copied, parsed back: name to value.
std::map<std::string, std::string> leggiTabella(const QString &testo)
{
    // Each line must have three tab-separated fields. The first maps to the second and the third
    // is ignored; a line with another count fails the test and is skipped. The header line maps
    // "Grandezza" to "Valore".
    std::map<std::string, std::string> valori;
    for (const QString &riga : testo.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList campi = riga.split(QLatin1Char('\t'));
        EXPECT_EQ(campi.size(), 3) << riga.toStdString();
        if (campi.size() == 3)
            valori[campi[0].toStdString()] = campi[1].toStdString();
    }
    return valori;
}

double numeroEsatto(const std::string &testo)
{
    double v = 0;
    // from_chars reads the shortest round-trip text without a locale and leaves v at 0 if parsing
    // fails. This lets the copied values be compared with the solver's doubles exactly.
    std::from_chars(testo.data(), testo.data() + testo.size(), v);
    return v;
}

TEST_F(Spiegazioni, CopiedResultsPasteAsRowsThatReadBackAsTheSameNumbers)
{
    esempio();
    // Estimating NL first puts 26.9 in the NL box, so the computation that follows uses it and R
    // becomes 30.
    premi(c::calcoloNL);
    premi(c::calcolo);
    // Emptied first, so old clipboard content cannot make the test pass.
    QApplication::clipboard()->clear();
    // Ctrl+Shift+C from a box copies the results and types nothing there.
    casella(c::F2)->setFocus();
    QTest::keyClick(casella(c::F2), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The shortcut is taken by the form, and the box's text is left as it was.
    EXPECT_EQ(testo(c::F2), "15000");
    const auto valori = leggiTabella(QApplication::clipboard()->text());
    EXPECT_EQ(valori.at("Grandezza"), "Valore");
    EXPECT_EQ(valori.at("F1(Hz)"), "8000");
    EXPECT_EQ(valori.at("NL(dB)"), "26.9");
    EXPECT_EQ(valori.at("Propagazione"), "Sferica");
    EXPECT_EQ(valori.at("Stato del mare"), "SS=0");
    EXPECT_EQ(valori.at("R"), "30");
    EXPECT_EQ(valori.at("NL stimato"), "26.9");
    const auto s = sonar::risolvidistanza(sonar::datidaitesti(
        {sonar::rigaConTesto(sonar::propagazioni(), "Sferica"), "8000", "15000", "2", "1", "112", "26.9", "24.5"}));
    EXPECT_EQ(numeroEsatto(valori.at("FOM")), s.FOM);
    EXPECT_EQ(numeroEsatto(valori.at("f")), s.grandezze.f);
    EXPECT_EQ(numeroEsatto(valori.at("alfa")), s.grandezze.alfa);
    EXPECT_EQ(numeroEsatto(valori.at("Distanza trovata")), s.rtrovato);
    EXPECT_EQ(numeroEsatto(valori.at("Attenuazione trovata")), s.tltrovato);
}

TEST_F(Spiegazioni, CopiedResultsGiveTheInputsTheResultCameFromAndNoResultWithoutASolution)
{
    // Triggers "Copia risultati" from the chart menu, found by its text, and parses what lands on
    // the clipboard.
    const auto copiati = [this] {
        QApplication::clipboard()->clear();
        const auto menu = form->menuGrafico();
        for (QAction *a : menu->actions())
            if (a->text() == QStringLiteral("Copia risultati"))
                a->trigger();
        return leggiTabella(QApplication::clipboard()->text());
    };
    esempio();
    premi(c::calcolo);
    EXPECT_EQ(copiati().count("Nota"), 0u) << "nothing changed since";

    // A box changed after "Calcolo": R is copied with what it came from, and
    // a row says the boxes have changed.
    scrivi(c::F1, QStringLiteral("9000"));
    auto valori = copiati();
    // The copied inputs are those of the last computation: F1 stays 8000 even though the box now
    // reads 9000.
    EXPECT_EQ(valori.at("F1(Hz)"), "8000");
    EXPECT_EQ(valori.at("F2(Hz)"), "15000");
    EXPECT_EQ(valori.at("R"), "17");
    EXPECT_EQ(numeroEsatto(valori.at("B")), 7000);
    ASSERT_EQ(valori.count("Nota"), 1u);
    EXPECT_TRUE(contiene(valori.at("Nota"), "cambiati"));

    // No valid solution, whatever R still shows: a guard that stops the
    // computation (F1 empty) and data outside the domain (F2 below F1).
    struct Caso {
        c::Nome casella;
        const char *testo;
    };
    // One case is a guard failure (F1 empty) and one a domain failure (F2 below F1). Neither
    // copies any result, but the changed box is copied with its current text under its row name.
    for (const Caso caso : {Caso{c::F1, ""}, Caso{c::F2, "100"}}) {
        esempio();
        premi(c::calcolo);
        scrivi(caso.casella, QString::fromUtf8(caso.testo));
        premi(c::calcolo);
        EXPECT_EQ(didascalia(c::R), "17") << "R keeps its text on the form";
        valori = copiati();
        for (const char *risultato : {"R", "FOM", "f", "B", "Distanza trovata", "Nota"})
            EXPECT_EQ(valori.count(risultato), 0u)
                << risultato << " copied with " << caso.casella << " = " << caso.testo;
        EXPECT_EQ(valori.at(form->nomeDi(form->controllo(caso.casella))), caso.testo);
    }
}

TEST(Numeri, StayReadableAtTheExtremes)
{
    struct Caso {
        double valore;
        int cifre;
        const char *decimali, *misura;
    };
    // Fixed decimals are kept up to 999999999.0, and larger magnitudes switch to an exponent. A
    // value that rounds to zero prints "0.0", never "-0.0". Only misura switches to an exponent
    // for a nonzero value that would round to zero (-0.04 gives -4.00e-02), while 0.00005 at 4
    // decimals rounds up to 0.0001.
    for (const Caso &caso :
         {Caso{107.72875, 2, "107.73", "107.73"}, Caso{1e307, 2, "1.000e+307", "1.000e+307"},
          Caso{-2.5e12, 1, "-2.500e+12", "-2.500e+12"}, Caso{999999999.0, 1, "999999999.0", "999999999.0"},
          Caso{-0.0, 1, "0.0", "0.0"}, Caso{-0.04, 1, "0.0", "-4.00e-02"}, Caso{1.234e-7, 4, "0.0000", "1.23e-07"},
          Caso{0.00005, 4, "0.0001", "0.0001"}, Caso{0, 4, "0.0000", "0.0000"}}) {
        EXPECT_EQ(finestra::decimali(caso.valore, caso.cifre), caso.decimali) << caso.valore;
        EXPECT_EQ(finestra::misura(caso.valore, caso.cifre), caso.misura) << caso.valore;
    }
}

TEST_F(Spiegazioni, ExtremeInputsGiveExplanationsEveryLineOfWhichFitsTheScreen)
{
    esempio();
    // SL = 10^307: a FOM of 308 digits.
    scrivi(c::SL, QStringLiteral("1") + QString(307, u'0'));
    premi(c::calcolo);
    // A band at gigahertz: a wavelength of micrometres, a DI of 127.3 dB.
    scrivi(c::F1, QStringLiteral("1000000000"));
    scrivi(c::F2, QStringLiteral("2000000000"));
    scrivi(c::D, QStringLiteral("100"));
    scrivi(c::H, QStringLiteral("50"));
    premi(c::calcoloDI);
    // An empty log means neither computation reported an error.
    ASSERT_TRUE(registro->messaggi.empty()) << registro->messaggi.front();
    const QFontMetrics metrica(QToolTip::font());
    for (const c::Nome nome : {c::R, c::stimaDI}) {
        const std::string testo = spiegazione(nome);
        EXPECT_TRUE(contiene(testo, "e+") || contiene(testo, "e-")) << testo;
        // Each line must fit an 800-pixel screen in the tooltip's font, and the description must
        // stay under 400 characters.
        EXPECT_LT(descrizione(nome).size(), 400u) << descrizione(nome);
        for (const QString &riga : QString::fromStdString(testo).split(QLatin1Char('\n')))
            EXPECT_LT(metrica.horizontalAdvance(riga), 800) << riga.toStdString() << " is wider than an 800-px screen";
    }
    // A wavelength of micrometres must not print as zero metres.
    EXPECT_FALSE(contiene(spiegazione(c::stimaDI), "0.0000 m")) << spiegazione(c::stimaDI);

    // A FOM a hair below zero is read as such, never "-0.0".
    sonar::datisonar dati = sonar::datidaitesti(
        {sonar::rigaConTesto(sonar::propagazioni(), "Sferica"), "8000", "15000", "2", "1", "112", "48", "24.5"});
    // Built directly so the FOM can be forced to -1e-9, just below zero, and read at a point on
    // the grid.
    finestra::UltimaSoluzione ultima{dati, sonar::risolvidistanza(dati), {}};
    ultima.soluzione.FOM = -1e-9;
    const auto lettura = finestra::letturaGrafico(500, 4980, &ultima);
    ASSERT_TRUE(lettura);
    EXPECT_FALSE(contiene(*lettura, "-0.0")) << *lettura;
}

TEST_F(Spiegazioni, ChartMenuOffersCopySaveAndResultsAndOpensFromTheKeyboard)
{
    QStringList voci;
    // Empty texts are the menu's separators.
    const auto menu = form->menuGrafico();
    for (const QAction *a : menu->actions())
        voci << a->text();
    // Sharing; the scenario files and the history; the comparison.
    EXPECT_EQ(voci, (QStringList{"Copia grafico", "Salva grafico…", "Copia risultati", "", "Apri scenario…",
                                 "Salva scenario…", "Storico…", "d da Pd e Pfa…", "Modello…", "", "Confronta",
                                 "Togli confronto"}));

    // Shift+F10 on a button, which has no menu of its own, opens the chart's.
    QStringList aperto;
    // The timer is armed before the key press, so it can read and close the popup while the menu
    // is open and let the key press return.
    QTimer::singleShot(300, [&aperto] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *a : menu->actions())
                aperto << a->text();
            menu->close();
        }
    });
    auto *calcolo = qobject_cast<QPushButton *>(form->controllo(c::calcolo));
    calcolo->setFocus();
    QTest::keyClick(calcolo, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(aperto, voci);

    // "Copia grafico" puts the chart on the clipboard.
    QApplication::clipboard()->clear();
    // The first action is "Copia grafico"; the clipboard image must match the chart image's size.
    form->menuGrafico()->actions().front()->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), form->immagineGrafico().size());
}

TEST_F(Spiegazioni, SavedPngHasTheChartsSizeAtTheDevicePixelRatio)
{
    const QString png = salvaEsempio("grafico.png");
    ASSERT_FALSE(png.isEmpty());
    const QImage letta(png);
    const qreal rapporto = form->devicePixelRatioF();
    // At 15 twips per pixel, 9900 × 5280 twips are 660 × 352 pixels, scaled by the device pixel
    // ratio.
    EXPECT_EQ(letta.size(), (QSizeF(660, 352) * rapporto).toSize()) << "9900 x 5280 twips at ratio " << rapporto;
    // The marker's red and the curve's blue are there.
    int rossi = 0, blu = 0;
    for (int y = 0; y < letta.height(); ++y)
        for (int x = 0; x < letta.width(); ++x) {
            // Only exact pure red and pure blue pixels are counted, so colours blended at the
            // edges do not count.
            rossi += letta.pixel(x, y) == qRgb(255, 0, 0);
            blu += letta.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_GT(rossi, 400);
    EXPECT_GT(blu, 400);
    // The folder "manca" does not exist, so saving into it must fail.
    EXPECT_FALSE(form->salvaGrafico(cartella.filePath(QStringLiteral("manca/grafico.png"))));
}

TEST_F(Spiegazioni, SavedSvgIsAVectorDrawingOfGridCurvesAndMarkerInTwips)
{
    const QString svg = salvaEsempio("grafico.svg");
    ASSERT_FALSE(svg.isEmpty());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<QString, int> riempimenti; // fill colour -> elements
    int ellissi = 0, testi = 0;
    QString viewBox;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributi = xml.attributes();
        if (xml.name() == QLatin1String("svg"))
            viewBox = attributi.value(QLatin1String("viewBox")).toString();
        if (xml.name() == QLatin1String("ellipse") || xml.name() == QLatin1String("circle"))
            ++ellissi;
        if (xml.name() == QLatin1String("text"))
            ++testi;
        if (attributi.hasAttribute(QLatin1String("fill")))
            ++riempimenti[attributi.value(QLatin1String("fill")).toString()];
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(viewBox, "0 0 9900 5280");
    // The grid's dots, the curve and the FOM line are told apart by their fill colours; the
    // viewBox keeps twips as units.
    EXPECT_GE(riempimenti[QStringLiteral("#0000c0")], 6615) << "the grid's dots";
    EXPECT_GE(riempimenti[QStringLiteral("#0000ff")], 1000) << "the curve";
    EXPECT_GE(riempimenti[QStringLiteral("#ff0000")], 1000) << "the FOM line";
    EXPECT_GE(ellissi, 1) << "the marker";
    EXPECT_GE(testi, 6) << "the chart's captions";
}

TEST_F(Spiegazioni, SavedPdfIsOnePageTheChartsSize)
{
    const QString pdf = salvaEsempio("grafico.pdf");
    ASSERT_FALSE(pdf.isEmpty());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dati = file.readAll();
    EXPECT_TRUE(dati.startsWith("%PDF-"));
    // 9900 x 5280 twips are 495 x 264 points.
    const QRegularExpression pagina(QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
    const auto trovata = pagina.match(QString::fromLatin1(dati));
    ASSERT_TRUE(trovata.hasMatch());
    // At 20 twips per point, 9900 / 20 = 495 and 5280 / 20 = 264.
    EXPECT_DOUBLE_EQ(trovata.captured(1).toDouble(), 495);
    EXPECT_DOUBLE_EQ(trovata.captured(2).toDouble(), 264);
    // The character after "/Type /Page" must be a newline, a carriage return or a space, so "/Type
    // /Pages" is not counted and only page objects are.
    EXPECT_EQ(dati.count("/Type /Page\n") + dati.count("/Type /Page\r") + dati.count("/Type /Page "), 1);
}

} // namespace
