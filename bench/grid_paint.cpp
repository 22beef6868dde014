// Full paints of a 900 x 600 grid bound to 100,000 rows of 9 columns (a name with a check box,
// then eight 16-pixel picture cells), scrolled to the middle, against three floors: one plain
// QPainter fill of the same area; the same visible content drawn straight with QPainter (texts,
// check boxes and header sections through the style, pictures, grid lines, scroll bars); and
// QTableView over a QAbstractTableModel with the same rows, columns and size (the peer a Qt
// programmer would pick). The same grid with 10,000-character names shows what long texts cost.
#include "bench/BenchSupport.h"
#include "bench/Timing.h"
#include "platform/plugin/BoundProperty.h"
#include "platform/plugin/DataGrid.h"
#include "platform/plugin/DataGridPicture.h"
#include "platform/plugin/DataGridRow.h"
#include "platform/plugin/HostedControl.h"
#include "platform/plugin/PluginLibrary.h"
#include "platform/plugin/PluginLoader.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The name column and eight picture columns take 340 + 8 * 64 = 852 pixels. With a 16-pixel bar
// that is 868 of the 900, so every column stays visible and no painter skips one. Widening a
// column past the spare 32 pixels would change what is compared.
constexpr int kWidth = 900;
constexpr int kHeight = 600;
constexpr int kRows = 100000;
constexpr int kPictureColumns = 8;
constexpr int kNameWidth = 340;
constexpr int kPictureWidth = 64;
constexpr int kRowHeight = 16;
constexpr int kPaints = 200;
// Fewer runs than kPaints, so a request count taken over the long-text paints covers 20 paints,
// not 200.
constexpr int kLongTextPaints = 20;
// The header height and bar width shape only the direct drawing; the grid and the table view are
// never given them.
constexpr int kHeaderHeight = 17;
constexpr int kBarWidth = 16;
constexpr int kLongTextLength = 10000;

// The fill comes first because a new QImage holds uninitialised pixels, which would show around
// the circle. Hues step by 40, so k from 0 to 7 gives 0 to 280, inside the 0 to 359 that fromHsv
// accepts.
QImage Glyph(int k) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QColor::fromHsv(k * 40, 200, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 12, 12);
    return image;
}

// Rows count from 1 here. The grid, the direct drawing and the table model all take their text
// from this function, so they lay out strings of the same length.
QString NameOf(int row) {
    return QStringLiteral("candidate-name-%1.example").arg(row);
}

// A list name of 10,000 characters without a blank: the worst case for wrapping.
QString LongNameOf(int row) {
    QString name = QStringLiteral("%1-").arg(row);
    // Whole 12-character pieces overshoot the target and the cut brings it back: "50000-" has 6
    // characters, 833 pieces make 10,002, and truncate drops 2. The row number stays in front, so
    // the names still differ from row to row.
    while (name.size() < kLongTextLength)
        name += QStringLiteral("longlistname");
    name.truncate(kLongTextLength);
    return name;
}

// The grid's visible content drawn straight onto an image: frame, header sections with their
// captions, rows with cell fills, check box and text, pictures and grid lines, and the two bars.
class DirectDraw {
public:
    // Keeps a reference to the pictures, so the caller's vector must outlive this object. The
    // fonts are built here once and stay out of the timed Paint.
    DirectDraw(const std::vector<QImage>& pictures, int firstRow) : pictures_(pictures), firstRow_(firstRow) {
        font_.setPixelSize(10);
        bold_ = font_;
        bold_.setBold(true);
    }

    void Paint(QImage& image) const {
        QPainter painter(&image);
        QStyle* style = QApplication::style();
        const QPalette palette = QGuiApplication::palette();
        const int dataRight = kWidth - kBarWidth, dataBottom = kHeight - kBarWidth;
        painter.fillRect(image.rect(), Qt::white);
        painter.setPen(palette.color(QPalette::Dark));
        // drawRect outlines reach one pixel past the given width and height, hence the minus 1
        // that keeps the right and bottom edges on the image.
        painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
        painter.setFont(bold_);
        int x = 1;
        for (int c = 0; c <= kPictureColumns; ++c) {
            const int w = c == 0 ? kNameWidth : kPictureWidth;
            QStyleOptionHeader header;
            // Each section starts one pixel early and is one wider, so neighbours share a border
            // column. The first covers x 0 to 340 and the second starts at 340, where the first
            // vertical grid line also runs.
            header.rect = QRect(x - 1, 1, w + 1, kHeaderHeight);
            header.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
            header.palette = palette;
            style->drawControl(QStyle::CE_HeaderSection, &header, &painter);
            painter.drawText(header.rect, Qt::AlignCenter, QString(QChar('A' + c)));
            x += w;
        }
        painter.setFont(font_);
        const QColor line(0xB4, 0xB4, 0xB4);
        // Rows start at y = 18 and step by 16 up to 584, which gives 36 rows. The last starts at
        // 578 and has only 6 pixels of height left. Just the background fill is clipped to that;
        // its text and pictures run on below and are covered by the bottom bar, so the bars must
        // be drawn after the rows.
        for (int y = kHeaderHeight + 1, row = firstRow_; y < dataBottom; y += kRowHeight, ++row) {
            const int h = std::min(kRowHeight, dataBottom - y);
            painter.fillRect(1, y, dataRight - 1, h, Qt::white);
            QStyleOptionButton box;
            box.rect = QRect(1, y + (kRowHeight - 12) / 2, 12, 12);
            box.state = QStyle::State_Enabled | (row % 3 == 1 ? QStyle::State_On : QStyle::State_Off);
            box.palette = palette;
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter);
            painter.setPen(Qt::black);
            painter.drawText(QRect(20, y, kNameWidth - 20, kRowHeight - 1), Qt::AlignLeft | Qt::AlignTop,
                             NameOf(row));
            int left = 1 + kNameWidth;
            for (const QImage& picture : pictures_) {
                painter.drawImage(left + 4, y, picture);
                left += kPictureWidth;
            }
            painter.setPen(line);
            painter.drawLine(1, y + kRowHeight - 1, dataRight - 1, y + kRowHeight - 1);
            // Lines fall at 340, 404 and so on to 852, one at the right edge of each column; the
            // next would be 916, beyond the data area.
            for (int edge = kNameWidth; edge < dataRight; edge += kPictureWidth)
                painter.drawLine(edge, y, edge, y + kRowHeight - 1);
        }
        for (const QRect& bar :
             {QRect(dataRight, kHeaderHeight + 1, kBarWidth, dataBottom - kHeaderHeight - 1),
              QRect(0, dataBottom, dataRight, kBarWidth)}) {
            painter.fillRect(bar, palette.color(QPalette::Window).darker(110));
            QStyleOption thumb;
            // The wider-than-tall test tells the bottom bar from the right one. Thumb places are
            // fixed and do not follow firstRow_, since only the cost of drawing them matters.
            thumb.rect = bar.width() > bar.height() ? QRect(bar.left() + 16, bar.top(), 40, kBarWidth)
                                                    : QRect(bar.left(), bar.top() + 200, kBarWidth, 20);
            thumb.state = QStyle::State_Enabled | QStyle::State_Raised;
            thumb.palette = palette;
            style->drawPrimitive(QStyle::PE_PanelButtonCommand, &thumb, &painter);
        }
    }

private:
    const std::vector<QImage>& pictures_;
    int firstRow_;
    QFont font_;
    QFont bold_;
};

// Gives the middle time, so a few runs disturbed by other load do not move the figure. For 200
// runs it is the element at index 100, the upper of the two middle ones, without averaging. runs
// must be at least 1, or there is no element to read.
double MedianMicroseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        times.push_back(bench::Milliseconds(work) * 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

// Model rows count from 0 while names and ticks count from 1. Model row 50001 shows the name of
// row 50002 and is ticked because 50001 % 3 is 0, which matches the grid's test 50002 % 3 == 1.
// The pixmaps are held by reference and must outlive the model.
class NamesModel : public QAbstractTableModel {
public:
    explicit NamesModel(const std::vector<QPixmap>& pictures) : pictures_(pictures) {}
    // A valid parent has no children, as a flat table requires.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : 1 + kPictureColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (index.column() == 0) {
            if (role == Qt::DisplayRole)
                return NameOf(index.row() + 1);
            if (role == Qt::CheckStateRole)
                return index.row() % 3 == 0 ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        if (role == Qt::DecorationRole)
            return pictures_[static_cast<std::size_t>(index.column() - 1)];
        // Views ask for many more roles, such as font and alignment; an empty QVariant leaves
        // those at the view's defaults.
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index) |
               (index.column() == 0 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    }

private:
    const std::vector<QPixmap>& pictures_;
};

// The property is looked up by its text name at run time, so the compiler does not catch a
// misspelt one.
void SetProperty(const plugin::DataGrid& grid, const char* name, int value) {
    plugin::BoundProperty(plugin::GridLibrary()->FindProperty("DataGrid", name))
        .SetInteger(grid.Instance(), value);
}

} // namespace

int main(int argc, char* argv[]) {
    // Must come before the pixmaps and widgets below, which need a running Qt application.
    const bench::Toolkit toolkit(argc, argv);
    if (!toolkit.Loaded())
        return 1;
    std::vector<QImage> glyphs;
    std::vector<QPixmap> pixmaps;
    for (int k = 0; k < kPictureColumns; ++k) {
        glyphs.push_back(Glyph(k));
        pixmaps.push_back(QPixmap::fromImage(glyphs.back()));
    }

    // The grid, and the same grid with 10,000-character names.
    std::vector<plugin::DataGridPicture> pictures;
    for (const QImage& glyph : glyphs)
        pictures.emplace_back(glyph, 4, 0);
    int requests = 0;
    // Builds a fresh grid per call, so the two name lengths share no grid state. Row requests made
    // by the scroll go to cold, and the total over all timed paints, not the count per paint, goes
    // to warm. Both pointers are written unconditionally.
    const auto gridPaint = [&](const std::function<QString(int)>& name, int paints, int* cold, int* warm) {
        plugin::DataGrid grid;
        grid.events.RequestRowData = [&](int n, plugin::DataGridRow& row) {
            ++requests;
            // Grid columns count from 1: the name is cell 1 and the pictures are cells 2 to 9,
            // hence the 2 + c below.
            row.CellText(1, name(n));
            row.WritableCell(1).SetValue(n % 3 == 1 ? 1 : 0);
            for (int c = 0; c < kPictureColumns; ++c)
                row.WritableCell(2 + c).SetImage(pictures[static_cast<std::size_t>(c)]);
        };
        grid.Open();
        SetProperty(grid, "Cols", 1 + kPictureColumns);
        grid.Column(1).SetCellFactoryID(3);
        grid.Column(1).SetWidth(kNameWidth);
        for (int c = 2; c <= 1 + kPictureColumns; ++c) {
            grid.Column(c).SetCellFactoryID(1);
            grid.Column(c).SetWidth(kPictureWidth);
        }
        plugin::HostedControl view(grid, nullptr);
        view.resize(kWidth, kHeight);
        grid.ReQuery(kRows, true);
        view.RenderNow(); // first paint: bars, layout, the first rows
        requests = 0;
        grid.SetVScrollValue(kRows / 2); // the rows of the middle, drawn at once
        *cold = requests;
        // Reset again so that warm leaves out the rows already counted for the scroll.
        requests = 0;
        const double time = MedianMicroseconds(paints, [&] { view.RenderNow(); });
        *warm = requests;
        grid.Close();
        return time;
    };
    int cold = 0, warm = 0, longCold = 0, longWarm = 0;
    const double paint = gridPaint(NameOf, kPaints, &cold, &warm);
    const double longPaint = gridPaint(LongNameOf, kLongTextPaints, &longCold, &longWarm);

    // The same visible content drawn straight.
    const DirectDraw direct(glyphs, kRows / 2);
    QImage directImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const double directPaint = MedianMicroseconds(kPaints, [&] { direct.Paint(directImage); });

    // One plain fill of the same area.
    QImage floorImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const double fill = MedianMicroseconds(kPaints, [&] {
        // The painter is opened inside the timed work, as in DirectDraw::Paint and the table run,
        // so all three include that cost.
        QPainter painter(&floorImage);
        painter.fillRect(floorImage.rect(), Qt::white);
    });

    // QTableView with the same rows, columns and size.
    NamesModel model(pixmaps);
    QTableView table;
    // The view does not own the model; declaring the model first makes it outlive the view.
    table.setModel(&model);
    table.resize(kWidth, kHeight);
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(kRowHeight);
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.setColumnWidth(0, kNameWidth);
    for (int c = 1; c <= kPictureColumns; ++c)
        table.setColumnWidth(c, kPictureWidth);
    table.show();
    table.scrollTo(model.index(kRows / 2, 0), QAbstractItemView::PositionAtTop);
    // Lets the pending show and layout events run before timing, so they are not charged to the
    // first render.
    QCoreApplication::processEvents();
    QImage tableImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const double tablePaint = MedianMicroseconds(kPaints, [&] {
        QPainter painter(&tableImage);
        table.render(&painter);
    });

    std::printf("paint_us: %.1f\n", paint);
    std::printf("direct_paint_us: %.1f\n", directPaint);
    std::printf("qtableview_paint_us: %.1f\n", tablePaint);
    std::printf("long_text_paint_us: %.1f\n", longPaint);
    std::printf("rows_requested_cold: %d\n", cold);
    std::printf("rows_requested_warm: %d\n", warm);
    std::printf("ratio_to_fill_floor: %.2f\n", paint / fill);
    std::printf("long_text_ratio: %.2f\n", longPaint / paint);
    std::printf("ratio_to_direct_draw: %.2f\n", paint / directPaint);
    std::printf("ratio_to_qtableview: %.2f\n", paint / tablePaint);
    return 0;
}
