// SPDX-License-Identifier: GPL-3.0-or-later
// The form for screen readers: captions as buddies, the drawing area as a
// chart, results announced as written, descriptions.
#include "elementi.h"
#include "forma_interna.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>

namespace runtime {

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

namespace {

// What a screen reader speaks when it shows: a notification with the text as
// its name. It paints nothing, takes no focus and lets the mouse through.
class Annuncio : public QWidget {
public:
    explicit Annuncio(QWidget *genitore)
        : QWidget(genitore)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("annuncio"));
        setGeometry(0, 0, 1, 1);
        hide();
    }
};

} // namespace

void Forma::annuncia(std::string_view testo)
{
    if (!annuncio_)
        annuncio_ = new Annuncio(superficie_);
    // Hidden and shown again: each announcement is a notification of its own,
    // also one with the same text as the last.
    annuncio_->hide();
    annuncio_->setAccessibleName(qt(testo));
    annuncio_->show();
}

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
    // A picture box is an image with its name and description, which a
    // screen reader speaks when Tab reaches it ("Curve ROC, image"), not a
    // silent frame.
    if (auto *riquadro = dynamic_cast<Riquadro *>(oggetto))
        return new QAccessibleWidget(riquadro, QAccessible::Graphic);
    if (auto *annuncio = dynamic_cast<Annuncio *>(oggetto))
        return new QAccessibleWidget(annuncio, QAccessible::Notification);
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

void Forma::spiega(QWidget *controllo, std::string_view testo)
{
    controllo->setToolTip(qt(testo));
    controllo->setAccessibleDescription(qt(testo));
}

std::string Forma::nomeDi(const QWidget *controllo) const
{
    for (const QLabel *etichetta : superficie_->findChildren<QLabel *>())
        if (etichetta->buddy() == controllo)
            return etichetta->text().toStdString();
    return controllo->accessibleName().toStdString();
}

} // namespace runtime
