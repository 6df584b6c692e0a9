#include "form16.h"

#include "grafico.h"
#include "immagini.h"
#include "layout.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace finestra {

namespace {

QIcon icona()
{
    QPixmap pixmap(sottomarino::dimensione());
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    sottomarino::disegna(p);
    return QIcon(pixmap);
}

} // namespace

Form16::Form16(QWidget *genitore)
    : runtime::Forma(layoutForm16(), genitore)
{
    setWindowIcon(icona());
    impostaImmagine("Picture3", roc::dimensione(), roc::disegna);
    impostaImmagine("Picture1", sottomarino::dimensione(), sottomarino::disegna);
    alPaint([this] { Form_Paint(); });
}

void Form16::Form_Paint() { grafico::disegnasfondo(tela()); }

} // namespace finestra
