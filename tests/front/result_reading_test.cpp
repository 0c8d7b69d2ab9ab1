// The result window read back by OCR, as a person reads it: a match with two
// replayed hands is drawn into a real window of 1280 x 1024 and of 3840 x 2160,
// and every number of every column must read as the game scored it.
//
// tesseract reads one number at a time: each cell (one row of one column) is cut
// out of the window's picture, enlarged and made black on white. On whole columns
// it drops numbers next to the ruled line under TOTAL, and on whole tables it runs
// neighbouring numbers together, so it is not asked to read those.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>

#include "front/sheet_match.h"

namespace rov::test {
namespace {

struct Cell {
  std::string where;  // for the failure message
  std::string wanted;
  QRect pixels;
};

// The cells of every column: the eight rows and the game score under them.
std::vector<Cell> cellsOf(const ResultWindow& w, const SheetColumns& columns, QSize size) {
  const double size8 = w.pointsToUnits(8), line = w.lineHeight(size8);
  const double left = w.textWidth("      ", size8) - 6, digits = w.textWidth("000", size8);
  const double sx = size.width() / 800.0, sy = size.height() / 600.0;
  std::vector<Cell> cells;
  for (const auto& [at, column] : columns) {
    const auto [game, hand] = at;
    for (int p = 1; p <= 2; ++p) {
      const double x = 50 + 15 * (hand - 1) + 375 * (p - 1) + left;
      double y = 160 * (game - 1) + 25;
      for (int r = 1; r <= 9; ++r, y += line) {
        const int value = r <= 8 ? column.rows[p][r] : column.score[p];
        if (r == 9) y += line;  // the empty line under TOTAL
        // From above the digits' tops to above the next line's, short of the line under TOTAL.
        const QRect px(QPoint(int((x - 1) * sx), int((y + 0.3) * sy)),
                       QPoint(int((x + digits + 1) * sx), int((y + line - 0.6) * sy)));
        cells.push_back({"game " + std::to_string(game) + " hand " + std::to_string(hand) + " player " +
                             std::to_string(p) + " row " + std::to_string(r),
                         std::to_string(value), px});
      }
    }
  }
  return cells;
}

// A cell enlarged to 48 pixels high, black on white, with a white margin.
QImage forReading(const QImage& picture, const QRect& cell) {
  const QImage cut = picture.copy(cell).convertToFormat(QImage::Format_Grayscale8);
  QImage big = cut.scaledToHeight(48, Qt::SmoothTransformation);
  QImage page(big.width() + 60, big.height() + 60, QImage::Format_Grayscale8);
  page.fill(255);
  for (int y = 0; y < big.height(); ++y) {
    const uchar* from = big.constScanLine(y);
    uchar* to = page.scanLine(y + 30) + 30;
    for (int x = 0; x < big.width(); ++x) to[x] = from[x] < 153 ? 0 : 255;
  }
  return page;
}

// Every cell read by one run of tesseract over a list of pictures; one text per cell.
std::vector<std::string> readCells(const QString& tesseract, const QImage& picture, const std::vector<Cell>& cells,
                                   QString* error) {
  QTemporaryDir dir;
  QStringList files;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const QString f = dir.filePath(QString("cell-%1.png").arg(i, 4, 10, QChar('0')));
    if (!forReading(picture, cells[i].pixels).save(f)) {
      *error = "cannot write " + f;
      return {};
    }
    files << f;
  }
  QFile list(dir.filePath("cells.txt"));
  if (!list.open(QIODevice::WriteOnly) || list.write((files.join('\n') + '\n').toUtf8()) < 0) {
    *error = "cannot write the list of cells";
    return {};
  }
  list.close();
  QProcess ocr;
  // One thread: tesseract's worker threads wait by spinning, and on a machine whose
  // every core is busy a batch then took over five minutes instead of seconds.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("OMP_THREAD_LIMIT", "1");
  ocr.setProcessEnvironment(env);
  ocr.start(tesseract, {list.fileName(), "-", "--psm", "7", "-c", "tessedit_char_whitelist=0123456789"});
  if (!ocr.waitForFinished(300000) || ocr.exitStatus() != QProcess::NormalExit || ocr.exitCode() != 0) {
    ocr.kill();
    *error = "tesseract failed: " + QString::fromUtf8(ocr.readAllStandardError());
    return {};
  }
  // One page per picture, pages ending with a form feed.
  const QStringList pages = QString::fromUtf8(ocr.readAllStandardOutput()).split(QChar('\f'));
  std::vector<std::string> texts;
  for (int i = 0; i < int(cells.size()) && i < pages.size(); ++i)
    texts.push_back(pages[i].simplified().remove(' ').toStdString());
  return texts;
}

TEST(ResultReading, EveryNumberOfTheColumnsReadsBackAtTheseSizes) {
  const QString tesseract = QStandardPaths::findExecutable("tesseract");
  if (tesseract.isEmpty()) GTEST_SKIP() << "tesseract is not installed";
  for (QSize size : {QSize(1280, 1024), QSize(3840, 2160)}) {
    FixedResultWindow window(size);
    SheetColumns columns;
    ASSERT_TRUE(playSheetMatch(window, columns));
    const QImage picture = window.centralWidget()->grab().toImage();  // the client area, under the menu bar
    ASSERT_EQ(picture.width(), size.width());
    const std::vector<Cell> cells = cellsOf(window, columns, picture.size());
    ASSERT_GT(cells.size(), 200u);  // two games, several hands each
    QString error;
    const std::vector<std::string> read = readCells(tesseract, picture, cells, &error);
    ASSERT_EQ(read.size(), cells.size()) << error.toStdString();
    int wrong = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (read[i] == cells[i].wanted) continue;
      ++wrong;
      ADD_FAILURE() << size.width() << " x " << size.height() << ", " << cells[i].where << ": read \"" << read[i]
                    << "\", scored " << cells[i].wanted;
    }
    EXPECT_EQ(wrong, 0) << "of " << cells.size() << " numbers at " << size.width() << " x " << size.height();
  }
}

}  // namespace
}  // namespace rov::test
