// What the table shows after cards were raised, lowered, exchanged, gathered and
// taken equals a render of the same state drawn from scratch: nothing that was
// moved or erased leaves a trace, at the window's present size as painted piece
// by piece and as rendered again after a resize.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "base/card_drawing.h"
#include "exchange/exchange.h"
#include "front/qt_card_art.h"
#include "front/qt_surface.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

// A cut the computer wins (King against Seven), so the user declares first, and a pack
// whose first twelve cards, the user's, hold no face card: "White" and the exchange follow.
Pack cutForTheComputer() {
  Pack p = packStartingWith({});
  std::swap(p[21], p[8]);  // the King of Hearts to the computer's cut
  std::swap(p[23], p[2]);  // the Seven of Hearts to the user's
  return p;
}
Pack whiteForTheUser() { return packStartingWith({1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 17, 18}); }
// The computer's White hand again, and a pack with only three cards it takes: of the five
// low cards it shows, two stay shown until its hand is turned face down again.
Pack whiteForTheComputer() {
  return packStartingWith({1,  2,  3,  4,  5,  9,  10, 11, 12, 13, 17, 18, 6,  7,  8,  14,
                           15, 16, 21, 22, 23, 24, 29, 30, 19, 20, 26, 27, 28, 25, 31, 32});
}
// The user wins the cut (King against Seven), so the computer declares first, with the White hand.
Pack cutForTheUser() {
  Pack p = packStartingWith({});
  std::swap(p[21], p[2]);
  std::swap(p[23], p[8]);
  return p;
}

// A place on the table in units, and the pixels it covers at a size (as the surface rounds).
struct Area {
  std::string name;
  double x1, y1, x2, y2;
};
QRect pixelsOf(const Area& a, QSize size) {
  const double sx = size.width() / 800.0, sy = size.height() / 600.0;
  const int l = int(std::lround(a.x1 * sx)), t = int(std::lround(a.y1 * sy));
  return QRect(l, t, int(std::lround(a.x2 * sx)) - l, int(std::lround(a.y2 * sy)) - t);
}

// The pixels of an area that differ between two pictures.
int differing(const QImage& a, const QImage& b, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++n;
  return n;
}

// The state of the table drawn from scratch: the cards where the game says they lie.
struct Scene {
  DrawingList ops;
  void card(const Game& g, int c, double x, double y) { ops.add(DrawOp::cardAt(c, x, y, g.cardWidth, g.cardHeight)); }
  void userRow(const Game& g) {
    for (int s = 1; s <= 12; ++s) {
      const int c = g.hands[1][s];
      if (c >= 1 && c <= kCards) card(g, c, g.carta[c].left, g.carta[c].top);
    }
  }
  void packFaceUp(const Game& g) {
    const double px = packLeft(g), w = g.cardWidth, h = g.cardHeight;
    ops.add(DrawOp::rect(DrawOp::Line, px + 5 * w, packUpperY(g) + h, px + 5.5 * w, packUpperY(g) + h, kWhite));
    ops.add(DrawOp::rect(DrawOp::Line, px + 3 * w, packLowerY(g) + h, px + 3.5 * w, packLowerY(g) + h, kWhite));
    for (int k = 1; k <= 8; ++k) card(g, g.tablePack[k], g.carta[g.tablePack[k]].left, g.carta[g.tablePack[k]].top);
  }
  void computerRow(const Game& g) {
    for (int s = 1; s <= 12; ++s)
      if (g.hands[2][s] >= 1 && g.hands[2][s] <= kCards) card(g, 0, slotX(g, s), kComputerRowY);
  }
  void packClosed(const Game& g) {
    for (int j = 0; j <= 5; ++j) card(g, 0, packLeft(g) + 5 * j, packUpperY(g));
    for (int j = 0; j <= 3; ++j) card(g, 0, packLeft(g) + 5 * j, packLowerY(g));
  }
};

std::vector<Area> areasOf(const Game& g) {
  const double w = g.cardWidth, h = g.cardHeight, px = packLeft(g), y = userRowY(g);
  return {{"the computer's row", slotX(g, 1) - 2, kComputerRowY - 2, slotX(g, 12) + w + 2, kComputerRowY + h + 12},
          {"the user's row", slotX(g, 1) - 2, y - kLift - 2, slotX(g, 12) + w + 2, y + h + 2},
          {"the pack's upper row", px - 2, packUpperY(g) - kLift - 2, px + 5.5 * w + 3, packUpperY(g) + h + 3},
          // The lower row stops short of the title box's band, which is drawn there.
          {"the pack's lower row", px - 2, packLowerY(g) - kLift - 2, g.testo.left - 1, packLowerY(g) + h + 3},
          {"the trick", trickLeft(g) - 2, computerTrickTop(g) - 4, trickLeft(g) + w + 2, userTrickTop(g) + h + 4}};
}

class FreshTable : public ::testing::TestWithParam<QSize> {
 protected:
  FreshTable() {
    screen.resize(GetParam());
    t.table.screen = &screen;
  }
  // The table as the window shows it (painted as it came) and as it renders after a
  // resize, against the scene: equal in every area the scene covers.
  void expectFresh(const std::string& when, const std::function<void(Scene&)>& build,
                   const std::vector<std::string>& areas) {
    Scene scene;
    build(scene);
    const QImage fresh = renderTable(scene.ops, GetParam());
    const QImage rendered = renderTable(t.table.drawing, GetParam());
    for (const Area& a : areasOf(t.game)) {
      if (std::find(areas.begin(), areas.end(), a.name) == areas.end()) continue;
      const QRect r = pixelsOf(a, GetParam());
      EXPECT_EQ(differing(screen.image(), fresh, r), 0) << when << ": " << a.name << " as painted";
      EXPECT_EQ(differing(rendered, fresh, r), 0) << when << ": " << a.name << " as rendered again";
    }
    ++checks;
  }

  CardArt art;
  TableSurface screen{art};
  TestGame t;
  int checks = 0;
};

TEST_P(FreshTable, RaisedLoweredExchangedGatheredAndTakenCardsLeaveNoTrace) {
  t.random.packs = {cutForTheComputer(), whiteForTheUser()};
  Game& g = t.game;
  int step = 0;
  t.waiter.actor = [&]() -> bool {
    if (g.phase == kDealerChoicePhase) {
      clickAt(g, g.centerX, g.centerY);
      return true;
    }
    ++step;
    if (step == 1) {  // the declaration list, after the deal
      EXPECT_EQ(g.phase, kSelectionPhase);
      clickUserSlot(g, 3);
      clickUserSlot(g, 5);
      expectFresh("two cards raised", [&](Scene& s) { s.userRow(g); }, {"the user's row"});
      clickUserSlot(g, 3);
      clickUserSlot(g, 5);
      expectFresh("both lowered again", [&](Scene& s) { s.userRow(g); }, {"the user's row"});
      chooseListEntry(g, Declaration::White);
      return true;
    }
    if (step == 2) {  // the exchange waits for "OK"
      EXPECT_EQ(g.phase, kExchangePhase);
      clickUserSlot(g, 11);
      clickPackCell(g, 2);
      clickPackCell(g, 1);
      clickPackCell(g, 1);  // raised and lowered again
      expectFresh("a hand card and a pack card raised",
                  [&](Scene& s) {
                    s.userRow(g);
                    s.packFaceUp(g);
                  },
                  {"the user's row", "the pack's upper row", "the pack's lower row"});
      LblOK_Click(g);
      return true;
    }
    if (step == 3) {  // the first trick waits for the user's card
      EXPECT_EQ(g.phase, kTrickPhase);
      expectFresh("the pack closed after the exchange",
                  [&](Scene& s) {
                    s.userRow(g);
                    s.packClosed(g);
                  },
                  {"the user's row", "the pack's upper row", "the pack's lower row"});
      clickUserSlot(g, 1);
      return true;
    }
    if (step == 4) {  // the second trick: the first was taken
      expectFresh("a trick taken",
                  [&](Scene& s) {
                    s.userRow(g);
                    s.packClosed(g);
                  },
                  {"the user's row", "the pack's upper row", "the pack's lower row", "the trick"});
    }
    return false;
  };
  ASSERT_EQ(t.run({}, 20), VirtualWaiter::Outcome::Stalled);
  EXPECT_EQ(checks, 5);
}

TEST_P(FreshTable, TheComputersShownAndExchangedCardsLeaveNoTrace) {
  t.random.packs = {cutForTheUser(), whiteForTheComputer()};
  Game& g = t.game;
  int step = 0;
  t.waiter.actor = [&]() -> bool {
    if (g.phase == kDealerChoicePhase) {
      clickAt(g, g.centerX, g.centerY);
      return true;
    }
    ++step;
    if (step == 1) {  // the user answers the computer's "White", after its exchange
      EXPECT_EQ(g.declarationCode[2], 1);
      chooseListEntry(g, Declaration::Ok);
      return true;
    }
    if (step == 2) {  // the computer has led the first trick
      EXPECT_EQ(g.phase, kTrickPhase);
      expectFresh("the computer's hand face down again after its exchange",
                  [&](Scene& s) {
                    s.computerRow(g);
                    s.packClosed(g);
                    s.userRow(g);
                  },
                  {"the computer's row", "the pack's upper row", "the pack's lower row", "the user's row"});
    }
    return false;
  };
  ASSERT_EQ(t.run({}, 20), VirtualWaiter::Outcome::Stalled);
  EXPECT_EQ(checks, 1);
}

// The game draws in table units whatever the window's size, so a table resized at any
// moment draws as one that always had the new size: a whole hand drawn with the window
// changing size at every wait gives the drawing of a hand with a window of one size.
TEST(FreshTableDrawing, DoesNotDependOnTheWindowsSize) {
  // The drawing at every wait of a whole hand, the automatic player acting.
  using Drawings = std::vector<std::vector<DrawOp>>;
  const auto play = [](const std::function<void(TestGame&, int)>& resize) {
    TestGame t(7);
    t.useAutoPlayer();
    Drawings seen;
    t.waiter.actor = [&t, &seen, &resize, player = t.waiter.actor] {
      seen.push_back(t.table.drawing.ops());
      resize(t, int(seen.size()));
      return player();
    };
    EXPECT_EQ(t.run([&t] { return t.sheet.visible; }, 400), VirtualWaiter::Outcome::Stopped);
    seen.push_back(t.table.drawing.ops());
    return seen;
  };
  const Drawings calm = play([](TestGame& t, int) { t.table.client = t.table.window = {3840 * 15, 2160 * 15}; });
  const Drawings storm = play([](TestGame& t, int wait) {
    const double w = wait % 2 ? 800 : 3840, h = wait % 3 ? 600 : 2160;
    t.table.window = {w * 15, h * 15};
    t.table.client = {w * 15, (h - 25) * 15};
  });
  ASSERT_EQ(calm.size(), storm.size());
  EXPECT_GE(calm.size(), 16u);  // two cuts, the declarations, twelve cards, the end
  for (std::size_t wait = 0; wait < calm.size(); ++wait) {
    const auto& a = calm[wait];
    const auto& b = storm[wait];
    ASSERT_EQ(a.size(), b.size()) << "at wait " << wait;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto fields = [](const DrawOp& o) {
        return std::make_tuple(o.kind, o.x1, o.y1, o.x2, o.y2, o.colour, o.card, o.text, o.size);
      };
      EXPECT_EQ(fields(a[i]), fields(b[i])) << "operation " << i << " at wait " << wait;
    }
  }
}

// A table of the designed shape and a wide one, whose card pictures are narrower than their places.
INSTANTIATE_TEST_SUITE_P(Sizes, FreshTable, ::testing::Values(QSize(1280, 1000), QSize(1920, 1055)),
                         [](const auto& info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace rov::test
