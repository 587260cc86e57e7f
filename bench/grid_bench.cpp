// Filling the detail grid of a long run: 30,000 case rows of 37 styled cells
// (numbers, band colours, bold wheel codes, a flood bar on every third row),
// then one paint of a window-sized view scrolled to the last row. Each
// subject twice: Riferimento stores every cell, Veloce serves the rows from
// the typed result the analysis already holds.
#include "core/Palette.h"
#include "core/ui/Grid.h"
#include "core/ui/GridSource.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int Rows = 30000;
constexpr int Cols = 37;

// What an analysis keeps of one case: typed numbers, no text.
struct Caso
{
    int estrazione = 0;
    std::array<std::uint8_t, Cols> numeri{};
};

std::vector<Caso> casi()
{
    std::vector<Caso> out(Rows);
    for (int r = 0; r < Rows; ++r) {
        out[static_cast<std::size_t>(r)].estrazione = r + 1;
        for (int c = 3; c < Cols; ++c)
            out[static_cast<std::size_t>(r)].numeri[static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(((r + 1) * 7 + c) % 90 + 1);
    }
    return out;
}

void header(core::ui::GridModel &m)
{
    m.setCols(Cols);
    m.setRows(1);
    m.setFixedRows(1);
    m.setFixedCols(1);
    for (int c = 0; c < Cols; ++c)
        m.setText(0, c, QStringLiteral("C%1").arg(c));
}

void fillStored(core::ui::GridModel &m, const std::vector<Caso> &rows)
{
    core::ui::GridModel::Bulk bulk(m);
    header(m);
    m.setRows(Rows + 1);
    for (int r = 1; r <= Rows; ++r) {
        const Caso &caso = rows[static_cast<std::size_t>(r - 1)];
        m.setNumber(r, 1, caso.estrazione);
        m.setText(r, 2, QStringLiteral("05/03/2024"));
        for (int c = 3; c < Cols; ++c)
            m.setNumber(r, c, caso.numeri[static_cast<std::size_t>(c)]);
        m.setBackground(core::ui::CellRange{r, 3, r, 8}, core::palette::CianoChiaro);
        m.setBackground(core::ui::CellRange{r, 9, r, 14}, core::palette::BluChiaro);
        m.setBackground(core::ui::CellRange{r, 25, r, 29}, core::palette::GialloChiaro);
        m.setBold(core::ui::CellRange{r, 4, r, 4}, true);
        m.setBold(core::ui::CellRange{r, 10, r, 10}, true);
        if (r % 3 == 0)
            m.setFloodPercent(r, 36, r % 130);
    }
}

// The same rows and looks, served: texts formatted and looks decided when
// the grid asks for a cell.
class Sorgente : public core::ui::GridSource
{
public:
    explicit Sorgente(const std::vector<Caso> &rows)
        : m_rows(rows), m_ciano(colour(core::palette::CianoChiaro)),
          m_blu(colour(core::palette::BluChiaro)), m_giallo(colour(core::palette::GialloChiaro))
    {
    }
    int rows() const override { return static_cast<int>(m_rows.size()); }
    QString text(int row, int col) const override
    {
        if (col == 2)
            return QStringLiteral("05/03/2024");
        if (col < 1)
            return {};
        return QString::number(static_cast<int>(*number(row, col)));
    }
    std::optional<double> number(int row, int col) const override
    {
        const Caso &caso = m_rows[static_cast<std::size_t>(row)];
        if (col == 1)
            return caso.estrazione;
        if (col < 3)
            return std::nullopt;
        return caso.numeri[static_cast<std::size_t>(col)];
    }
    // The numbers a column holds, found in the typed rows; bold as look()
    // makes the whole column.
    std::optional<std::vector<Text>> columnTexts(int col) const override
    {
        const bool bold = col == 4 || col == 10;
        if (col == 0)
            return std::vector<Text>{};
        if (col == 2)
            return std::vector<Text>{{QStringLiteral("05/03/2024"), bold}};
        std::vector<bool> seen(col == 1 ? m_rows.size() + 1 : 256, false);
        std::vector<Text> texts;
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            const int n =
                col == 1 ? m_rows[r].estrazione : m_rows[r].numeri[static_cast<std::size_t>(col)];
            if (!seen[static_cast<std::size_t>(n)]) {
                seen[static_cast<std::size_t>(n)] = true;
                texts.push_back({QString::number(n), bold});
            }
        }
        return texts;
    }
    Look look(int row, int col) const override
    {
        Look look;
        if (col >= 3 && col <= 8)
            look.background = m_ciano;
        else if (col >= 9 && col <= 14)
            look.background = m_blu;
        else if (col >= 25 && col <= 29)
            look.background = m_giallo;
        look.bold = col == 4 || col == 10;
        const int r = row + 1;
        if (col == 36 && r % 3 == 0)
            look.floodPercent = static_cast<float>(r % 130);
        return look;
    }

private:
    const std::vector<Caso> &m_rows;
    QRgb m_ciano;
    QRgb m_blu;
    QRgb m_giallo;
};

void fillServed(core::ui::GridModel &m, const std::vector<Caso> &rows)
{
    core::ui::GridModel::Bulk bulk(m);
    header(m);
    m.setSource(std::make_shared<Sorgente>(rows));
}

using Fill = void (*)(core::ui::GridModel &, const std::vector<Caso> &);

struct Window
{
    Window()
    {
        grid.resize(1280, 800);
        grid.show();
        QApplication::processEvents();
    }
    const std::vector<Caso> rows = casi();
    core::ui::Grid grid;
};

template <Fill fill> void gridFill(benchmark::State &state)
{
    Window w;
    for (auto _ : state)
        fill(w.grid.model(), w.rows);
    state.counters["cells"] = Rows * Cols;
}

template <Fill fill> void gridFillAndPaint(benchmark::State &state)
{
    Window w;
    QImage image(w.grid.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fill(w.grid.model(), w.rows);
        w.grid.setTopRow(Rows);
        w.grid.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cells"] = Rows * Cols;
}

template <Fill fill> void gridPaintOnly(benchmark::State &state)
{
    Window w;
    fill(w.grid.model(), w.rows);
    w.grid.setTopRow(Rows);
    QImage image(w.grid.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        w.grid.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Fitting every column to its widest text, as a run does after its fill.
template <Fill fill> void gridAutoSize(benchmark::State &state)
{
    Window w;
    fill(w.grid.model(), w.rows);
    for (auto _ : state)
        w.grid.autoSize(0, Cols - 1);
}

void BM_GridFillRiferimento(benchmark::State &state)
{
    gridFill<fillStored>(state);
}
void BM_GridFillVeloce(benchmark::State &state)
{
    gridFill<fillServed>(state);
}
void BM_GridFillAndPaintRiferimento(benchmark::State &state)
{
    gridFillAndPaint<fillStored>(state);
}
void BM_GridFillAndPaintVeloce(benchmark::State &state)
{
    gridFillAndPaint<fillServed>(state);
}
void BM_GridPaintOnlyRiferimento(benchmark::State &state)
{
    gridPaintOnly<fillStored>(state);
}
void BM_GridPaintOnlyVeloce(benchmark::State &state)
{
    gridPaintOnly<fillServed>(state);
}

void BM_GridAutoSizeRiferimento(benchmark::State &state)
{
    gridAutoSize<fillStored>(state);
}
void BM_GridAutoSizeVeloce(benchmark::State &state)
{
    gridAutoSize<fillServed>(state);
}

#define GRID_FILL_BENCHMARK(name)                                                                  \
    BENCHMARK(name)                                                                                \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(1)                                                                            \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true)
GRID_FILL_BENCHMARK(BM_GridFillRiferimento);
GRID_FILL_BENCHMARK(BM_GridFillVeloce);
GRID_FILL_BENCHMARK(BM_GridFillAndPaintRiferimento);
GRID_FILL_BENCHMARK(BM_GridFillAndPaintVeloce);
BENCHMARK(BM_GridPaintOnlyRiferimento)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GridPaintOnlyVeloce)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GridAutoSizeRiferimento)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GridAutoSizeVeloce)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // No display needed: the benchmark paints into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/dejavu");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
