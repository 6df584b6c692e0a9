// SPDX-License-Identifier: GPL-3.0-or-later
#include "forma.h"

#include "forma_interna.h"

#include "contrasto.h"
#include "elementi.h"
#include "raster.h"
#include "tasti.h"
#include "testo.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {

namespace {

// "MS Sans Serif" where the desktop has it, else the nearest sans-serif face.
QFont carattere(const Aspetto &a)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(a.punti);
    font.setWeight(QFont::Bold);
    if (a.fontPredefinito) {
        // The platform's default face is the regular 8.25-point one. Its
        // design face is narrower than the substitutes, which are narrowed
        // to match, so that the captions take the room laid out for them.
        font.setPointSizeF(8.25);
        font.setWeight(QFont::Normal);
        font.setStretch(96);
    }
    return font;
}

} // namespace

Forma::Forma(const DescrizioneForma &descrizione, QWidget *genitore)
    : QWidget(genitore)
    , descrizione_(descrizione)
{
    setObjectName(qt(descrizione_.nome));
    setWindowTitle(qt(descrizione_.titolo));
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    // On a dark desktop the form keeps the light face it was designed on:
    // its fixed colours (the blue captions and example, the red legend, the
    // chart) are readable only there. A light desktop's palette is used as
    // it is.
    facciaChiara_ = tavolozzaScura(tavolozza);
    if (facciaChiara_)
        tavolozza = tavolozzaChiara();
    tavolozza.setColor(QPalette::Window, coloreQt(descrizione_.backColor, tavolozza));
    setPalette(tavolozza);
    tela_.coloreDelTratto = descrizione_.coloreDelTratto;
    tela_.alCambiamento([this] { tracciaCambiamento(); });

    superficie_ = new Superficie(*this);
    superficie_->setObjectName(QStringLiteral("superficie"));
    scorrimento_ = new Scorrimento(this);
    scorrimento_->setFrameShape(QFrame::NoFrame);
    scorrimento_->setFocusPolicy(Qt::NoFocus);
    scorrimento_->setWidgetResizable(true);
    scorrimento_->setWidget(superficie_);
    auto *disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->addWidget(scorrimento_);
    // Wherever the focus goes (Tab, Shift+Tab, a screen reader), the control
    // that takes it is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ora) {
        if (ora && superficie_->isAncestorOf(ora))
            mostraControllo(ora);
    });

    // Labels and shapes are drawn on the form beneath the windowed controls.
    const auto senzaFinestra = [](const Controllo &c) {
        return c.tipo == TipoControllo::Label || c.tipo == TipoControllo::Shape;
    };
    for (const bool primaSenzaFinestra : {true, false})
        for (const Controllo &c : descrizione_.controlli)
            if (senzaFinestra(c) == primaSenzaFinestra)
                voci_.push_back({&c, crea(c)});
    collegaDidascalie();
    ordinaTab();
    ridisponi();
    // Wayland opens a popup where it is first placed: every tooltip is a new
    // one (see eventFilter).
    if (suWayland())
        qApp->installEventFilter(this);
}

QWidget *Forma::crea(const Controllo &c)
{
    QWidget *w = nullptr;
    switch (c.tipo) {
    case TipoControllo::TextBox: {
        auto *casella = new QLineEdit(qt(c.testo), superficie_);
        casella->setMaxLength(lunghezzaMassimaDiUnTesto);
        w = casella;
        break;
    }
    case TipoControllo::ComboBox: {
        auto *combo = new QComboBox(superficie_);
        combo->setEditable(true);
        combo->lineEdit()->setMaxLength(lunghezzaMassimaDiUnTesto);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The typed text is the choice as it stands: no completion, and Enter
        // does not swap it for a list item differing only in case.
        combo->setCompleter(nullptr);
        combo->setDuplicatesEnabled(true);
        for (const std::string &voce : c.voci)
            combo->addItem(qt(voce));
        combo->setCurrentIndex(-1);
        combo->setEditText(qt(c.testo));
        w = combo;
        break;
    }
    case TipoControllo::Label: {
        auto *etichetta = new QLabel(superficie_);
        etichetta->setTextFormat(Qt::PlainText);
        etichetta->setText(qt(c.testo));
        etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        etichetta->setWordWrap(!c.aspetto.dimensionaAlTesto);
        etichetta->setAutoFillBackground(!c.aspetto.trasparente);
        if (c.aspetto.bordoSingolo) {
            etichetta->setFrameStyle(QFrame::Box | QFrame::Plain);
            etichetta->setLineWidth(1);
        }
        w = etichetta;
        break;
    }
    case TipoControllo::CommandButton: {
        auto *pulsante = new QPushButton(qt(c.testo), superficie_);
        pulsante->setAutoDefault(true); // Enter presses the focused button
        w = pulsante;
        break;
    }
    case TipoControllo::PictureBox: w = new Riquadro(superficie_); break;
    case TipoControllo::Shape: w = new Cornice(coloreQt(colori::blu, palette()), superficie_); break;
    }
    w->setObjectName(qt(c.nome));
    if (c.indice >= 0)
        w->setProperty("indice", c.indice);
    if (!c.accessibile.nome.empty())
        w->setAccessibleName(qt(c.accessibile.nome));
    if (!c.accessibile.descrizione.empty())
        w->setAccessibleDescription(qt(c.accessibile.descrizione));
    if (c.tab < 0)
        w->setFocusPolicy(Qt::NoFocus);
    applicaStile(c, w);
    return w;
}

void Forma::applicaStile(const Controllo &c, QWidget *w) const
{
    w->setFont(carattere(c.aspetto));
    if (c.tipo == TipoControllo::Label) {
        QPalette tavolozza = w->palette();
        const QColor sfondo = coloreQt(c.aspetto.sfondo, tavolozza);
        QColor testo = coloreQt(c.aspetto.testo, tavolozza);
        // On the light face a dark desktop gets, every caption reaches
        // 4.5 : 1 against what lies behind it (the red legend is darkened).
        if (facciaChiara_)
            testo = leggibile(testo, c.aspetto.trasparente ? palette().color(QPalette::Window) : sfondo);
        tavolozza.setColor(QPalette::WindowText, testo);
        tavolozza.setColor(QPalette::Window, sfondo);
        w->setPalette(tavolozza);
    }
}

void Forma::ordinaTab()
{
    std::vector<const Voce *> ordine;
    for (const Voce &v : voci_)
        if (v.descrizione->tab >= 0 && v.widget->focusPolicy() != Qt::NoFocus)
            ordine.push_back(&v);
    std::sort(ordine.begin(), ordine.end(),
              [](const Voce *a, const Voce *b) { return a->descrizione->tab < b->descrizione->tab; });
    for (std::size_t i = 1; i < ordine.size(); ++i)
        QWidget::setTabOrder(ordine[i - 1]->widget, ordine[i]->widget);
    if (!ordine.empty())
        ordine.front()->widget->setFocus();
}

double Forma::pixelPerTwip() const { return logicalDpiX() / 1440.0; }

QSize Forma::estensione() const
{
    const double s = pixelPerTwip();
    int destra = 0, basso = 0;
    for (const Controllo &c : descrizione_.controlli) {
        destra = std::max(destra, c.left + c.width);
        basso = std::max(basso, c.top + c.height);
    }
    return {int(std::lround(destra * s)), int(std::lround(basso * s))};
}

QRect Forma::inPixel(QRect twip) const
{
    const double s = pixelPerTwip();
    const auto px = [s](int t) { return int(std::lround(t * s)); };
    // Edges are rounded, not sizes, so that neighbours stay flush.
    return {QPoint(px(twip.left()), px(twip.top())),
            QPoint(px(twip.left() + twip.width()) - 1, px(twip.top() + twip.height()) - 1)};
}

void Forma::ridisponi()
{
    const double s = pixelPerTwip();
    for (const Voce &v : voci_) {
        const Controllo &c = *v.descrizione;
        v.widget->setGeometry(inPixel(QRect(c.left, c.top, c.width, c.height)));
        if (c.tipo == TipoControllo::Label && c.aspetto.dimensionaAlTesto)
            v.widget->adjustSize();
        if (auto *riquadro = dynamic_cast<Riquadro *>(v.widget))
            riquadro->scala(15 * s);
    }
    if (areaDisegno_)
        areaDisegno_->setGeometry(inPixel(areaDisegnoTwip_));
    superficie_->setMinimumSize(estensione());
    if (!isMaximized() && !isFullScreen())
        resize(inPixel(QRect(0, 0, descrizione_.larghezza, descrizione_.altezza)).size());
    superficie_->update(); // the canvas follows the new scale at the next paint
    if (ridisposta_)
        ridisposta_();
}

void Forma::dopoRidisposizione(std::function<void()> gestore) { ridisposta_ = std::move(gestore); }

Riquadro *Forma::riquadro(std::string_view nome) const
{
    auto *r = dynamic_cast<Riquadro *>(richiedi(nome));
    if (!r)
        qFatal("%.*s is not a picture box", int(nome.size()), nome.data());
    return r;
}

const Forma::Voce *Forma::trova(std::string_view nome, int indice) const
{
    const auto v = std::find_if(voci_.begin(), voci_.end(), [&](const Voce &v) {
        return v.descrizione->nome == nome && v.descrizione->indice == indice;
    });
    return v == voci_.end() ? nullptr : &*v;
}

const Controllo *Forma::riga(std::string_view nome, int indice) const
{
    const Voce *v = trova(nome, indice);
    return v ? v->descrizione : nullptr;
}

QWidget *Forma::controllo(std::string_view nome, int indice) const
{
    const Voce *v = trova(nome, indice);
    return v ? v->widget : nullptr;
}

QWidget *Forma::richiedi(std::string_view nome, int indice) const
{
    QWidget *w = controllo(nome, indice);
    if (!w)
        qFatal("Form %s has no control %.*s", qPrintable(objectName()), int(nome.size()), nome.data());
    return w;
}

const Controllo *Forma::riga(const QWidget *controllo) const
{
    const auto v =
        std::find_if(voci_.begin(), voci_.end(), [controllo](const Voce &v) { return v.widget == controllo; });
    return v == voci_.end() ? nullptr : v->descrizione;
}

void Forma::alClick(std::string_view nome, std::function<void()> gestore)
{
    auto *pulsante = qobject_cast<QPushButton *>(richiedi(nome));
    if (!pulsante)
        qFatal("%.*s is not a button", int(nome.size()), nome.data());
    connect(pulsante, &QPushButton::clicked, this, [gestore = std::move(gestore)] { gestore(); });
}

void Forma::alPaint(std::function<void()> gestore) { paint_ = std::move(gestore); }

void Forma::alSuggerimento(std::function<std::optional<std::string>(double x, double y)> gestore)
{
    suggerimento_ = std::move(gestore);
}

void Forma::alMenu(std::function<void(double x, double y, bool daTastiera)> gestore) { menu_ = std::move(gestore); }

void Forma::impostaImmagine(std::string_view nome, QSize pixel, std::function<void(QPainter &)> disegno)
{
    riquadro(nome)->imposta(pixel, std::move(disegno));
}

void Forma::alSuggerimentoImmagine(std::string_view nome,
                                   std::function<std::optional<std::string>(QPointF punto)> gestore)
{
    riquadro(nome)->alSuggerimento(std::move(gestore));
}

void Forma::alClicImmagine(std::string_view nome, std::function<void(QPointF punto)> gestore)
{
    riquadro(nome)->alClic(std::move(gestore));
}

void Forma::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (QWindow *finestra = windowHandle()) {
        // A screen of another DPI gives the twips another size in pixels.
        connect(finestra, &QWindow::screenChanged, this, &Forma::ridisponi, Qt::UniqueConnection);
    }
}

QWidget *Forma::superficie() const { return superficie_; }

void Forma::mostraControllo(QWidget *w)
{
    // The control as laid out: a combo box, not the edit field inside it.
    while (w->parentWidget() != superficie_)
        w = w->parentWidget();
    const QRect r = w->geometry();
    const auto scorri = [](QScrollBar *barra, int inizio, int fine, int visibile) {
        // A little room around the control where the view has it.
        const int margine = std::clamp((visibile - (fine - inizio)) / 2, 0, 8);
        if (fine + margine > barra->value() + visibile)
            barra->setValue(fine + margine - visibile);
        if (inizio - margine < barra->value())
            barra->setValue(inizio - margine);
    };
    const QSize vista = scorrimento_->viewport()->size();
    scorri(scorrimento_->horizontalScrollBar(), r.left(), r.left() + r.width(), vista.width());
    scorri(scorrimento_->verticalScrollBar(), r.top(), r.top() + r.height(), vista.height());
}

} // namespace runtime
