// The table during the user's exchange after a "White", rendered as the window
// paints it. Set ROV_EXCHANGE_PICTURE to a file name to keep the picture
// (docs/images/exchange.png is made that way).
#include <gtest/gtest.h>

#include <QImage>

#include "declarations/showing.h"
#include "exchange/exchange.h"
#include "exchange/fixed_table.h"
#include "front/qt_surface.h"
#include "support/auto_player.h"

namespace rov::test {
namespace {

TEST(ExchangePicture, LiftedCardsStandOutOfTheirRowsOnTheRenderedTable) {
  TestGame t;
  Game& g = t.game;
  const std::vector<int> computer = {card(Jack, 1), card(Queen, 1), card(Jack, 2),  card(King, 2),
                                     card(Nine, 3), card(Ten, 3),   card(Queen, 3), card(King, 3),
                                     card(Ace, 3),  card(Jack, 4),  card(Queen, 4), card(King, 4)};
  const std::vector<int> pack = {card(King, 1),  card(Ace, 4),   card(Ten, 4),  card(Jack, 3),
                                 card(Seven, 4), card(Queen, 2), card(Nine, 4), card(Eight, 4)};
  dealFixed(g, 2, computer, pack);  // the user, the dealer's adversary, holds no face card
  g.playerNames = {"", "Player", "Computer"};
  Posiziona_Players(g);
  const QSize size(1200, 900);
  const double sx = size.width() / 800.0, sy = size.height() / 600.0;
  QImage picture;
  script(t, {[&g] {
               clickUserSlot(g, 11);  // the Seven and the Eight of Clubs
               clickUserSlot(g, 12);
               clickPackCell(g, 1);  // the King of Hearts and the Ace of Spades
               clickPackCell(g, 2);
             },
             [&] {
               picture = renderTable(t.table.drawing, size);
               LblOK_Click(g);
             }});
  Task<> task = showPackAndExchange(g, 1);
  ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
  ASSERT_EQ(picture.size(), size);

  const QColor green = toQColor(kTableGreen);
  auto at = [&](double x, double y) { return picture.pixelColor(int(x * sx), int(y * sy)); };
  const double w = g.cardWidth, h = g.cardHeight;
  struct Place {
    double left, rowTop;
  } lifted[] = {{slotX(g, 11), userRowY(g)},
                {slotX(g, 12), userRowY(g)},
                {packLeft(g), packUpperY(g)},
                {packLeft(g) + w, packUpperY(g)}};
  for (const Place& p : lifted) {
    EXPECT_NE(at(p.left + w / 2, p.rowTop - 10), green);      // the card stands 20 units out
    EXPECT_EQ(at(p.left + w / 2, p.rowTop + h - 10), green);  // and leaves bare table below
  }
  EXPECT_NE(at(slotX(g, 10) + w / 2, userRowY(g) + h - 10), green);  // a card still in its row
  if (const QByteArray file = qgetenv("ROV_EXCHANGE_PICTURE"); !file.isEmpty()) {
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(file)));
  }
}

}  // namespace
}  // namespace rov::test
