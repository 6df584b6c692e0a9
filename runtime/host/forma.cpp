// SPDX-License-Identifier: GPL-3.0-or-later
#include "forma.h"

#include "elementi.h"
#include "raster.h"
#include "tasti.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {

namespace {

QString qt(std::string_view testo) { return QString::fromUtf8(testo.data(), qsizetype(testo.size())); }
std::string utf8(const QString &testo) { return testo.toStdString(); }

} // namespace

// The form's client area: the canvas beneath every control, as large as the
// layout or the window, whichever is larger. When the window is smaller, the
// scroll area around it shows scroll bars.
class Forma::Superficie : public QWidget {
public:
    explicit Superficie(Forma &forma)
        : forma_(forma)
    {
        setAutoFillBackground(true);
        setMouseTracking(true); // the readout follows the cursor
    }

protected:
    void paintEvent(QPaintEvent *evento) override { forma_.dipingi(*evento); }

    void mouseMoveEvent(QMouseEvent *evento) override
    {
        if (!forma_.suggerimento_)
            return;
        const QPointF twip = evento->position() / forma_.pixelPerTwip();
        if (const auto testo = forma_.suggerimento_(twip.x(), twip.y()))
            QToolTip::showText(evento->globalPosition().toPoint(), QString::fromStdString(*testo), this);
        else
            QToolTip::hideText();
    }

    void leaveEvent(QEvent *) override { QToolTip::hideText(); }

    // The menu key and Shift+F10 ask the focused control for its context
    // menu, as the mouse's right button does; one that has none passes the
    // request on to the form. Key presses of controls that ignore them end
    // here.
    void keyPressEvent(QKeyEvent *evento) override
    {
        const bool menu =
            evento->key() == Qt::Key_Menu || (evento->key() == Qt::Key_F10 && evento->modifiers() == Qt::ShiftModifier);
        if (!menu) {
            QWidget::keyPressEvent(evento);
            return;
        }
        QWidget *fuoco = QApplication::focusWidget();
        QWidget *bersaglio = fuoco && isAncestorOf(fuoco) ? fuoco : this;
        const QPoint centro = bersaglio->rect().center();
        QContextMenuEvent richiesta(QContextMenuEvent::Keyboard, centro, bersaglio->mapToGlobal(centro));
        QApplication::sendEvent(bersaglio, &richiesta);
    }

    // Reaches here from the surface itself and from every control that has no
    // menu of its own (labels, buttons, pictures); text boxes keep theirs.
    void contextMenuEvent(QContextMenuEvent *evento) override
    {
        if (!forma_.menu_)
            return;
        const QPointF twip = QPointF(evento->pos()) / forma_.pixelPerTwip();
        const bool daTastiera = evento->reason() == QContextMenuEvent::Keyboard;
        forma_.menu_(twip.x(), twip.y(), daTastiera);
    }

private:
    Forma &forma_;
};

namespace {

// Far beyond any number, and short enough that a pasted megabyte does not
// freeze the window: a line edit lays its whole text out again at every blink
// of the cursor.
constexpr int lunghezzaMassima = 32767;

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
        // design face is narrower than the substitutes: the padded captions
        // break where they were meant to only when the substitute is
        // narrowed to match.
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
}

void Forma::collegaDidascalie()
{
    for (const Voce &v : voci_) {
        const Controllo &c = *v.descrizione;
        if (c.accessibile.didascaliaDi.empty())
            continue;
        auto *didascalia = qobject_cast<QLabel *>(v.widget);
        if (!didascalia)
            qFatal("%s captions %s but is not a label", c.nome.c_str(), c.accessibile.didascaliaDi.c_str());
        didascalia->setBuddy(richiedi(c.accessibile.didascaliaDi));
    }
    // On Linux a screen reader names a combo box after its caption, never
    // after its accessible name: a choice without a caption on the form gets
    // one that is never shown.
    for (const Voce &v : voci_) {
        const Controllo &c = *v.descrizione;
        if (c.tipo != TipoControllo::ComboBox || c.accessibile.nome.empty())
            continue;
        const bool haDidascalia = std::any_of(voci_.begin(), voci_.end(), [&c](const Voce &d) {
            return d.descrizione->accessibile.didascaliaDi == c.nome;
        });
        if (haDidascalia)
            continue;
        auto *didascalia = new QLabel(qt(c.accessibile.nome), superficie_);
        didascalia->setObjectName(qt(c.nome) + QStringLiteral("_didascalia"));
        didascalia->setBuddy(v.widget);
        didascalia->hide();
    }
}

// The area of the drawing as a screen reader meets it: a chart with a name
// and a description of what it shows. It draws nothing and lets the mouse
// through to the form.
class Forma::AreaDisegno : public QWidget {
public:
    explicit AreaDisegno(QWidget *genitore)
        : QWidget(genitore)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("areaDisegno"));
    }

    // What a screen reader meets for the drawing area: a chart.
    static QAccessibleInterface *interfaccia(const QString &, QObject *oggetto)
    {
        if (auto *area = dynamic_cast<AreaDisegno *>(oggetto))
            return new QAccessibleWidget(area, QAccessible::Chart);
        return nullptr;
    }
};

void installaAccessibilita()
{
    static bool installata = false;
    if (installata)
        return;
    QAccessible::installFactory(&Forma::interfacciaDelDisegno);
    installata = true;
}

QAccessibleInterface *Forma::interfacciaDelDisegno(const QString &classe, QObject *oggetto)
{
    return AreaDisegno::interfaccia(classe, oggetto);
}

void Forma::descriviDisegno(QRect twip, std::string_view nome, std::string_view descrizione)
{
    if (!areaDisegno_) {
        areaDisegno_ = new AreaDisegno(superficie_);
        areaDisegno_->lower(); // beneath every control
        areaDisegno_->show();
    }
    areaDisegnoTwip_ = twip;
    areaDisegno_->setAccessibleName(qt(nome));
    areaDisegno_->setAccessibleDescription(qt(descrizione));
    ridisponi();
}

QWidget *Forma::crea(const Controllo &c)
{
    QWidget *w = nullptr;
    switch (c.tipo) {
    case TipoControllo::TextBox: {
        auto *casella = new QLineEdit(qt(c.testo), superficie_);
        casella->setMaxLength(lunghezzaMassima);
        w = casella;
        break;
    }
    case TipoControllo::ComboBox: {
        auto *combo = new QComboBox(superficie_);
        combo->setEditable(true);
        combo->lineEdit()->setMaxLength(lunghezzaMassima);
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
        tavolozza.setColor(QPalette::WindowText, coloreQt(c.aspetto.testo, tavolozza));
        tavolozza.setColor(QPalette::Window, coloreQt(c.aspetto.sfondo, tavolozza));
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

void Forma::scriviDidascalia(QLabel *etichetta, std::string_view testo)
{
    const QString nuovo = qt(testo);
    const bool uguale = etichetta->text() == nuovo;
    etichetta->setText(nuovo);
    if (uguale && etichetta->accessibleName().isEmpty()) {
        // A screen reader hears every result a handler writes, also one
        // that happens to equal the last: the label itself is silent then.
        QAccessibleEvent evento(etichetta, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&evento);
    }
    if (const Controllo *r = riga(etichetta); r && r->aspetto.dimensionaAlTesto)
        etichetta->adjustSize();
}

void Forma::alClick(std::string_view nome, std::function<void()> gestore)
{
    auto *pulsante = qobject_cast<QPushButton *>(richiedi(nome));
    if (!pulsante)
        qFatal("%.*s is not a button", int(nome.size()), nome.data());
    connect(pulsante, &QPushButton::clicked, this, [gestore = std::move(gestore)] { gestore(); });
}

void Forma::alTasto(std::string_view nome, FiltroTasti filtro)
{
    QWidget *casella = richiedi(nome);
    // Text composed by an input method would reach the box without a key
    // press, past the handler.
    casella->setAttribute(Qt::WA_InputMethodEnabled, false);
    casella->installEventFilter(this);
    tastiera_[casella] = std::move(filtro);
}

void Forma::alPaint(std::function<void()> gestore) { paint_ = std::move(gestore); }

void Forma::alSuggerimento(std::function<std::optional<std::string>(double x, double y)> gestore)
{
    suggerimento_ = std::move(gestore);
}

void Forma::alMenu(std::function<void(double x, double y, bool daTastiera)> gestore) { menu_ = std::move(gestore); }

void Forma::spiega(QWidget *controllo, std::string_view testo)
{
    controllo->setToolTip(qt(testo));
    controllo->setAccessibleDescription(qt(testo));
}

QPoint Forma::puntoGlobale(double x, double y) const
{
    const double s = pixelPerTwip();
    return superficie_->mapToGlobal(QPointF(x * s, y * s)).toPoint();
}

std::string Forma::nomeDi(const QWidget *controllo) const
{
    for (const QLabel *etichetta : superficie_->findChildren<QLabel *>())
        if (etichetta->buddy() == controllo)
            return etichetta->text().toStdString();
    return controllo->accessibleName().toStdString();
}

QImage Forma::immagine(QRect twip, std::span<QWidget *const> controlliMostrati) const
{
    const QRect pixel = inPixel(twip);
    const qreal rapporto = superficie_->devicePixelRatioF();
    QImage risultato((QSizeF(pixel.size()) * rapporto).toSize(), QImage::Format_ARGB32_Premultiplied);
    risultato.setDevicePixelRatio(rapporto);
    risultato.fill(Qt::transparent);
    QPainter p(&risultato);
    // The surface's background and canvas, without its controls...
    superficie_->render(&p, QPoint(), QRegion(pixel), QWidget::DrawWindowBackground);
    // ...then the controls asked for, each where it stands.
    for (QWidget *w : controlliMostrati) {
        if (w->isVisible())
            w->render(&p, w->geometry().topLeft() - pixel.topLeft(), QRegion(), QWidget::DrawChildren);
    }
    return risultato;
}

void Forma::impostaImmagine(std::string_view nome, QSize pixel, std::function<void(QPainter &)> disegno)
{
    auto *riquadro = dynamic_cast<Riquadro *>(richiedi(nome));
    if (!riquadro)
        qFatal("%.*s is not a picture box", int(nome.size()), nome.data());
    riquadro->imposta(pixel, std::move(disegno));
}

bool Forma::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(oggetto, evento);
    const auto gestore = tastiera_.find(oggetto);
    if (gestore == tastiera_.end() || sostituendo_)
        return QWidget::eventFilter(oggetto, evento);
    auto *tasto = static_cast<QKeyEvent *>(evento);
    // Undo, cut, copy, paste and the like reach the box as shortcuts: its
    // handler judges only what would be typed.
    if (modificaStandard(*tasto))
        return false;
    const auto codice = codiceDelTasto(*tasto);
    if (!codice)
        return false;
    const std::optional<char16_t> dato = gestore->second(*codice);
    if (dato == *codice)
        return false;
    if (dato) {
        // The handler typed another character instead.
        const QString testo{QChar(*dato)};
        QKeyEvent sostituto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, testo);
        sostituendo_ = true;
        QCoreApplication::sendEvent(oggetto, &sostituto);
        sostituendo_ = false;
    }
    return true;
}

void Forma::tracciaCambiamento()
{
    if (dentroPaint_ || aggiornamentoChiesto_)
        return;
    aggiornamentoChiesto_ = true;
    superficie_->update();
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

void Forma::dipingi(const QPaintEvent &evento)
{
    aggiornamentoChiesto_ = false;
    if (!dipinta_) {
        dipinta_ = true;
        dentroPaint_ = true;
        if (paint_)
            paint_();
        dentroPaint_ = false;
    }

    // The canvas is drawn in logical pixels and shown enlarged to the device
    // pixels, one logical pixel to a block: at every device pixel ratio the
    // chart is the same, pixel for pixel, in logical coordinates.
    const double scala = pixelPerTwip();
    const QSize area = superficie_->size();
    if (cache_.versione != tela_.versione() || cache_.scala != scala || cache_.area != area) {
        Raster r = rasterizza(tela_, scala, area, palette(), std::move(cache_.immagine));
        cache_ = {tela_.versione(), scala, area, std::move(r.immagine), r.origine};
    }
    if (cache_.immagine.isNull())
        return;
    QPainter p(superficie_);
    p.setClipRegion(evento.region());
    p.drawImage(cache_.origine, cache_.immagine);
}

} // namespace runtime
