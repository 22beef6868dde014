// A grid drawn with the real theme into a PNG beside the test binary, for a person to look at:
// text, check-box, progress and picture cells, a sorted header, a selection and both bars.
#include "tests/plugin/HostedGrid.h"

#include "platform/plugin/DataGridPicture.h"
#include "platform/plugin/DataGridRow.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

namespace {

// A 12 pixel disc inset by 2 in a 16 pixel square, the height of a default row.
QImage Dot(QColor colour) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A QImage created by size has undefined pixels, so the area around the disc must be cleared
    // before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 12, 12);
    return image;
}

TEST(Showcase, AGridWithEveryKindOfCellIsWrittenToAPng) {
    gridtest::HostedGrid host(420, 260, false);
    const plugin::DataGridPicture green(Dot(QColor(40, 170, 60)), 4, 0);
    const plugin::DataGridPicture red(Dot(QColor(200, 40, 40)), 4, 0);
    // The pictures are captured by reference and must live as long as rows can be requested.
    host.grid.events.RequestRowData = [&](int n, plugin::DataGridRow& row) {
        row.CellText(1, QStringLiteral("name-%1.example").arg(n));
        row.WritableCell(1).SetValue(n % 3 == 0 ? 1 : 0);
        const plugin::DataGridCell progress = row.WritableCell(2);
        gridtest::Property("DataGridCell", "Max").SetInteger(progress.Object(), 100);
        // The remainder runs from 0 to 100 and so stays within Max: rows 1, 2 and 3 give 37, 74
        // and 10.
        progress.SetValue((n * 37) % 101);
        row.WritableCell(3).SetImage(n % 2 ? green : red);
        // The leading spaces move the text to the right, because the picture sits in the same
        // cell.
        row.CellText(3, QStringLiteral("        status %1").arg(n));
    };
    host.grid.Open();
    host.SetFlag("SelectEntireRow", true);
    const char* captions[] = {"Domain", "Progress", "Status"};
    const int factories[] = {3, 2, 1};
    // 170 + 140 + 150 = 460 is wider than the control's 420, so the horizontal bar gets a range,
    // as 60 rows give the vertical one.
    const int widths[] = {170, 140, 150};
    for (int c = 1; c <= 3; ++c) {
        host.grid.Column(c).SetCellFactoryID(factories[c - 1]);
        host.grid.Column(c).SetWidth(widths[c - 1]);
        host.grid.Column(c).Header().SetText(QString::fromLatin1(captions[c - 1]));
    }
    host.Set("SortIndicatorColumn", 1);
    host.grid.ReQuery(60, true);
    host.grid.Selection().Set(1, 3);
    const QImage image = host.Render();

    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("grid_showcase.png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    EXPECT_EQ(image.size(), QSize(420, 260));
    // Compares the middle of rows 3 and 1, y 58 and y 26. Both are odd, so alternation alone would
    // give them the same background.
    EXPECT_NE(image.pixel(5, 18 + 2 * 16 + 8), image.pixel(5, 18 + 8)); // the selected third row
}

} // namespace
