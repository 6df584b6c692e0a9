// SPDX-License-Identifier: GPL-3.0-or-later
#include "immagini.h"

#include "conversioni.h"
#include "rivelazione.h"
#include "traduzione.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace finestra {

namespace {

QFont lettere(double pixel)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(pixel));
    return font;
}

// Text centred on a point, or right-aligned against it.
void testoCentrato(QPainter &p, QPointF centro, const QString &testo)
{
    const QFontMetricsF m(p.font());
    p.drawText(QPointF(centro.x() - m.horizontalAdvance(testo) / 2, centro.y() + m.capHeight() / 2), testo);
}

void testoADestra(QPainter &p, QPointF destra, const QString &testo)
{
    const QFontMetricsF m(p.font());
    p.drawText(QPointF(destra.x() - m.horizontalAdvance(testo), destra.y() + m.capHeight() / 2), testo);
}

} // namespace

namespace roc {

namespace {

// Pixels per unit of the normal deviate.
constexpr double perUnitaX = 37.4;
constexpr double perUnitaY = 35.1;
constexpr double sinistra = 62;
constexpr double basso = 346;

constexpr std::array tacchePriv{"0.0001", "0.001", "0.01", "0.1",  "0.2",  "0.5",  "1.0",   "2.0",    "5.0",    "10.0",
                                "50.0",   "90.0",  "99.0", "99.5", "99.8", "99.9", "99.99", "99.999", "99.9999"};
constexpr std::array tacchePfa{"0.0001", "0.001", "0.01", "0.10", "0.2",  "0.5",   "1",     "2",  "5",
                               "10",     "20",    "30",   "40",   "50",   "60",    "70",    "80", "90",
                               "95",     "98",    "99",   "99.5", "99.9", "99.99", "99.999"};
constexpr std::array indici{0, 1, 4, 9, 16, 25, 36};

// A tick's value from its label, whatever the locale's decimal point: under
// an Italian locale atof would read "0.5" as 0.
double valore(const char *tacca) { return runtime::testoanumero(tacca); }

double zMinimo() { return deviata(0.0001); }
double zMassimoX() { return deviata(99.999); }
double zMassimoY() { return deviata(99.9999); }

double xDaDeviata(double z) { return sinistra + perUnitaX * (z - zMinimo()); }
double yDaDeviata(double z) { return basso - perUnitaY * (z - zMinimo()); }

} // namespace

QSize dimensione() { return {449, 397}; }

double deviata(double percentuale) { return sonar::deviata(percentuale); }

double x(double pfaPercento) { return xDaDeviata(deviata(pfaPercento)); }
double y(double privPercento) { return yDaDeviata(deviata(privPercento)); }

double pfaDaX(double x) { return sonar::percentuale((x - sinistra) / perUnitaX + zMinimo()); }
double privDaY(double y) { return sonar::percentuale((basso - y) / perUnitaY + zMinimo()); }

bool nellaCornice(double x, double y)
{
    const Cornice c = cornice();
    return x >= c.sinistra && x <= c.destra && y >= c.alto && y <= c.basso;
}

Cornice cornice() { return {sinistra, xDaDeviata(zMassimoX()), yDaDeviata(zMassimoY()), basso}; }

std::vector<Linea> linee()
{
    std::vector<Linea> risultato;
    for (const int d : indici) {
        const double scarto = std::sqrt(double(d));
        // z(P.riv) = z(P.fa) + sqrt(d), inside both ranges of deviates.
        const double zDa = std::max(zMinimo(), zMinimo() - scarto);
        const double zA = std::min(zMassimoX(), zMassimoY() - scarto);
        risultato.push_back(
            {d, {xDaDeviata(zDa), yDaDeviata(zDa + scarto)}, {xDaDeviata(zA), yDaDeviata(zA + scarto)}});
    }
    return risultato;
}

void disegna(QPainter &p)
{
    const Cornice c = cornice();
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(dimensione())), Qt::white);

    // Grid at every tick, then the frame over it.
    p.setPen(QPen(QColor(190, 190, 190), 1));
    for (const char *t : tacchePriv) {
        const double yy = std::round(y(valore(t))) + 0.5;
        p.drawLine(QPointF(c.sinistra, yy), QPointF(c.destra, yy));
    }
    for (const char *t : tacchePfa) {
        const double xx = std::round(x(valore(t))) + 0.5;
        p.drawLine(QPointF(xx, c.alto), QPointF(xx, c.basso));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(QPointF(std::round(c.sinistra) + 0.5, std::round(c.alto) + 0.5),
                      QPointF(std::round(c.destra) + 0.5, std::round(c.basso) + 0.5)));

    p.setFont(lettere(8));
    for (const char *t : tacchePriv)
        testoADestra(p, QPointF(c.sinistra - 3, y(valore(t))), QString::fromLatin1(t));
    // Across, the ticks stand in two staggered rows.
    for (std::size_t i = 0; i < tacchePfa.size(); ++i)
        testoCentrato(p, QPointF(x(valore(tacchePfa[i])), c.basso + (i % 2 ? 19 : 9)),
                      QString::fromLatin1(tacchePfa[i]));

    p.setFont(lettere(10));
    testoCentrato(p, QPointF((c.sinistra + c.destra) / 2, c.basso + 34), traduci("Immagini", "P.fa %"));
    p.save();
    p.translate(10, (c.alto + c.basso) / 2);
    p.rotate(-90);
    testoCentrato(p, QPointF(0, 0), traduci("Immagini", "P.riv. %"));
    p.restore();

    // The seven lines, each labelled along itself; the labels stand on a
    // band across the middle of the chart, one line above, the next below.
    const double angolo = std::atan2(-perUnitaY, perUnitaX) * 180 / std::numbers::pi;
    const double zCentroX = (zMinimo() + zMassimoX()) / 2, zCentroY = (zMinimo() + zMassimoY()) / 2;
    p.setFont(lettere(9));
    int n = 0;
    for (const Linea &l : linee()) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(l.da, l.a);
        const double scarto = std::sqrt(double(l.d));
        const double sfalsamento = n++ % 2 ? -0.45 : 0.45;
        const double zx = (zCentroX + zCentroY - scarto + sfalsamento) / 2;
        p.save();
        p.translate(xDaDeviata(zx), yDaDeviata(zx + scarto));
        p.rotate(angolo);
        const QString etichetta = QStringLiteral("d = %1").arg(l.d);
        p.drawText(QPointF(-QFontMetricsF(p.font()).horizontalAdvance(etichetta) / 2, -3), etichetta);
        p.restore();
    }
}

} // namespace roc

namespace sottomarino {

QSize dimensione() { return {151, 82}; }

void disegna(QPainter &p)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(dimensione())), QColor(0x80, 0xFF, 0xFF));
    // The boat dives: tail at the upper left, bow at the lower right.
    p.translate(75, 40);
    p.rotate(12);

    const QPen blu(QColor(0, 0, 0xFF), 1.2);
    p.setPen(blu);
    p.setBrush(Qt::NoBrush);
    QPainterPath scafo;
    scafo.moveTo(-64, 0);
    scafo.cubicTo(-50, -6, -20, -10, 30, -10);
    scafo.cubicTo(52, -10, 64, -5, 64, 0);
    scafo.cubicTo(64, 5, 52, 10, 30, 10);
    scafo.cubicTo(-20, 10, -50, 6, -64, 0);
    p.drawPath(scafo);

    // Sail with its mast, about halfway along.
    p.drawPolygon(QPolygonF({QPointF(-6, -9.5), QPointF(-2, -21), QPointF(16, -21), QPointF(20, -10)}));
    p.drawLine(QPointF(4, -21), QPointF(4, -30));
    p.drawLine(QPointF(1, -27), QPointF(7, -27));

    // Rudder and hydroplanes at the tail, bow planes forward.
    p.drawPolyline(QPolygonF({QPointF(-54, -3.5), QPointF(-62, -12), QPointF(-57, -12), QPointF(-46, -5)}));
    p.drawPolyline(QPolygonF({QPointF(-54, 3.5), QPointF(-62, 12), QPointF(-57, 12), QPointF(-46, 5)}));
    p.drawLine(QPointF(30, -10), QPointF(36, -14));

    // Propeller in black, a grey line along the hull.
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(-67, -4), QPointF(-67, 4));
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawLine(QPointF(-44, 2), QPointF(50, 2));
}

namespace {

// Below this side the sketch's thin lines blur into the ground: the icon is
// the boat's silhouette instead.
constexpr double latoDelloSchizzo = 32;

void disegnaSilhouette(QPainter &p, double lato)
{
    p.translate(lato / 2, lato / 2);
    p.scale(lato / 32, lato / 32);
    p.rotate(12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0xFF));
    QPainterPath scafo;
    scafo.moveTo(-14, 0);
    scafo.cubicTo(-11, -3.5, -4, -4.5, 7, -4.5);
    scafo.cubicTo(12, -4.5, 14.5, -2, 14.5, 0);
    scafo.cubicTo(14.5, 2, 12, 4.5, 7, 4.5);
    scafo.cubicTo(-4, 4.5, -11, 3.5, -14, 0);
    scafo.addPolygon(QPolygonF({QPointF(-2.5, -4), QPointF(-1, -9.5), QPointF(4.5, -9.5), QPointF(6, -4)}));
    scafo.setFillRule(Qt::WindingFill);
    p.drawPath(scafo);
    p.drawPolygon(QPolygonF({QPointF(-12.5, -1), QPointF(-15.5, -5.5), QPointF(-13, -5.5), QPointF(-10, -1.5)}));
}

} // namespace

void disegnaIcona(QPainter &p, double lato)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double bordo = std::max(1.0, lato / 32.0);
    const QRectF cornice(bordo / 2, bordo / 2, lato - bordo, lato - bordo);
    QPainterPath dentro;
    dentro.addRoundedRect(cornice, lato / 6.0, lato / 6.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0xFF, 0xFF));
    p.drawPath(dentro);
    p.save();
    if (lato < latoDelloSchizzo) {
        disegnaSilhouette(p, lato);
    } else {
        // The sketch without its margins, across the whole square, inside
        // the frame: its own ground must not cover the frame's sides.
        p.setClipPath(dentro);
        const QRectF schizzo(2, 6, 146, 62); // the same ground as the square's
        const double scala = lato / schizzo.width();
        p.translate(0, (lato - schizzo.height() * scala) / 2);
        p.scale(scala, scala);
        p.translate(-schizzo.topLeft());
        p.setClipRect(schizzo, Qt::IntersectClip);
        disegna(p);
    }
    p.restore();
    // The frame last, over everything.
    p.setPen(QPen(QColor(0, 0, 0xFF), bordo));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dentro);
    p.restore();
}

QImage icona(int lato)
{
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    disegnaIcona(p, lato);
    return immagine;
}

} // namespace sottomarino

} // namespace finestra
