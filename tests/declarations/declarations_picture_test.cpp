// The table in the real window at the moment the computer shows the suit it
// declared, while the user's answer stands raised in the row. Set
// ROV_DECLARATIONS_PICTURE to a file name to keep the picture
// (docs/images/declarations.png is made that way).
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "front/qt_surface.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "support/declaration_scene.h"
#include "support/game_on.h"

namespace rov::test {
namespace {

TEST(DeclarationsPicture, TheComputersDeclaredSuitLiesFaceUpBesideItsBox) {
  VirtualWaiter waiter;
  TableWindow window(waiter);
  GameOn on(window, waiter);
  Game& g = on.game;
  startUp(g);
  window.attach(g);
  window.resize(1200, 900);
  window.show();

  const std::vector<int> hearts = {card(King, 1), card(Queen, 1), card(Jack, 1), card(Eight, 1), card(Seven, 1)};
  std::vector<int> computer = hearts;
  for (int c :
       {card(Seven, 3), card(Eight, 3), card(Nine, 3), card(Seven, 4), card(Eight, 4), card(Nine, 4), card(Ten, 2)})
    computer.push_back(c);
  const std::vector<int> diamonds = {card(Seven, 2), card(Eight, 2), card(Jack, 2), card(Queen, 2), card(King, 2)};
  std::vector<int> user = diamonds;
  for (int c : {card(Nine, 2), card(Ten, 4), card(Jack, 4), card(Queen, 4), card(King, 4), card(Ace, 4), card(Ace, 3)})
    user.push_back(c);
  dealHands(g, 1, computer, user);
  g.testo.visible = true;
  g.testo.height = 76 * 1.1;
  g.testo.top = g.centerY - g.cardHeight / 2 - 2;
  g.playerNames = {"", "Player", "Computer"};
  Posiziona_Players(g);

  QImage picture;
  waiter.actor = [&] {
    if (!listShown(g)) return false;
    raiseThenChoose(g, diamonds, D::Equal);
    return true;
  };
  auto show = waiter.onSuspend;
  waiter.onSuspend = [&] {
    show();
    int faceUp = 0;
    for (int c : hearts) faceUp += std::abs(g.carta[c].top - kComputerRowY) < 1e-9;
    if (faceUp == 5 && picture.isNull()) picture = window.view().grab().toImage();
  };
  Task<> task = bothTurns(g);
  ASSERT_EQ(waiter.run(task), VirtualWaiter::Outcome::Finished);
  EXPECT_EQ(g.TxtPlayer[1].text, "Equal  45");
  ASSERT_FALSE(picture.isNull());

  // The declared Hearts stand face up in the computer's row, the rest of it face down.
  const double sx = picture.width() / 800.0, sy = picture.height() / 600.0;
  auto at = [&](double x, double y) { return picture.pixelColor(int(x * sx), int(y * sy)); };
  const QColor green = toQColor(kTableGreen);
  for (int s = 1; s <= 12; ++s) EXPECT_NE(at(slotX(g, s) + g.cardWidth / 2, kComputerRowY + 5), green) << s;
  EXPECT_EQ(at(g.centerX, kComputerRowY + g.cardHeight + 5), green);
  if (const QByteArray file = qgetenv("ROV_DECLARATIONS_PICTURE"); !file.isEmpty()) {
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(file)));
  }
}

}  // namespace
}  // namespace rov::test
