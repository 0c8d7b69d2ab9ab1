// The sampler of the hidden cards.
#include "expert/knowledge.h"

#include "expert/rule_tables.h"

namespace rov::expert {

namespace {

CardSet voidCards(std::uint8_t voids) {
  CardSet s = 0;
  for (int suit = 1; suit <= 4; ++suit)
    if (voids >> (suit - 1) & 1) s |= ruleTables().suit[suit];
  return s;
}

CardSet unseen(const Knowledge& k) { return kAllCards & ~(k.mine | k.theirsKnown | k.elsewhere | bitOf(k.led)); }

}  // namespace

Knowledge knowledgeOf(int seat, int leader, const HandRow& mine, const HandRow& theirs, const Seen& seen, CardId led,
                      int tricksMine, int tricksTheirs, const MatchState& match) {
  Knowledge k;
  k.seat = seat;
  k.leader = leader;
  k.mine = unplayedOf(mine);
  k.led = led;
  const CardSet played = (playedOf(mine) | playedOf(theirs)) & ~bitOf(led);
  k.elsewhere = played | (seen.packSeen ? seen.pack : 0);
  // A shown card that has gone to the pack since (an exchange after "White") is no longer theirs.
  k.theirsKnown = seen.shown[3 - seat] & ~k.elsewhere & ~bitOf(led);
  k.theirCount = countOf(unplayedOf(theirs));
  k.theirVoids = seen.voids[3 - seat];
  k.tricksMine = tricksMine;
  k.tricksTheirs = tricksTheirs;
  k.match = match;
  return k;
}

CardSet hiddenCandidates(const Knowledge& k) { return unseen(k) & ~voidCards(k.theirVoids); }

CardSet drawCards(CardSet from, int count, Random& random) {
  CardSet drawn = 0;
  for (int left = countOf(from); count > 0 && left > 0; --left) {
    // Selection sampling: each card is taken with the chance that keeps every set equally likely.
    const CardId c = firstOf(from);
    from &= from - 1;
    if (static_cast<int>(random() % static_cast<std::uint64_t>(left)) < count) {
      drawn |= bitOf(c);
      --count;
    }
  }
  return drawn;
}

CardSet sampleTheirs(const Knowledge& k, Random& random) {
  const int need = k.theirCount - countOf(k.theirsKnown);
  const CardSet candidates = hiddenCandidates(k);
  CardSet theirs = k.theirsKnown | drawCards(candidates, need, random);
  if (countOf(theirs) < k.theirCount) theirs |= drawCards(unseen(k) & ~theirs, k.theirCount - countOf(theirs), random);
  return theirs;
}

}  // namespace rov::expert
