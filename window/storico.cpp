// SPDX-License-Identifier: GPL-3.0-or-later
#include "storico.h"

#include "csv.h"
#include "modelli.h"
#include "serie.h"
#include "traduzione.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace finestra {

namespace {

QString qs(const std::string &testo) { return QString::fromStdString(testo); }

// An entry's result by its column's name.
std::string risultato(const VoceStorico &voce, std::string_view colonna)
{
    // The loop stops at the shorter of the column list and the entry's results. A column the entry
    // has no result for gives an empty string, and so does a name that is not in
    // colonneDeiRisultati.
    for (std::size_t i = 0; i < std::size(colonneDeiRisultati) && i < voce.risultati.size(); ++i)
        if (colonneDeiRisultati[i] == colonna)
            return voce.risultati[i];
    return {};
}

} // namespace

// Each entry becomes an object with its time as ISO text with milliseconds, its scenario as the
// object parsed back from scenarioInJson's bytes, and its results keyed by column name. An entry's
// results beyond the known columns are not written.
QByteArray storicoInJson(const std::vector<VoceStorico> &storico)
{
    QJsonArray voci;
    for (const VoceStorico &voce : storico) {
        QJsonObject risultati;
        for (std::size_t i = 0; i < std::size(colonneDeiRisultati) && i < voce.risultati.size(); ++i)
            risultati.insert(QLatin1String(colonneDeiRisultati[i].data(), qsizetype(colonneDeiRisultati[i].size())),
                             qs(voce.risultati[i]));
        voci.append(QJsonObject{
            {QStringLiteral("quando"), voce.quando.toString(Qt::ISODateWithMs)},
            {QStringLiteral("dati"), QJsonDocument::fromJson(scenarioInJson(voce.scenario)).object()},
            {QStringLiteral("risultati"), risultati},
        });
    }
    return QJsonDocument(voci).toJson(QJsonDocument::Compact);
}

std::vector<VoceStorico> storicoDaJson(const QByteArray &dati)
{
    std::vector<VoceStorico> storico;
    const QJsonDocument documento = QJsonDocument::fromJson(dati);
    // A text that is not a JSON array gives an empty array here, so the history comes back empty.
    for (const QJsonValue valore : documento.array()) {
        const QJsonObject oggetto = valore.toObject();
        VoceStorico voce;
        voce.quando = QDateTime::fromString(oggetto.value(QStringLiteral("quando")).toString(), Qt::ISODateWithMs);
        const auto scenario = scenarioDaJson(QJsonDocument(oggetto.value(QStringLiteral("dati")).toObject()).toJson());
        const QJsonObject risultati = oggetto.value(QStringLiteral("risultati")).toObject();
        // An entry is dropped only for an unreadable time or scenario. A missing results object or
        // key just yields empty strings below.
        if (!voce.quando.isValid() || !scenario)
            continue;
        voce.scenario = *scenario;
        // Every column gets a value, so each entry read back has exactly as many results as
        // colonneDeiResultati has columns.
        for (const std::string_view colonna : colonneDeiRisultati)
            voce.risultati.push_back(
                risultati.value(QLatin1String(colonna.data(), qsizetype(colonna.size()))).toString().toStdString());
        storico.push_back(std::move(voce));
    }
    // Trimming after reading keeps only the newest 500 (the last ones) of a longer stored history.
    limitaStorico(storico);
    return storico;
}

std::string storicoCsv(const std::vector<VoceStorico> &storico)
{
    // Each entry's time, the inputs, the model (empty for the default) and
    // the results: a file the batch command line computes again.
    runtime::RigaCsv intestazione{std::string(colonnaQuando)};
    // Inputs are the data columns in their order followed by the model's keys; the header is the
    // time, these inputs, then the results.
    std::vector<std::string_view> ingressi(std::begin(colonneDeiDatiInOrdine), std::end(colonneDeiDatiInOrdine));
    ingressi.insert(ingressi.end(), chiaviDelModello.begin(), chiaviDelModello.end());
    for (const std::string_view c : ingressi)
        intestazione.emplace_back(c);
    for (const std::string_view c : colonneDeiRisultati)
        intestazione.emplace_back(c);
    std::string testo = runtime::rigaCsv(intestazione);
    for (const VoceStorico &voce : storico) {
        runtime::RigaCsv riga{voce.quando.toString(Qt::ISODateWithMs).toStdString()};
        for (const std::string_view c : ingressi) {
            const auto valore = voce.scenario.valori.find(std::string(c));
            // An input the scenario lacks, such as a model key left at its default, gives an empty
            // cell.
            riga.push_back(valore == voce.scenario.valori.end() ? std::string() : valore->second);
        }
        riga.insert(riga.end(), voce.risultati.begin(), voce.risultati.end());
        // Pads or cuts each row to the header's width. With 5 result columns and an entry holding
        // 2 results, 3 empty fields are added.
        riga.resize(intestazione.size());
        testo += runtime::rigaCsv(riga);
    }
    return testo;
}

DialogoStorico::DialogoStorico(const std::vector<VoceStorico> &storico, Azioni azioni, QWidget *genitore)
    : QDialog(genitore)
    , azioni_(std::move(azioni))
    , tabella_(new QTableWidget(this))
{
    setWindowTitle(traduci("Storico", "Storico dei calcoli"));
    auto *spiegazione = new QLabel(
        traduci("Storico", "Ogni Calcolo che ha dato una soluzione, dal più recente. Invio o doppio clic su una riga "
                           "rimette i suoi dati nella finestra."),
        this);
    spiegazione->setWordWrap(true);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setAccessibleName(traduci("Storico", "Storico dei calcoli"));
    spiegazione->setBuddy(tabella_);
    tabella_->verticalHeader()->hide();
    // The table is filled before the buttons are made because their enabled state reads voci_,
    // which riempi sets.
    riempi(storico);

    auto *pulsanti = new QDialogButtonBox(this);
    QPushButton *ripristina = pulsanti->addButton(traduci("Storico", "Ripristina"), QDialogButtonBox::AcceptRole);
    QPushButton *esporta = pulsanti->addButton(traduci("Storico", "Esporta storico…"), QDialogButtonBox::ActionRole);
    QPushButton *cancella = pulsanti->addButton(traduci("Storico", "Cancella storico"), QDialogButtonBox::ResetRole);
    pulsanti->addButton(QDialogButtonBox::Close);
    ripristina->setEnabled(voci_ > 0);
    esporta->setEnabled(voci_ > 0);
    cancella->setEnabled(voci_ > 0);
    connect(ripristina, &QPushButton::clicked, this, [this] { ripristinaSelezionata(); });
    connect(esporta, &QPushButton::clicked, this, [this] { azioni_.esporta(); });
    // After the action clears the stored history, the table is emptied and all three buttons are
    // disabled, since there is nothing left to restore, export or clear.
    connect(cancella, &QPushButton::clicked, this, [this, ripristina, esporta, cancella] {
        azioni_.cancella();
        riempi({});
        for (QPushButton *p : {ripristina, esporta, cancella})
            p->setEnabled(false);
    });
    // The Close button has the reject role, so it closes the dialog without restoring anything.
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // cellActivated fires on Enter or a double click and restores the current row.
    connect(tabella_, &QTableWidget::cellActivated, this, [this] { ripristinaSelezionata(); });

    auto *disposizione = new QVBoxLayout(this);
    disposizione->addWidget(spiegazione);
    disposizione->addWidget(tabella_);
    disposizione->addWidget(pulsanti);
    resize(900, 420);
}

void DialogoStorico::riempi(const std::vector<VoceStorico> &storico)
{
    const QStringList intestazioni = {
        traduci("Storico", "Quando"), QStringLiteral("F1"), QStringLiteral("F2"),
        QStringLiteral("SL"),         QStringLiteral("NL"), QStringLiteral("DI"),
        QStringLiteral("d"),          QStringLiteral("RC"), traduci("Storico", "Propagazione"),
        QStringLiteral("R"),          QStringLiteral("FOM")};
    // clear() also drops the header labels, so the column count and headings are set again on
    // every fill.
    tabella_->clear();
    tabella_->setColumnCount(int(intestazioni.size()));
    tabella_->setHorizontalHeaderLabels(intestazioni);
    voci_ = storico.size();
    tabella_->setRowCount(int(voci_));
    // Newest first: row r shows entry voci_ - 1 - r.
    for (std::size_t r = 0; r < voci_; ++r) {
        // With 3 entries, row 0 shows entry 2 (the newest) and row 2 shows entry 0.
        const VoceStorico &voce = storico[voci_ - 1 - r];
        QStringList celle = {QLocale().toString(voce.quando, QLocale::ShortFormat)};
        for (const char *chiave : {"F1", "F2", "SL", "NL", "DI", "d", "RC"})
            celle << qs(voce.scenario.valori.count(chiave) ? voce.scenario.valori.at(chiave) : std::string());
        const std::string propagazione =
            voce.scenario.valori.count("propagazione") ? voce.scenario.valori.at("propagazione") : std::string();
        // The stored propagation text is the translation key in the context "Sonar".
        celle << traduci("Sonar", propagazione.c_str());
        celle << qs(risultato(voce, "R"));
        const QString fom = qs(risultato(voce, "FOM"));
        // FOM is shown to one decimal with '.', for example "12.345" becomes "12.3"; an empty
        // result stays empty.
        celle << (fom.isEmpty() ? fom : QString::number(fom.toDouble(), 'f', 1));
        for (int c = 0; c < celle.size(); ++c)
            tabella_->setItem(int(r), c, new QTableWidgetItem(celle[c]));
    }
    tabella_->resizeColumnsToContents();
    // The newest row starts selected, so Restore or Enter works without clicking a row first.
    if (voci_ > 0)
        tabella_->selectRow(0);
}

void DialogoStorico::ripristinaSelezionata()
{
    const int riga = tabella_->currentRow();
    // currentRow() is -1 when no row is current, and after a clear voci_ is 0, so both cases
    // return without acting.
    if (riga < 0 || std::size_t(riga) >= voci_)
        return;
    // The dialog closes first, then the row is mapped back to its history index the same way
    // riempi mapped it: row 0 gives voci_ - 1.
    accept();
    azioni_.ripristina(voci_ - 1 - std::size_t(riga));
}

} // namespace finestra
