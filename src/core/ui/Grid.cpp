#include "core/ui/Grid.h"

#include "core/ui/Clipboard.h"
#include "core/ui/GridDelegate.h"
#include "core/ui/GridHeader.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace core::ui {

namespace {

// Widths of texts made only of digits and the separators of numbers and
// dates ("7354", "24/07/2026", "40-20", "1.000,50"), added up from their
// characters: each glyph's advance and the kerning of each adjacent pair,
// shaped once each, sum to what shaping the whole text gives, in the text
// layout's 1/64 pixel units. A column of thousands of distinct draws or dates
// then costs a few dozen shapings instead of one a text.
class NumericTextWidths
{
public:
    explicit NumericTextWidths(const QFont &font) : m_metrics(font) {}

    static bool applies(const QString &text)
    {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return index(c) >= 0; });
    }

    int width(const QString &text)
    {
        qint64 units = 0;
        int previous = -1;
        for (const QChar c : text) {
            const int i = index(c);
            units += advance(i);
            if (previous >= 0)
                units += kerning(previous, i);
            previous = i;
        }
        return static_cast<int>((units + 32) >> 6); // rounded as the layout rounds a width
    }

private:
    static constexpr int Count = 14; // 0..9 / - . ,

    static int index(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        switch (u) {
        case u'/':
            return 10;
        case u'-':
            return 11;
        case u'.':
            return 12;
        case u',':
            return 13;
        default:
            return -1;
        }
    }
    static QChar character(int i) { return QChar(u"0123456789/-.,"[i]); }

    qint64 measure(const QString &text) const
    {
        return qRound64(m_metrics.horizontalAdvance(text) * 64);
    }
    qint64 advance(int i)
    {
        std::optional<qint64> &known = m_advances[static_cast<std::size_t>(i)];
        if (!known)
            known = measure(QString(character(i)));
        return *known;
    }
    qint64 kerning(int a, int b)
    {
        std::optional<qint64> &known = m_kerning[static_cast<std::size_t>(a * Count + b)];
        if (!known)
            known = measure(QString(character(a)) + character(b)) - advance(a) - advance(b);
        return *known;
    }

    QFontMetricsF m_metrics;
    std::array<std::optional<qint64>, Count> m_advances{};
    std::array<std::optional<qint64>, Count * Count> m_kerning{};
};

} // namespace

Grid::Grid(QWidget *parent)
    : QWidget(parent), m_model(new GridModel(this)), m_view(new QTableView(this)),
      m_delegate(new GridDelegate(this)), m_top(new GridHeader(Qt::Horizontal, *m_model, m_view)),
      m_left(new GridHeader(Qt::Vertical, *m_model, m_view))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);

    m_view->setHorizontalHeader(m_top);
    m_view->setVerticalHeader(m_left);
    m_view->setItemDelegate(m_delegate);
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // The corner above the fixed columns shows the cells they share with the
    // fixed rows; the view's own corner button would show nothing.
    m_corner = m_view->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner)
        m_corner->installEventFilter(this);

    connect(m_model, &QAbstractItemModel::modelReset, this, &Grid::syncAll);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &Grid::syncRows);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &Grid::syncRows);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &Grid::syncRows);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &Grid::syncColumns);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, &Grid::syncColumns);
    connect(m_model, &GridModel::fixedChanged, this, &Grid::syncAll);
    connect(m_model, &GridModel::columnFormatChanged, this, &Grid::syncColumns);

    connect(m_view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { emit clicked(i.row(), i.column()); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit doubleClicked(i.row(), i.column()); });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                emit currentCellChanged(current.isValid() ? current.row() : -1,
                                        current.isValid() ? current.column() : -1);
            });
    connect(m_top, &GridHeader::cellClicked, this, &Grid::headerClicked);
    connect(m_left, &GridHeader::cellClicked, this, &Grid::clicked);
    connect(m_top, &GridHeader::cellDoubleClicked, this, &Grid::doubleClicked);
    connect(m_left, &GridHeader::cellDoubleClicked, this, &Grid::doubleClicked);

    updateStyle();
    syncAll();
}

Grid::~Grid() = default;

void Grid::updateStyle()
{
    m_style.font = font();
    m_style.boldFont = font();
    m_style.boldFont.setBold(true);
    m_style.scale = 1.0;
    m_style.highlightBack = palette().color(QPalette::Active, QPalette::Highlight);
    m_style.highlightText = palette().color(QPalette::Active, QPalette::HighlightedText);
    m_rowHeight = QFontMetrics(font()).height() + 4;

    m_delegate->setStyle(m_style);
    for (GridHeader *header : {m_top, m_left}) {
        header->setCellStyle(m_style);
        header->setRowHeight(m_rowHeight);
    }
    m_left->setDefaultSectionSize(m_rowHeight);
    m_view->viewport()->update();
}

void Grid::syncRows()
{
    // The view hides the fixed rows: the top header shows them instead.
    const int fixed = m_model->fixedRows();
    const int upto = std::min(m_model->rows(), std::max(fixed, m_hiddenFixedRows));
    for (int r = 0; r < upto; ++r)
        m_view->setRowHidden(r, r < fixed);
    // Appending rows one by one must stay cheap: the header's size changes
    // only with the number of fixed rows.
    const bool changed = fixed != m_hiddenFixedRows || m_top->isHidden() != (fixed == 0);
    m_hiddenFixedRows = fixed;
    if (changed) {
        m_top->setVisible(fixed > 0);
        m_top->relayout();
    }
}

void Grid::syncColumns()
{
    const int fixed = m_model->fixedCols();
    for (int c = 0; c < m_model->cols(); ++c) {
        const bool hide = c < fixed || m_model->colHidden(c);
        m_view->setColumnHidden(c, hide);
        if (!hide)
            m_top->resizeSection(c, std::max(1, GridModel::twipsToPixels(m_model->colWidth(c))));
    }
    m_left->setVisible(fixed > 0);
    m_left->relayout();
    m_top->relayout();
    if (m_corner)
        m_corner->update();
}

void Grid::syncAll()
{
    syncRows();
    syncColumns();
}

void Grid::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        updateStyle();
        syncAll();
    }
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner && event->type() == QEvent::Paint) {
        QPainter painter(m_corner);
        painter.fillRect(m_corner->rect(), m_model->fixedBackColour());
        m_top->paintCorner(painter, m_corner->rect());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Grid::headerClicked(int row, int col)
{
    emit clicked(row, col);
    if (!m_sortOnHeaderClick)
        return;
    const Qt::SortOrder order = col == m_lastSortCol && m_lastSortOrder == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    m_lastSortCol = col;
    m_lastSortOrder = order;
    m_model->sort(col, order, GridModel::SortMode::Auto);
}

int Grid::textWidthTwips(const QString &text, bool bold) const
{
    const QFontMetrics fm(bold ? m_style.boldFont : m_style.font);
    return (fm.horizontalAdvance(text) + 2 * GridCellPainter::Padding + 2) *
           GridModel::TwipsPerPixel;
}

void Grid::setFormatString(const QString &format)
{
    const QStringList headers = m_model->applyFormatString(format);
    // The format string writes the header row, and a header row is a fixed
    // row: frozen above the data whatever scrolls them. A window that wants
    // its texts to scroll sets no fixed row afterwards.
    if (m_model->fixedRows() == 0)
        m_model->setFixedRows(1);
    for (int c = 0; c < static_cast<int>(headers.size()); ++c)
        m_model->setColWidth(c, textWidthTwips(headers[c], false));
}

void Grid::autoSize(int firstCol, int lastCol)
{
    if (lastCol < firstCol)
        lastCol = firstCol;
    firstCol = std::max(firstCol, 0);
    lastCol = std::min(lastCol, m_model->cols() - 1);
    if (lastCol < firstCol)
        return;
    const QFontMetrics normal(m_style.font);
    const QFontMetrics bold(m_style.boldFont);
    // Shaping a text is what costs; a long column holds few distinct texts
    // (numbers, dates, codes), so each is measured once per call.
    QHash<QString, int> normalWidths;
    QHash<QString, int> boldWidths;
    NumericTextWidths normalNumbers(m_style.font);
    NumericTextWidths boldNumbers(m_style.boldFont);
    auto widthOf = [&](const QString &text, bool isBold) {
        QHash<QString, int> &known = isBold ? boldWidths : normalWidths;
        auto it = known.constFind(text);
        if (it == known.cend())
            it = known.insert(text, NumericTextWidths::applies(text)
                                        ? (isBold ? boldNumbers : normalNumbers).width(text)
                                        : (isBold ? bold : normal).horizontalAdvance(text));
        return it.value();
    };
    // A column whose served rows the source lists is measured from the list
    // and its stored rows; any other is read row by row, the way the cells
    // lie in memory.
    std::vector<int> widest(static_cast<std::size_t>(lastCol - firstCol + 1), 0);
    std::vector<bool> listed(widest.size(), false);
    for (int c = firstCol; c <= lastCol; ++c)
        if (const auto texts = m_model->servedTexts(c)) {
            listed[static_cast<std::size_t>(c - firstCol)] = true;
            int &w = widest[static_cast<std::size_t>(c - firstCol)];
            for (const GridSource::Text &t : *texts)
                if (!t.text.isEmpty())
                    w = std::max(w, widthOf(t.text, t.bold));
        }
    for (int r = 0; r < m_model->rows(); ++r) {
        const bool served = m_model->sourceRow(r) >= 0;
        for (int c = firstCol; c <= lastCol; ++c) {
            if (served && listed[static_cast<std::size_t>(c - firstCol)])
                continue;
            const QString text = m_model->text(r, c);
            if (!text.isEmpty()) {
                int &w = widest[static_cast<std::size_t>(c - firstCol)];
                w = std::max(w, widthOf(text, m_model->bold(r, c)));
            }
        }
    }
    for (int c = firstCol; c <= lastCol; ++c)
        m_model->setColWidth(
            c, (widest[static_cast<std::size_t>(c - firstCol)] + 2 * GridCellPainter::Padding + 2) *
                   GridModel::TwipsPerPixel);
}

void Grid::setExtendLastCol(bool extend)
{
    m_top->setStretchLastSection(extend);
}

bool Grid::extendLastCol() const
{
    return m_top->stretchLastSection();
}

void Grid::setScrollBars(bool horizontal, bool vertical)
{
    m_view->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int Grid::topRow() const
{
    return m_view->rowAt(0);
}

void Grid::setTopRow(int row)
{
    row = std::min(std::max(row, m_model->fixedRows()), m_model->rows() - 1);
    if (row < m_model->fixedRows())
        return;
    // A fill may have left the view's layout pending; the scroll range must
    // count the new rows before the scroll.
    m_view->doItemsLayout();
    int col = m_view->columnAt(0);
    if (col < 0)
        col = m_model->fixedCols();
    const int x = m_view->horizontalScrollBar()->value();
    m_view->scrollTo(m_model->index(row, std::min(col, m_model->cols() - 1)),
                     QAbstractItemView::PositionAtTop);
    m_view->horizontalScrollBar()->setValue(x);
}

void Grid::scrollToEnd()
{
    // The view stops at a full last page: asked for the last row on top, it
    // shows the last page, or every row from the first when all fit.
    setTopRow(m_model->rows() - 1);
}

int Grid::row() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int Grid::col() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? i.column() : -1;
}

void Grid::setCurrentCell(int row, int col)
{
    if (!m_model->contains(row, col))
        return;
    m_view->selectionModel()->setCurrentIndex(m_model->index(row, col),
                                              QItemSelectionModel::ClearAndSelect);
}

void Grid::select(const CellRange &range)
{
    if (!m_model->contains(range.row1, range.col1) || m_model->rows() <= m_model->fixedRows() ||
        m_model->cols() <= m_model->fixedCols())
        return;
    const int top = std::max(range.top(), m_model->fixedRows());
    const int left = std::max(range.left(), m_model->fixedCols());
    const int bottom = std::min(range.bottom(), m_model->rows() - 1);
    const int right = std::min(range.right(), m_model->cols() - 1);
    QItemSelectionModel *selection = m_view->selectionModel();
    // The current cell is a data cell, as a person could make it.
    selection->setCurrentIndex(m_model->index(std::max(range.row1, m_model->fixedRows()),
                                              std::max(range.col1, m_model->fixedCols())),
                               QItemSelectionModel::NoUpdate);
    if (top <= bottom && left <= right)
        selection->select(QItemSelection(m_model->index(top, left), m_model->index(bottom, right)),
                          QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
}

bool Grid::hasSelection() const
{
    return m_view->selectionModel()->hasSelection();
}

CellRange Grid::selection() const
{
    const QItemSelection selected = m_view->selectionModel()->selection();
    if (selected.isEmpty())
        return {-1, -1, -1, -1};
    CellRange r{selected.first().top(), selected.first().left(), selected.first().bottom(),
                selected.first().right()};
    for (const QItemSelectionRange &s : selected) {
        r.row1 = std::min(r.row1, s.top());
        r.col1 = std::min(r.col1, s.left());
        r.row2 = std::max(r.row2, s.bottom());
        r.col2 = std::max(r.col2, s.right());
    }
    return r;
}

void Grid::clearSelection()
{
    m_view->selectionModel()->clearSelection();
}

void Grid::setHighlightSelection(bool highlight)
{
    m_delegate->setHighlightSelection(highlight);
    m_view->viewport()->update();
}

bool Grid::highlightSelection() const
{
    return m_delegate->highlightSelection();
}

void Grid::copyToClipboard() const
{
    Clipboard::setText(copyText());
}

} // namespace core::ui
