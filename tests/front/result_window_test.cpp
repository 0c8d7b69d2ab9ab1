// The Qt result window: its menu and how it ends the program, its surface
// painted at the real size, its drawing through replays, its columns at every
// size, and (when ROV_RESULT_PNG or ROV_RESULT_4K_PNG names a file) pictures
// of the window after a decided Game and a few hands of the Return game.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <cmath>

#include "front/qt_result_window.h"
#include "front/sheet_match.h"
#include "hand/hand_driver.h"
#include "scoring/result.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

class CountingWaiter final : public Waiter {
 public:
  int pokes = 0;
  void hold() override {}
  void release() override {}
  bool held() const override { return false; }
  void poke() override { ++pokes; }
  double clock() const override { return 0; }

 protected:
  void startPause(PauseAwaiter&) override {}
  void cancelPause(PauseAwaiter&) override {}
  void startWait(ConditionAwaiter&) override {}
  void cancelWait(ConditionAwaiter&) override {}
};

QRgb pixel(const QImage& image, double x, double y) {
  return image.pixel(int(x * image.width() / 800.0), int(y * image.height() / 600.0));
}

TEST(ResultWindow, MenuChoicesSetTheRequestsAndQuittingEndsTheProgram) {
  ResultWindow w;
  EXPECT_EQ(w.windowTitle(), "Rovagnolo — Scores");
  const auto top = w.menuBar()->actions();
  ASSERT_EQ(top.size(), 2);
  EXPECT_EQ(top[0]->text(), "&Partita");
  EXPECT_EQ(top[1]->text(), "&Esci");
  QStringList items;
  for (QAction* a : top[0]->menu()->actions()) items << a->text();
  // The design's captions, each with the mnemonic that reaches it from the keyboard.
  EXPECT_EQ(items, (QStringList{"&Nuova Partita", "&Ripeti ultima mano", "&Continua"}));
  for (ResultItem i : {ResultItem::NewGame, ResultItem::Replay, ResultItem::Continue}) EXPECT_TRUE(w.enabled(i));

  TestGame t;
  CountingWaiter waiter;
  w.attach(t.game, waiter);
  w.action(ResultItem::Continue)->trigger();
  w.action(ResultItem::NewGame)->trigger();
  EXPECT_EQ(t.game.continueRequested, kTrue);
  EXPECT_EQ(t.game.newMatchRequested, kTrue);
  w.action(ResultItem::Replay)->trigger();  // no deal file yet: refused
  EXPECT_EQ(t.game.replayRequested, kFalse);
  EXPECT_EQ(t.table.messages.size(), 1u);
  EXPECT_EQ(waiter.pokes, 3);

  w.setEnabled(ResultItem::Replay, false);
  EXPECT_FALSE(w.action(ResultItem::Replay)->isEnabled());

  int quits = 0;
  w.quit = [&] { ++quits; };
  w.quitAction()->trigger();
  EXPECT_EQ(quits, 1);
  w.show();
  w.close();  // the close box
  EXPECT_EQ(quits, 2);
}

TEST(ResultWindow, TheSurfaceKeepsItsDrawingAtAnySize) {
  ResultWindow w;
  w.show();
  w.fillRect(0, 0, 800, 160, kLightGreen);
  w.drawLine(0, 23, 800, 23, kBlack);
  w.printText(4, 30, "HONORS", w.pointsToUnits(8), kDarkRed);
  for (QSize size : {QSize(800, 600), QSize(1600, 1200)}) {
    const QImage image = w.surface().render(size, 1.0);
    EXPECT_EQ(image.size(), size);
    EXPECT_EQ(QColor(pixel(image, 400, 100)), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(QColor(pixel(image, 400, 400)), QColor(0x00, 0x40, 0x00));
  }
  const QImage sharp = w.surface().render(QSize(800, 600), 2.0);
  EXPECT_EQ(sharp.size(), QSize(1600, 1200));

  // Metrics: a blank's width grows with the font; a line is taller than the font.
  const double s = w.pointsToUnits(8);
  EXPECT_GT(w.textWidth(" ", s), 0);
  EXPECT_NEAR(w.textWidth("      ", s), 6 * w.textWidth(" ", s), 1e-9);
  EXPECT_NEAR(w.textWidth("abc", 2 * s), 2 * w.textWidth("abc", s), 1e-9);
  EXPECT_GT(w.lineHeight(s), s);
}

// Replaying a hand, the first of its game or a later one, again and again leaves
// the drawing the size the first play left it.
TEST(ResultWindow, ReplaysLeaveTheDrawingAsTheFirstPlayDid) {
  for (int hand : {1, 3}) {
    FixedResultWindow window;
    SheetGame s(window);
    ASSERT_TRUE(s.nextResult());
    while (s.g.handNumber < hand) {
      continue_Click(s.g);
      ASSERT_TRUE(s.nextResult());
    }
    const std::size_t first = window.surface().drawing.ops().size();
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 100; ++i) {
      ripeti_mano_Click(s.g);
      ASSERT_TRUE(s.nextResult()) << "hand " << hand << ", replay " << i + 1;
      ASSERT_EQ(s.g.handNumber, hand);
      ASSERT_EQ(s.g.gameWinners[1], 0) << "a decided game adds its result line";
      sizes.push_back(window.surface().drawing.ops().size());
    }
    EXPECT_EQ(sizes, std::vector<std::size_t>(100, first)) << "hand " << hand;
  }
}

// The layout does not depend on the window's size: the sheet is one picture scaled to it.
TEST(ResultWindow, TheSheetIsLaidOutAlikeAtEverySize) {
  FixedResultWindow small(QSize(800, 600)), large(QSize(3840, 2160));
  SheetColumns columns;
  ASSERT_TRUE(playSheetMatch(small, columns));
  ASSERT_TRUE(playSheetMatch(large, columns));
  const auto& a = small.surface().drawing.ops();
  const auto& b = large.surface().drawing.ops();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].kind, b[i].kind) << i;
    EXPECT_EQ(a[i].text, b[i].text) << i;
    EXPECT_DOUBLE_EQ(a[i].size, b[i].size) << i;
    EXPECT_DOUBLE_EQ(a[i].x1, b[i].x1) << i << " " << a[i].text;
    EXPECT_DOUBLE_EQ(a[i].y1, b[i].y1) << i << " " << a[i].text;
    EXPECT_DOUBLE_EQ(a[i].x2, b[i].x2) << i;
    EXPECT_DOUBLE_EQ(a[i].y2, b[i].y2) << i;
  }
}

// A picture of the sheet read pixel by pixel at one size and device pixel ratio.
struct SheetPicture {
  QImage image;
  double perUnitX, perUnitY;  // device pixels per unit
  SheetPicture(const SheetSurface& s, QSize size, double dpr)
      : image(s.render(size, dpr)), perUnitX(size.width() * dpr / 800.0), perUnitY(size.height() * dpr / 600.0) {}
  int col(double x) const { return int(std::floor(x * perUnitX)); }
  int row(double y) const { return int(std::floor(y * perUnitY)); }
  QColor at(int c, int r) const { return QColor(image.pixel(c, r)); }
};

// At every size, at twice the pixels of a scale factor of 2 too, the columns of both
// games stand clear of the dividing lines and of each other, the line under TOTAL runs
// whole (the second hand's column was replaced), and every line of text stays in its band.
TEST(ResultWindow, TheColumnsStayClearOfTheLinesAndOfEachOtherAtEverySize) {
  FixedResultWindow window;
  SheetColumns columns;
  ASSERT_TRUE(playSheetMatch(window, columns));
  const double size8 = window.pointsToUnits(8), line = window.lineHeight(size8);
  const double offset = window.textWidth("      ", size8) - 6, digits = window.textWidth("000", size8);
  const QColor green(0xC0, 0xFF, 0xC0), black(0, 0, 0), red(0xC0, 0, 0);

  for (const DrawOp& op : window.surface().drawing.ops()) {
    if (op.kind != DrawOp::Text) continue;
    EXPECT_EQ(std::floor(op.y1 / 160), std::floor((op.y1 + window.lineHeight(op.size)) / 160)) << op.text;
  }

  const struct {
    QSize size;
    double dpr;
  } sizes[] = {{{800, 600}, 1},   {{1024, 768}, 1},  {{1280, 1024}, 1}, {{1366, 768}, 1},
               {{1920, 1080}, 1}, {{3840, 2160}, 1}, {{1920, 1080}, 2}};
  for (const auto& sz : sizes) {
    const SheetPicture pic(window.surface(), sz.size, sz.dpr);
    const QString where = QString("%1x%2 at %3").arg(sz.size.width()).arg(sz.size.height()).arg(sz.dpr);
    for (int game = 1; game <= 2; ++game) {
      const double Y = 160.0 * (game - 1);
      double yEnd = Y + 25;
      for (int r = 1; r <= 8; ++r) yEnd += line;
      const int lineRow = pic.row(yEnd);
      QString gaps;  // the red line between labels and numbers ends on it
      for (int c = pic.col(4) + 1; c < pic.image.width(); ++c)
        if (pic.at(c, lineRow) != black && c != pic.col(50)) gaps += QString(" %1").arg(c);
      EXPECT_EQ(gaps.toStdString(), "") << "line under TOTAL, " << qPrintable(where) << ", game " << game;

      // The dividing lines and the pixels either side of them, over the rows.
      const struct {
        double x;
        QColor colour;
      } dividers[] = {{50, red}, {425, black}};
      for (const auto& d : dividers) {
        const int c = pic.col(d.x);
        for (int r = pic.row(Y + 23) + 1; r < lineRow; ++r) {
          ASSERT_EQ(pic.at(c, r), d.colour) << qPrintable(where) << " x " << d.x << " row " << r;
          ASSERT_EQ(pic.at(c - 1, r), green) << qPrintable(where) << " left of " << d.x << " row " << r;
          ASSERT_EQ(pic.at(c + 1, r), green) << qPrintable(where) << " right of " << d.x << " row " << r;
        }
      }
      // Between neighbouring columns a stripe of bare sheet, down to the game scores.
      for (int p = 1; p <= 2; ++p) {
        for (int hand = 1; columns.count({game, hand + 1}); ++hand) {
          const double x = 50 + 15 * (hand - 1) + 375 * (p - 1) + offset + digits + (15 - digits) / 2;
          for (int r = pic.row(Y + 25); r < pic.row(Y + 25 + 10 * line); ++r) {
            if (r == lineRow) continue;
            ASSERT_EQ(pic.at(pic.col(x), r), green)
                << qPrintable(where) << " game " << game << " after hand " << hand << " player " << p;
          }
        }
      }
    }
  }
}

// The pictures of the README: the window after a decided Game, and at 4K a crop of
// its top left (the labels, the player's columns and the computer's first).
TEST(ResultWindow, PictureAfterADecidedGame) {
  const QString file = qEnvironmentVariable("ROV_RESULT_PNG"), file4k = qEnvironmentVariable("ROV_RESULT_4K_PNG");
  if (file.isEmpty() && file4k.isEmpty())
    GTEST_SKIP() << "set ROV_RESULT_PNG or ROV_RESULT_4K_PNG to write the pictures";
  if (!file.isEmpty()) {
    FixedResultWindow window;
    SheetColumns columns;
    ASSERT_TRUE(playSheetMatch(window, columns));
    ASSERT_TRUE(window.centralWidget()->grab().save(file));
  }
  if (!file4k.isEmpty()) {
    FixedResultWindow window(QSize(3840, 2160));
    SheetColumns columns;
    ASSERT_TRUE(playSheetMatch(window, columns));
    ASSERT_TRUE(window.centralWidget()->grab().copy(0, 0, 2400, 1100).save(file4k));
  }
}

}  // namespace
}  // namespace rov::test
