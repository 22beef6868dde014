// Full paints of a 900 x 600 grid bound to 100,000 rows of 9 columns (a name with a check box,
// then eight 16-pixel picture cells), scrolled to the middle, against two floors: one plain
// QPainter fill of the same area, and QTableView over a QAbstractTableModel with the same rows,
// columns and size (the peer a Qt programmer would pick).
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
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 900;
constexpr int kHeight = 600;
constexpr int kRows = 100000;
constexpr int kPictureColumns = 8;
constexpr int kNameWidth = 340;
constexpr int kPictureWidth = 64;
constexpr int kRowHeight = 16;
constexpr int kPaints = 200;

QImage Glyph(int k) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QColor::fromHsv(k * 40, 200, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 12, 12);
    return image;
}

QString NameOf(int row) {
    return QStringLiteral("candidate-name-%1.example").arg(row);
}

double MedianMicroseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

class NamesModel : public QAbstractTableModel {
public:
    explicit NamesModel(const std::vector<QPixmap>& pictures) : pictures_(pictures) {}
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
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index) |
               (index.column() == 0 ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    }

private:
    const std::vector<QPixmap>& pictures_;
};

void SetProperty(const plugin::DataGrid& grid, const char* name, int value) {
    plugin::BoundProperty(plugin::GridLibrary()->FindProperty("DataGrid", name))
        .SetInteger(grid.Instance(), value);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    if (!plugin::LoadGridPlugin(plugin::GridPluginBesideExecutable())) {
        std::fprintf(stderr, "the grid plug-in could not be loaded\n");
        return 1;
    }
    std::vector<QImage> glyphs;
    std::vector<QPixmap> pixmaps;
    for (int k = 0; k < kPictureColumns; ++k) {
        glyphs.push_back(Glyph(k));
        pixmaps.push_back(QPixmap::fromImage(glyphs.back()));
    }

    // The grid.
    std::vector<plugin::DataGridPicture> pictures;
    for (const QImage& glyph : glyphs)
        pictures.emplace_back(glyph, 4, 0);
    plugin::DataGrid grid;
    int requests = 0;
    grid.events.RequestRowData = [&](int n, plugin::DataGridRow& row) {
        ++requests;
        row.CellText(1, NameOf(n));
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
    const int cold = requests;
    requests = 0;
    const double paint = MedianMicroseconds(kPaints, [&] { view.RenderNow(); });
    const int warm = requests;

    // One plain fill of the same area.
    QImage floorImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const double fill = MedianMicroseconds(kPaints, [&] {
        QPainter painter(&floorImage);
        painter.fillRect(floorImage.rect(), Qt::white);
    });

    // QTableView with the same rows, columns and size.
    NamesModel model(pixmaps);
    QTableView table;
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
    QCoreApplication::processEvents();
    QImage tableImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const double tablePaint = MedianMicroseconds(kPaints, [&] {
        QPainter painter(&tableImage);
        table.render(&painter);
    });

    std::printf("paint_us: %.1f\n", paint);
    std::printf("qtableview_paint_us: %.1f\n", tablePaint);
    std::printf("rows_requested_cold: %d\n", cold);
    std::printf("rows_requested_warm: %d\n", warm);
    std::printf("ratio_to_fill_floor: %.2f\n", paint / fill);
    std::printf("ratio_to_qtableview: %.2f\n", paint / tablePaint);
    return 0;
}
