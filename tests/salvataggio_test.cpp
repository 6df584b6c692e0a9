// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the chart: nothing a person had is destroyed, no failure is
// reported as success, the file's name decides its format, and each file
// shows what the window shows.
#include "controlli.h"
#include "esportazione.h"
#include "file_di_prova.h"
#include "form16_di_prova.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

namespace c = finestra::controlli;
using finestra::Formato;

namespace {

using file_di_prova::leggi;

// What each format's files begin with.
bool inizioDi(Formato formato, const QByteArray &dati)
{
    // Only the leading bytes are checked, plus, for SVG, that an svg element appears somewhere:
    // enough to tell the four formats apart, not to validate a file.
    switch (formato) {
    case Formato::PNG: return dati.startsWith("\x89PNG\r\n");
    case Formato::JPEG: return dati.startsWith("\xff\xd8\xff");
    case Formato::SVG: return dati.startsWith("<?xml") && dati.contains("<svg");
    case Formato::PDF: return dati.startsWith("%PDF-");
    }
    // Reached only for a Formato value outside the four handled cases.
    return false;
}

// Whether a file of that format ends where the format says it ends.
bool completo(Formato formato, const QByteArray &dati)
{
    // Only the tail is checked. For SVG and PDF, trailing whitespace is trimmed first, so a final
    // newline does not count as a cut-off file.
    switch (formato) {
    case Formato::PNG: return dati.endsWith(QByteArray::fromHex("0000000049454e44ae426082")); // IEND
    case Formato::JPEG: return dati.endsWith("\xff\xd9");
    case Formato::SVG: return dati.trimmed().endsWith("</svg>");
    case Formato::PDF: return dati.trimmed().endsWith("%%EOF");
    }
    return false;
}

// Every test starts from a shown form loaded with the example and calculated, so the chart has
// content. The R caption must read "17"; a fatal failure in SetUp keeps googletest from running
// the test body.
class Salvataggio : public testing::Test, protected Form16DiProva {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mostra());
        esempio();
        premi(c::calcolo);
        ASSERT_EQ(didascalia(c::R), "17");
    }

    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the tmpfs is detached before
        // cartella's destructor removes the directory beneath it. MNT_DETACH lets the unmount go
        // ahead even if something still holds the filesystem.
        if (!montata.isEmpty())
            umount2(montata.toLocal8Bit().constData(), MNT_DETACH);
    }

    // A small filesystem of its own (root only): `opzioni` as mount(2) takes them.
    bool monta(const QString &dove, unsigned long opzioni, const char *dati)
    {
        // Without root, it returns false without trying, so callers can skip. Only the last
        // successful mount is recorded in montata, and only that one is undone in TearDown.
        if (geteuid() != 0 || mount("tmpfs", dove.toLocal8Bit().constData(), "tmpfs", opzioni, dati) != 0)
            return false;
        montata = dove;
        return true;
    }

    // Names inside the fixture's own temporary directory, which QTemporaryDir removes when the
    // fixture is destroyed.
    QString percorso(const QString &nome) const { return cartella.filePath(nome); }

    QTemporaryDir cartella;
    QString montata;
};

// A valid file of the same format, unlike anything the chart would write.
QByteArray vecchioFile(Formato formato)
{
    // Every old file is valid but differs from what the chart writes, so comparing bytes
    // afterwards shows whether it was overwritten.
    if (formato == Formato::SVG)
        return "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"/>";
    if (formato == Formato::PDF)
        return QByteArray("%PDF-1.4\n% un vecchio documento\n") + QByteArray(2000, 'x') + "\n%%EOF\n";
    // PNG and JPEG come from a 64×64 dark green image encoded in memory through a QBuffer.
    QImage immagine(64, 64, QImage::Format_RGB32);
    immagine.fill(Qt::darkGreen);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, formato == Formato::PNG ? "PNG" : "JPEG");
    return b.data();
}

// The name a test saves under, and the format that name stands for.
struct Caso {
    const char *nome;
    Formato formato;
};

class SalvataggioInOgniFormato : public Salvataggio, public testing::WithParamInterface<Caso> {};

TEST_P(SalvataggioInOgniFormato, OnAFullDiskTheOldFileKeepsItsBytesAndTheFailureIsSaid)
{
    // The tmpfs is mounted over the temporary directory itself, so everything the test writes
    // lands on a disk capped at 128 KiB.
    if (!monta(cartella.path(), 0, "size=128k"))
        GTEST_SKIP() << "a filesystem of 128 KiB needs root";
    const QString nome = percorso(QString::fromLatin1(GetParam().nome));
    const QByteArray vecchio = vecchioFile(GetParam().formato);
    ASSERT_TRUE(file_di_prova::scrivi(nome, vecchio));
    // Fill the disk up to its last 4 KiB.
    struct statvfs disco {};
    ASSERT_EQ(statvfs(cartella.path().toLocal8Bit().constData(), &disco), 0);
    // Space available to unprivileged users: f_bavail blocks times the fragment size f_frsize.
    const qint64 libero = qint64(disco.f_bavail) * qint64(disco.f_frsize);
    ASSERT_GT(libero, 4096);
    // The filler leaves 4096 bytes free, while the next assertion requires the new file to exceed
    // 8192, so the save cannot write it whole.
    ASSERT_TRUE(file_di_prova::scrivi(percorso(QStringLiteral("riempitivo")), QByteArray(int(libero - 4096), '\0')));
    ASSERT_GT(form->graficoComeFile(GetParam().formato).size(), 8192) << "the new file must not fit";

    QString errore;
    // The save must report failure, keep the old file's bytes, and say both that the disk is full
    // and that the file stayed as it was.
    EXPECT_FALSE(form->salvaGrafico(nome, &errore));
    EXPECT_EQ(leggi(nome), vecchio) << "the old file was damaged";
    EXPECT_TRUE(errore.contains(QStringLiteral("il disco è pieno"))) << errore.toStdString();
    EXPECT_TRUE(errore.contains(QStringLiteral("rimasto com'era"))) << errore.toStdString();
    // Two files means the old one and riempitivo; a third would be a temporary left by the failed
    // save.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files).size(), 2) << "a temporary file was left behind";
}

TEST_P(SalvataggioInOgniFormato, OntoADeviceThatIsAlwaysFullNothingIsReplacedAndTheFailureIsSaid)
{
    // A device of our own where root can make one, so that nothing outside
    // this test is at stake; else the system's /dev/full.
    const QString dispositivo = percorso(QStringLiteral("pieno"));
    // mknod needs privilege; when it fails, the name points at the system's device instead,
    // through a symbolic link.
    if (mknod(dispositivo.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), dispositivo));
    }
    const QString nome = percorso(QString::fromLatin1(GetParam().nome));
    // The saved name is a symbolic link to the device. stat follows it, so if the save had swapped
    // the name for a regular file, S_ISCHR would fail.
    ASSERT_TRUE(QFile::link(dispositivo, nome));

    QString errore;
    EXPECT_FALSE(form->salvaGrafico(nome, &errore));
    EXPECT_FALSE(errore.isEmpty());
    struct stat dopo {};
    ASSERT_EQ(stat(nome.toLocal8Bit().constData(), &dopo), 0);
    EXPECT_TRUE(S_ISCHR(dopo.st_mode)) << "the device was replaced by a file";
}

TEST_P(SalvataggioInOgniFormato, ANewFileIsWholeAndOfItsFormat)
{
    const QString nome = percorso(QString::fromLatin1(GetParam().nome));
    // An old file is put in place first, so the test covers replacing a file, not just creating
    // one.
    ASSERT_TRUE(file_di_prova::scrivi(nome, vecchioFile(GetParam().formato)));
    QString errore;
    ASSERT_TRUE(form->salvaGrafico(nome, &errore)) << errore.toStdString();
    const QByteArray dati = leggi(nome);
    EXPECT_TRUE(inizioDi(GetParam().formato, dati));
    EXPECT_TRUE(completo(GetParam().formato, dati)) << "the file ends before its format's end";
    // The very bytes drawn; a PDF carries the moment it was made (and,
    // with newer Qt, a fresh document id), so only its end is compared.
    if (GetParam().formato != Formato::PDF) {
        // For the other formats, the saved bytes must equal graficoComeFile exactly.
        EXPECT_TRUE(dati == form->graficoComeFile(GetParam().formato)) << "not the drawing of the chart";
    }
}

INSTANTIATE_TEST_SUITE_P(Formati, SalvataggioInOgniFormato,
                         testing::Values(Caso{"vecchio.png", Formato::PNG}, Caso{"vecchio.svg", Formato::SVG},
                                         Caso{"vecchio.pdf", Formato::PDF}, Caso{"vecchio.jpg", Formato::JPEG}),
                         [](const auto &info) {
                             // Each instance is named after its format's extension, as
                             // estensioneDelFormato gives it.
                             return std::string(finestra::estensioneDelFormato(info.param.formato).toLatin1());
                         });

TEST_F(Salvataggio, AFolderThatDoesNotExistOrCannotBeWrittenIsNamedAsSuch)
{
    QString errore;
    // A missing parent folder must be reported as a folder that does not exist.
    EXPECT_FALSE(form->salvaGrafico(percorso(QStringLiteral("manca/grafico.png")), &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("la cartella")) && errore.contains(QStringLiteral("non esiste")))
        << errore.toStdString();

    // A folder this user may not write into: as root, a read-only disk.
    const QString protetta = percorso(QStringLiteral("protetta"));
    ASSERT_TRUE(QDir().mkpath(protetta));
    const bool sonoRoot = geteuid() == 0;
    // Root ignores permission bits, so as root the folder becomes a read-only tmpfs and the
    // message must say read-only. Otherwise the owner's write bit is removed, and the message must
    // say permission denied.
    if (sonoRoot)
        ASSERT_TRUE(monta(protetta, MS_RDONLY, "size=128k"));
    else
        ASSERT_TRUE(QFile::setPermissions(protetta, QFile::ReadOwner | QFile::ExeOwner));
    errore.clear();
    EXPECT_FALSE(form->salvaGrafico(protetta + QStringLiteral("/grafico.png"), &errore));
    EXPECT_TRUE(errore.contains(sonoRoot ? QStringLiteral("sola lettura") : QStringLiteral("permesso negato")))
        << errore.toStdString();
    // Write permission is restored so that QTemporaryDir can delete the folder; as root, TearDown
    // unmounts it instead.
    if (!sonoRoot)
        QFile::setPermissions(protetta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(Salvataggio, AnExistingFileThatMayNotBeWrittenIsRefusedWithPermissionDenied)
{
    // Run again without privileges by CTest (salvataggio_senza_privilegi):
    // root may write anything.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const QString nome = percorso(QStringLiteral("sola.png"));
    const QByteArray vecchio = vecchioFile(Formato::PNG);
    ASSERT_TRUE(file_di_prova::scrivi(nome, vecchio));
    // With only read permission for the owner, the save must be refused and the old bytes stay.
    ASSERT_TRUE(QFile::setPermissions(nome, QFile::ReadOwner));
    QString errore;
    EXPECT_FALSE(form->salvaGrafico(nome, &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("permesso negato"))) << errore.toStdString();
    EXPECT_EQ(leggi(nome), vecchio);
}

// A name as the save dialog returns it, the filter chosen there, and what
// becomes of it.
struct Nome {
    // The name passed to salvaConNome.
    const char *dato;
    // The filter selected in the dialog, whose extension is used when the name has none.
    Formato filtro;
    const char *scritto; // null: nothing is written, a message says why
    // The format the written file must start as.
    Formato formato;
};

class NomiDiFile : public Salvataggio, public testing::WithParamInterface<Nome> {};

TEST_P(NomiDiFile, TheExtensionDecidesTheFormatAndNoFormatIsWrittenUnderAnotherName)
{
    const Nome &n = GetParam();
    form->salvaConNome(percorso(QString::fromUtf8(n.dato)), n.filtro);
    // Hidden files are listed too, so a file such as ".nascosto", or any dot-file left behind,
    // counts as written.
    const QStringList scritti = QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden);
    if (!n.scritto) {
        EXPECT_TRUE(scritti.isEmpty()) << scritti.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(registro->messaggi.size(), 1u);
        // The refusal names the accepted extensions.
        EXPECT_NE(registro->messaggi.front().find(".png, .jpg, .svg o .pdf"), std::string::npos);
        return;
    }
    EXPECT_TRUE(registro->messaggi.empty());
    // Exactly one file with the expected name. A name without an extension takes the filter's, and
    // a trailing dot counts as none: "punto." becomes "punto.png". A known extension beats the
    // filter in any case ("FOTO.JPEG" under the SVG filter is written as JPEG). Unknown ones such
    // as .txt or .svgz are refused, and so is a name that is only a dot and a word.
    EXPECT_EQ(scritti, QStringList{QString::fromUtf8(n.scritto)});
    EXPECT_TRUE(inizioDi(n.formato, leggi(percorso(QString::fromUtf8(n.scritto)))));
}

INSTANTIATE_TEST_SUITE_P(Nomi, NomiDiFile,
                         testing::Values(Nome{"grafico", Formato::PNG, "grafico.png", Formato::PNG},
                                         Nome{"disegno", Formato::SVG, "disegno.svg", Formato::SVG},
                                         Nome{"documento", Formato::PDF, "documento.pdf", Formato::PDF},
                                         Nome{"punto.", Formato::PNG, "punto.png", Formato::PNG},
                                         Nome{"foto.jpg", Formato::PNG, "foto.jpg", Formato::JPEG},
                                         Nome{"FOTO.JPEG", Formato::SVG, "FOTO.JPEG", Formato::JPEG},
                                         Nome{"figura.svg", Formato::PNG, "figura.svg", Formato::SVG},
                                         Nome{"note.txt", Formato::PNG, nullptr, Formato::PNG},
                                         Nome{"grafico.svgz", Formato::SVG, nullptr, Formato::SVG},
                                         Nome{".nascosto", Formato::PNG, nullptr, Formato::PNG}),
                         [](const auto &info) {
                             // Test names keep letters and digits only; other characters become
                             // '_', and the index keeps names unique.
                             std::string nome;
                             for (const char c : std::string(info.param.dato))
                                 nome += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return nome + "_" + std::to_string(info.index);
                         });

TEST_F(Salvataggio, ANameTypedWithoutExtensionIsAskedAboutWithTheExtensionItWillHave)
{
    const QString prezioso = percorso(QStringLiteral("prezioso.png"));
    const QByteArray vecchio = vecchioFile(Formato::PNG);
    ASSERT_TRUE(file_di_prova::scrivi(prezioso, vecchio));

    // The dialog adds the chosen filter's extension to "prezioso".
    const auto dialogo = form->dialogoDiSalvataggio();
    // Qt's own dialog is used so the test can drive it and find its widgets.
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setDirectory(cartella.path());
    dialogo->selectFile(QStringLiteral("prezioso"));
    // QFileDialog's accept is not public; calling it through QDialog still dispatches to the file
    // dialog's override, which adds the filter's extension.
    static_cast<QDialog *>(dialogo.get())->accept(); // as its Save button does
    ASSERT_EQ(dialogo->result(), QDialog::Accepted);
    // The extension was added, giving the path of the file that already exists.
    ASSERT_EQ(dialogo->selectedFiles(), QStringList{prezioso});

    // Answered no: the old file stays.
    registro->risposta = false;
    // Answering no must leave the file untouched. Exactly one question is asked, and it names the
    // file with its extension.
    form->salvaConNome(dialogo->selectedFiles().constFirst(),
                       finestra::formatoDelFiltro(dialogo->selectedNameFilter()));
    ASSERT_EQ(registro->domande.size(), 1u);
    EXPECT_NE(registro->domande.front().find("prezioso.png esiste già"), std::string::npos)
        << registro->domande.front();
    EXPECT_EQ(leggi(prezioso), vecchio);
    // Answered yes: replaced.
    registro->risposta = true;
    // Passing the bare name with the PNG filter shows that salvaConNome itself adds the extension
    // before asking; the second question is answered yes.
    form->salvaConNome(percorso(QStringLiteral("prezioso")), Formato::PNG);
    EXPECT_EQ(registro->domande.size(), 2u);
    EXPECT_TRUE(inizioDi(Formato::PNG, leggi(prezioso)));
    EXPECT_NE(leggi(prezioso), vecchio);

    // Choosing another filter changes the extension added.
    const auto altro = form->dialogoDiSalvataggio();
    altro->setOption(QFileDialog::DontUseNativeDialog);
    altro->setDirectory(cartella.path());
    // As a person chooses it: the filter list's entry activated.
    auto *tipi = altro->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(tipi, nullptr);
    const int pdf = tipi->findText(QStringLiteral("Documento PDF (*.pdf)"));
    ASSERT_GE(pdf, 0);
    tipi->setCurrentIndex(pdf);
    // setCurrentIndex does not emit activated, which is what the dialog reacts to when a person
    // picks a filter, so both signals are emitted here.
    emit tipi->activated(pdf);
    emit tipi->textActivated(tipi->itemText(pdf));
    altro->selectFile(QStringLiteral("prezioso"));
    static_cast<QDialog *>(altro.get())->accept();
    EXPECT_EQ(altro->selectedFiles().join(QLatin1Char(' ')).toStdString(),
              percorso(QStringLiteral("prezioso.pdf")).toStdString());
    EXPECT_EQ(finestra::formatoDelFiltro(altro->selectedNameFilter()), Formato::PDF);
}

// The window's chart region at ratio 1, as the PNG holds it.
QImage graficoDellaFinestra(const finestra::Form16 &form)
{
    // Converted to RGB32 so its pixels compare directly with the rendered page's.
    QImage immagine = form.immagineGrafico().convertToFormat(QImage::Format_RGB32);
    immagine.setDevicePixelRatio(1);
    return immagine;
}

// Of the pixels of `colore` in `a` outside `escluse`, the share that has
// one of the same colour within a pixel in `b`.
double ritrovati(const QImage &a, const QImage &b, QRgb colore, const QRegion &escluse)
{
    // A pixel counts as found if the same colour lies within one pixel in b, which tolerates
    // one-pixel shifts between the PDF rasterizer and the window.
    int tutti = 0, trovati = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != colore || escluse.contains(QPoint(x, y)))
                continue;
            ++tutti;
            bool trovato = false;
            for (int dy = -1; dy <= 1 && !trovato; ++dy)
                for (int dx = -1; dx <= 1 && !trovato; ++dx)
                    trovato = b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) == colore;
            trovati += trovato;
        }
    // A colour absent from a gives 0, so the caller's > 0.95 check fails rather than passing with
    // nothing compared.
    return tutti ? double(trovati) / tutti : 0;
}

TEST_F(Salvataggio, ThePdfHasTheChartsTextAndLooksLikeTheWindowsChart)
{
    // At other ratios the window's image would not match a page rendered at 96 DPI pixel for
    // pixel.
    if (form->devicePixelRatioF() != 1)
        GTEST_SKIP() << "compared with the window at ratio 1";
    const QString pdf = percorso(QStringLiteral("grafico.pdf"));
    ASSERT_TRUE(form->salvaGrafico(pdf));

    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // waitForFinished also returns false when the program cannot start.
    ASSERT_TRUE(testo.waitForFinished(30000)) << "pdftotext (poppler-utils) did not run";
    // simplified collapses the layout's spacing, and captions are checked word by word, since
    // words may be spaced differently in the extracted text.
    const QString letto = QString::fromUtf8(testo.readAllStandardOutput()).simplified();
    for (const c::Nome nome : c::didascalieDelGrafico)
        for (const QString &parola :
             QString::fromStdString(didascaliaDi(*form, nome)).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_TRUE(letto.contains(parola))
                << "\"" << parola.toStdString() << "\" of \"" << didascaliaDi(*form, nome)
                << "\" is not in the PDF's text: " << letto.toStdString();

    // Rendered at 96 DPI without smoothing, the page has the window's
    // chart: its size, and the curve, the FOM line, the marker and the grid
    // where the window draws them.
    QProcess pagina;
    const QString radice = percorso(QStringLiteral("pagina"));
    // Anti-aliasing is off for both text and vectors, so lines keep their exact colours;
    // -singlefile writes radice.png with no page number added.
    pagina.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                              QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                              QStringLiteral("no"), QStringLiteral("-singlefile"), pdf, radice});
    ASSERT_TRUE(pagina.waitForFinished(30000));
    const QImage resa = QImage(radice + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    const QImage finestra = graficoDellaFinestra(*form);
    ASSERT_EQ(resa.size(), finestra.size());
    // The captions' glyphs are rasterized by another engine: their words
    // were read above; here the drawing around them is compared.
    QRegion didascalie;
    for (const c::Nome nome : c::didascalieDelGrafico)
        didascalie += form->controllo(nome)->geometry();
    // Each colour is checked in both directions: the PDF must neither miss what the window draws
    // nor add to it.
    for (const QRgb colore : {qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 0, 192)}) {
        EXPECT_GT(ritrovati(finestra, resa, colore, didascalie), 0.95)
            << std::hex << colore << ": the window's in the PDF";
        EXPECT_GT(ritrovati(resa, finestra, colore, didascalie), 0.95)
            << std::hex << colore << ": the PDF's in the window";
    }
}

TEST_F(Salvataggio, TheSvgOpensAtTheChartsSizeWithFontsThatFallBackAsTheWindows)
{
    // Only start elements are read: the root svg's width and height, and the font-family of each
    // text element.
    QXmlStreamReader xml(form->graficoComeFile(Formato::SVG));
    QString larghezza, altezza;
    QStringList famiglie;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg")) {
            larghezza = xml.attributes().value(QLatin1String("width")).toString();
            altezza = xml.attributes().value(QLatin1String("height")).toString();
        }
        if (xml.name() == QLatin1String("text"))
            famiglie << xml.attributes().value(QLatin1String("font-family")).toString();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Millimetres, as a viewer reads them at 96 pixels an inch.
    const auto pixel = [](const QString &mm) { return mm.chopped(2).toDouble() / 25.4 * 96; };
    ASSERT_TRUE(larghezza.endsWith(QLatin1String("mm")) && altezza.endsWith(QLatin1String("mm")));
    EXPECT_NEAR(pixel(larghezza), 660, 0.5);
    EXPECT_NEAR(pixel(altezza), 352, 0.5);
    ASSERT_FALSE(famiglie.isEmpty());
    for (const QString &f : famiglie) {
        // The list starts with MS Sans Serif, includes Liberation Sans, and ends with the generic
        // sans-serif.
        EXPECT_TRUE(f.startsWith(QLatin1String("'MS Sans Serif'"))) << f.toStdString();
        EXPECT_TRUE(f.contains(QLatin1String("'Liberation Sans'"))) << f.toStdString();
        EXPECT_TRUE(f.endsWith(QLatin1String(", sans-serif"))) << f.toStdString();
    }
}

TEST_F(Salvataggio, ThePngAndTheCopyHoldTheChartAloneNothingOfTheRocPicture)
{
    QImage png;
    ASSERT_TRUE(png.loadFromData(form->graficoComeFile(Formato::PNG), "PNG"));
    const qreal rapporto = form->devicePixelRatioF();
    // The PNG is in device pixels: at ratio 2 it is 1320×704.
    EXPECT_EQ(png.size(), (QSizeF(660, 352) * rapporto).toSize());
    // The ROC picture, from 8400 twips (560 px) on, has a white ground; the
    // chart's ground is the window's.
    for (const QImage &immagine : {png, form->immagineGrafico().convertToFormat(QImage::Format_RGB32)}) {
        // The bottom-right pixel is taken as the chart's ground, which must not be white.
        const QRgb sfondo = immagine.pixel(immagine.width() - 1, immagine.height() - 1);
        EXPECT_NE(sfondo, qRgb(255, 255, 255));
        int bianchi = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = int(560 * rapporto); x < immagine.width(); ++x)
                bianchi += immagine.pixel(x, y) == qRgb(255, 255, 255);
        EXPECT_EQ(bianchi, 0) << "pixels of the ROC picture in the chart";
    }
}

} // namespace
