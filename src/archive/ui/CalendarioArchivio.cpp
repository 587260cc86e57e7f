#include "archive/ui/CalendarioArchivio.h"

#include "archive/ui/Controlli.h"
#include "archive/ui/PitturaArchivio.h"
#include "core/DataEstrazione.h"
#include "core/SharedState.h"
#include "core/ui/Grid.h"
#include "core/ui/MainWindow.h"
#include "core/ui/SharedSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace archive::ui {

CalendarioArchivio::CalendarioArchivio(core::ui::MainWindow &principale, QWidget *parent)
    : QWidget(parent), m_principale(principale)
{
    auto *column = controlli::colonna(this);
    auto *row = new QHBoxLayout;
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_check2 = new QCheckBox(QStringLiteral("Sigla giorno settimana"), this);
    m_check2->setObjectName(QStringLiteral("Check2"));
    row->addWidget(m_combo1);
    row->addWidget(m_check2);
    row->addStretch();
    m_fg1 = new core::ui::Grid(this);
    m_fg1->setObjectName(QStringLiteral("Fg1"));
    // Room for the year, the month and 31 day columns without scrolling.
    m_fg1->setMinimumWidth(620);
    m_fg1->setFixedRows(1);
    m_fg1->setFixedCols(1);
    auto *legend = new QLabel(
        QStringLiteral("1=(D) Domenica  2=(L) Lunedì   3=(M) Martedì  4=(m) Mercoledì  5=(G) "
                       "Giovedì  6=(V) Venerdì  7=(S) Sabato"),
        this);
    legend->setWordWrap(true);
    column->addLayout(row);
    column->addWidget(m_fg1, 1);
    column->addWidget(legend);

    connect(m_combo1, &QComboBox::currentIndexChanged, this, [this] { CaricaCalendario(); });
    connect(m_check2, &QCheckBox::clicked, this, [this] { CaricaCalendario(); });
    connect(m_fg1, &core::ui::Grid::doubleClicked, this, &CalendarioArchivio::doppioClic);
}

void CalendarioArchivio::caricaAnni()
{
    const int current = QDate::currentDate().year();
    m_combo1->blockSignals(true);
    m_combo1->clear();
    for (int year = PrimoAnno; year <= current; ++year)
        m_combo1->addItem(QString::number(year));
    m_combo1->setCurrentIndex(-1);
    m_combo1->blockSignals(false);
    // In the first days of a year there is no draw of it yet: the calendar
    // opens on the year of the newest draw.
    const int shown = std::clamp(annoUltimaEstrazione().value_or(current), PrimoAnno, current);
    m_combo1->setCurrentIndex(shown - PrimoAnno);
}

std::optional<int> CalendarioArchivio::annoUltimaEstrazione() const
{
    const core::ArchivioEstrazioni &store = m_principale.selezione().archivio();
    const int n = store.numeroEstrazioni();
    if (n == 0)
        return std::nullopt;
    const auto date = core::leggiDataTesto(store.data(n));
    return date ? std::optional<int>(date->anno) : std::nullopt;
}

void CalendarioArchivio::CaricaCalendario()
{
    bool ok = false;
    const int year = m_combo1->currentText().trimmed().toInt(&ok);
    auto &archive = m_principale.stato().databaseArchivio;
    m_calendario =
        archive && ok ? archive::caricaCalendario(*archive, year) : archive::CalendarioAnno{};
    dipingiCalendario(*m_fg1, m_calendario);
    if (m_check2->isChecked())
        ApplicaSigleGiorni();
}

void CalendarioArchivio::ApplicaSigleGiorni()
{
    dipingiSigleGiorni(*m_fg1, m_calendario);
}

void CalendarioArchivio::doppioClic(int row, int col)
{
    if (row < 1 || col < 3 || row > static_cast<int>(m_calendario.mesi.size()) ||
        col >= 3 + static_cast<int>(m_calendario.giorni.size()))
        return;
    const int day = m_calendario.giorni[static_cast<std::size_t>(col - 3)];
    const int month = m_calendario.mesi[static_cast<std::size_t>(row - 1)].mese;
    const std::string wanted = archive::dataCella(day, month, m_calendario.anno);
    const core::ArchivioEstrazioni &store = m_principale.selezione().archivio();
    for (int d = store.numeroEstrazioni(); d >= 1; --d)
        if (store.data(d) == wanted) {
            emit estrazioneScelta(d, QString::fromStdString(wanted));
            return;
        }
}

} // namespace archive::ui
