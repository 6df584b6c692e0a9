// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "descrizione.h"
#include "tela.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QAccessibleInterface;
class QKeyEvent;
class QLabel;
class QPainter;
class QScrollArea;

namespace runtime {

class Riquadro;

// A form built from its description: every control is a widget whose
// objectName is its name, placed in twips through the screen's logical DPI
// on the form's client area. That surface is a canvas in twips (the Tela)
// beneath every control; what was drawn since it was last erased is kept and shown
// again on every repaint. Handlers receive clicks, the keys typed into a box
// and the first paint, raised once, at the first showing. Nothing moves when the window changes
// size; while the window is smaller than the layout, scroll bars reach the
// rest, and the control that takes the focus is scrolled into view.
class Forma : public QWidget {
public:
    explicit Forma(const DescrizioneForma &descrizione, QWidget *genitore = nullptr);

    // The control of that name (and index, for a member of a control array).
    QWidget *controllo(std::string_view nome, int indice = -1) const;
    // What a control is called: the text of the label that captions it (its
    // buddy, as a screen reader names it), else its accessible name.
    std::string nomeDi(const QWidget *controllo) const;
    // Its row in the form's description: place, size, look, what a screen
    // reader gets.
    const Controllo *riga(std::string_view nome, int indice = -1) const;
    const Controllo *riga(const QWidget *controllo) const;

    // Writes a label's caption. A screen reader hears every caption written,
    // also one equal to the last; a label sized to its caption grows with it.
    void scriviDidascalia(QLabel *etichetta, std::string_view testo);

    Tela &tela() { return tela_; }
    const Tela &tela() const { return tela_; }

    void alClick(std::string_view nome, std::function<void()> gestore);
    // What a key typed into a box gives, decided by the handler from the
    // character's code (tasti.h): nothing (the key is discarded), the same
    // character, or another one typed in its place.
    using FiltroTasti = std::function<std::optional<char16_t>(char16_t carattere)>;
    void alTasto(std::string_view nome, FiltroTasti filtro);
    void alPaint(std::function<void()> gestore);
    // While the mouse moves over the canvas: the tooltip for the position in
    // twips, shown at once and following the cursor; none hides it.
    void alSuggerimento(std::function<std::optional<std::string>(double x, double y)> gestore);
    // A context menu asked for on the canvas (x, y in twips) or, from the
    // keyboard (the menu key, Shift+F10), on a control without a menu of its own.
    void alMenu(std::function<void(double x, double y, bool daTastiera)> gestore);

    // A control's tooltip, which is also what a screen reader tells of it.
    static void spiega(QWidget *controllo, std::string_view testo);
    // Says `testo` to a screen reader at once, wherever the focus is: a
    // notification that shows with that name (screen readers speak it when
    // it shows; a label's own change they speak only while it has the focus).
    void annuncia(std::string_view testo);
    // Where a position in twips lies on the screen.
    QPoint puntoGlobale(double x, double y) const;
    // The form's client area within `twip` as it is shown, at the device's
    // resolution: its canvas and, of the controls, only those named.
    QImage immagine(QRect twip, std::span<QWidget *const> controlliMostrati) const;

    // What a picture box shows: drawn once per scale into a cached pixmap, in
    // the picture's own pixels (15 twips each), from the box's inner
    // top-left corner, cut off at its edges.
    void impostaImmagine(std::string_view nome, QSize pixel, std::function<void(QPainter &)> disegno);
    // A picture as an instrument: the tooltip for the point under the mouse
    // and a click of the left button, each at a point in the picture's own pixels.
    void alSuggerimentoImmagine(std::string_view nome,
                                std::function<std::optional<std::string>(QPointF punto)> gestore);
    void alClicImmagine(std::string_view nome, std::function<void(QPointF punto)> gestore);

    // Names and describes the part of the canvas within `twip` for screen
    // readers, as a chart: what it shows now.
    void descriviDisegno(QRect twip, std::string_view nome, std::string_view descrizione);

    // Logical pixels per twip on the form's screen: 1/15 at 96 DPI.
    double pixelPerTwip() const;
    // The layout's size in logical pixels: as far right and down as a
    // control reaches.
    QSize estensione() const;
    // The client area that holds the controls and the canvas.
    QWidget *superficie() const;
    // Applies every control's place, size and font again at the current DPI.
    void ridisponi();
    // Called at the end of every ridisponi(): for what the form's owner
    // places itself, outside the table of controls.
    void dopoRidisposizione(std::function<void()> gestore);

    // The accessibility factory of the form's drawing area (see
    // installaAccessibilita).
    static QAccessibleInterface *interfacciaDelDisegno(const QString &classe, QObject *oggetto);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    class Superficie;
    class AreaDisegno;
    void collegaDidascalie();
    // A rectangle in twips on the device-independent pixels of the screen.
    QRect inPixel(QRect twip) const;
    void dipingi(const QPaintEvent &evento);
    void mostraControllo(QWidget *w);

    struct Voce {
        const Controllo *descrizione;
        QWidget *widget;
    };

    QWidget *crea(const Controllo &c);
    void applicaStile(const Controllo &c, QWidget *w) const;
    void ordinaTab();
    void tracciaCambiamento();
    const Voce *trova(std::string_view nome, int indice) const;
    QWidget *richiedi(std::string_view nome, int indice = -1) const;
    // The picture box of that name; a control of another kind stops the program.
    Riquadro *riquadro(std::string_view nome) const;

    DescrizioneForma descrizione_;
    // On a dark desktop the form has the light face it was designed on.
    bool facciaChiara_ = false;
    Superficie *superficie_ = nullptr;
    QScrollArea *scorrimento_ = nullptr;
    QWidget *areaDisegno_ = nullptr; // an AreaDisegno, once the drawing is described
    QWidget *annuncio_ = nullptr;    // an Annuncio, once something is announced
    QRect areaDisegnoTwip_;
    std::vector<Voce> voci_;
    std::map<QObject *, FiltroTasti> tastiera_;
    std::function<void()> paint_;
    std::function<std::optional<std::string>(double, double)> suggerimento_;
    std::function<void(double, double, bool)> menu_;
    std::function<void()> ridisposta_;
    // The pointer's true screen position less Qt's mapping of it, as last
    // seen: zero but where the window system misreports the window's place.
    QPoint scartoDelloSchermo_;
    bool dipinta_ = false;
    bool dentroPaint_ = false;
    bool aggiornamentoChiesto_ = false;
    bool sostituendo_ = false;

    Tela tela_;
    struct Cache {
        std::uint64_t versione = ~std::uint64_t{0};
        double scala = 0, rapporto = 0;
        QSize area;
        QImage immagine;
        QPoint origine;
    } cache_;
};

// Makes a form's drawing area known to screen readers as a chart: installs
// the accessibility factory, once per process, after the application is
// created and before the first form.
void installaAccessibilita();

} // namespace runtime
