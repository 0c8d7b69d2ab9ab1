// The channel between two programs: messages go both ways through records cut
// anywhere, and everything a third machine or a hostile program could send instead
// ends the connection with its own problem.
#include "net/secure_channel.h"

#include <gtest/gtest.h>

#include <functional>

namespace rov::net {
namespace {

// Two ends of a connection in memory; bytes travel only when pump() is called.
struct Pair {
  // Must stay ahead of the channels: members are initialised in the order of declaration, and both
  // are built from this key. The guest gets only the fingerprint of the public half, which is what
  // an invitation carries.
  HostKey key = freshHostKey();
  SecureChannel host{key};
  SecureChannel guest{fingerprintOf(key.pk)};
  RecordReader atHost, atGuest;
  Bytes toHost, toGuest;
  std::vector<Message> hostGot, guestGot;
  Problem hostProblem = Problem::None, guestProblem = Problem::None;

  Pair() {
    toGuest = host.greeting();
    toHost = guest.greeting();
  }
  // Delivers what is in flight, `piece` bytes at a time, until nothing moves.
  void pump(std::size_t piece = 7) {
    // Each delivery may put replies on the opposite wire, so rounds go on until both are empty;
    // the limit of ten ends the test if the two ends never stop answering.
    for (int round = 0; round < 10 && (!toHost.empty() || !toGuest.empty()); ++round) {
      deliver(toHost, atHost, host, toGuest, hostGot, hostProblem, piece);
      deliver(toGuest, atGuest, guest, toHost, guestGot, guestProblem, piece);
    }
  }
  static void deliver(Bytes& wire, RecordReader& reader, SecureChannel& ch, Bytes& reply, std::vector<Message>& got,
                      Problem& problem, std::size_t piece) {
    // The last piece may be shorter: 16 bytes in pieces of 7 go as 7, 7 and 2. Once an end has a
    // problem it is fed nothing more, in this call or a later one.
    for (std::size_t i = 0; i < wire.size() && problem == Problem::None; i += piece) {
      if (!reader.feed(wire.data() + i, std::min(piece, wire.size() - i))) problem = reader.problem();
      // One piece may complete no record or several, so the reader is emptied before more is fed.
      while (auto rec = reader.next()) {
        std::optional<Message> m;
        // A record may call for a reply, which goes on the opposite wire, or yield a message, or
        // neither; handshake records leave m empty.
        problem = ch.receive(*rec, reply, m);
        if (problem != Problem::None) break;
        if (m) got.push_back(*m);
      }
    }
    // Also drops whatever was left unread after a problem, so that pump comes to an end.
    wire.clear();
  }
};

TEST(Channel, MessagesGoBothWaysInOrderWhateverPiecesTheBytesComeIn) {
  for (std::size_t piece : {1u, 5u, 4096u}) {
    Pair p;
    // The constructor only puts the greetings in flight; this pump completes the handshake, which
    // must come before anything is sealed.
    p.pump(piece);
    ASSERT_TRUE(p.host.isOpen() && p.guest.isOpen()) << piece;
    // The guest was built from a fingerprint alone, so it can have learnt the match only through
    // the handshake.
    EXPECT_EQ(p.guest.match(), p.key.match);
    for (int c = 1; c <= 3; ++c) {
      // The host sends 1 to 3 and the guest 11 to 13, so a message that reached the wrong end
      // would show. All six are in flight before the next pump.
      const Bytes h = p.host.seal(cardMessage(c)), g = p.guest.seal(cardMessage(c + 10));
      p.toGuest.insert(p.toGuest.end(), h.begin(), h.end());
      p.toHost.insert(p.toHost.end(), g.begin(), g.end());
    }
    p.pump(piece);
    ASSERT_EQ(p.guestGot.size(), 3u);
    ASSERT_EQ(p.hostGot.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(readCard(p.guestGot[i]), i + 1);
      EXPECT_EQ(readCard(p.hostGot[i]), i + 11);
    }
    EXPECT_EQ(p.hostProblem, Problem::None);
  }
}

// Cases that replace toGuest at once act on the greeting; those that pump first act on an open
// channel.
TEST(Channel, WhatAThirdMachineOrAHostileProgramSendsEndsTheConnection) {
  struct Case {
    const char* name;
    std::function<void(Pair&)> attack;
    Problem atGuest;
  };
  const std::vector<Case> cases = {
      {"a host whose key is not the invitation's",
       [](Pair& p) {
         SecureChannel other(freshHostKey());
         p.toGuest = other.greeting();
       },
       Problem::NotTheHost},
      {"a greeting of another version",
       [](Pair& p) {
         Bytes b = p.host.greeting();
         // Steps over the four length bytes to index 9 of the body, where the greeting holds its
         // version.
         b[4 + 9] = kProtocolVersion + 1;
         p.toGuest = b;
       },
       Problem::WrongVersion},
      {"random bytes", [](Pair& p) { p.toGuest = record(Bytes(40, 0x5a)); }, Problem::Malformed},
      {"a frame of 1 GiB announced", [](Pair& p) { p.toGuest = {0x40, 0, 0, 0, 1, 2, 3}; }, Problem::Oversized},
      {"a frame replayed",
       [](Pair& p) {
         p.pump();
         const Bytes f = p.host.seal(cardMessage(5));
         p.toGuest = f;
         // The second copy is genuine byte for byte, but a sealed frame opens only at its own
         // place in the sequence.
         p.toGuest.insert(p.toGuest.end(), f.begin(), f.end());
       },
       Problem::Forged},
      {"a frame altered on the way",
       [](Pair& p) {
         p.pump();
         p.toGuest = p.host.seal(cardMessage(5));
         // Byte 10 lies past the four length bytes, so the record still arrives whole and only its
         // sealed content differs.
         p.toGuest[10] ^= 1;
       },
       Problem::Forged},
      {"a frame dropped on the way",
       [](Pair& p) {
         p.pump();
         (void)p.host.seal(cardMessage(5));
         // The discarded seal moved the host on by one, so this frame arrives where the guest
         // still expects the one before it.
         p.toGuest = p.host.seal(cardMessage(6));
       },
       Problem::Forged},
  };
  for (const Case& c : cases) {
    Pair p;
    c.attack(p);
    p.pump();
    EXPECT_EQ(p.guestProblem, c.atGuest) << c.name;
    EXPECT_FALSE(problemText(p.guestProblem).empty()) << c.name;
  }
}

TEST(Channel, AConnectionThatEndsInsideARecordEndsCutShort) {
  RecordReader r;
  const Bytes rec = record(Bytes(30, 1));
  // The body alone has 30 bytes, so 20 leave the record unfinished; the rest, fed later, completes
  // it and the same end counts as an ordinary close.
  ASSERT_TRUE(r.feed(rec.data(), 20));
  EXPECT_FALSE(r.next());
  EXPECT_EQ(r.atEnd(), Problem::CutShort);
  ASSERT_TRUE(r.feed(rec.data() + 20, rec.size() - 20));
  EXPECT_TRUE(r.next());
  EXPECT_EQ(r.atEnd(), Problem::Closed);
}

TEST(Frames, AFrameIsTheNextOfItsMatchAndVersionOrNothing) {
  const MatchId match{1, 2, 3}, other{9};
  Message m;
  ASSERT_EQ(readFrame(frameBytes(match, 4, cardMessage(7)), match, 4, m), Problem::None);
  EXPECT_EQ(readCard(m), 7);
  EXPECT_EQ(readFrame(frameBytes(other, 4, cardMessage(7)), match, 4, m), Problem::WrongMatch);
  // With 4 expected, both an earlier number and a skipped one are refused.
  EXPECT_EQ(readFrame(frameBytes(match, 3, cardMessage(7)), match, 4, m), Problem::OutOfOrder);
  EXPECT_EQ(readFrame(frameBytes(match, 5, cardMessage(7)), match, 4, m), Problem::OutOfOrder);
  Bytes b = frameBytes(match, 4, cardMessage(7));
  b[0] = 2;
  EXPECT_EQ(readFrame(b, match, 4, m), Problem::WrongVersion);
  b = frameBytes(match, 4, cardMessage(7));
  b[21] = 99;
  EXPECT_EQ(readFrame(b, match, 4, m), Problem::Malformed);
  // Cutting to ten bytes also removes the altered byte 21, so the length is the only thing wrong.
  b.resize(10);
  b[0] = kProtocolVersion;
  EXPECT_EQ(readFrame(b, match, 4, m), Problem::Malformed);
}

TEST(Frames, MessagesReadBackAndAPayloadThatDoesNotFitReadsAsNothing) {
  const PackKeys k = freshKeys();
  EXPECT_EQ(readName(nameMessage("Anna")), "Anna");
  EXPECT_EQ(readLayer(layerMessage(plainPack())), plainPack());
  EXPECT_EQ(readKey(keyMessage(31, k.perCard[31])), std::pair(31, k.perCard[31]));
  EXPECT_EQ(readKeys(keysMessage(k))->perCard, k.perCard);
  EXPECT_EQ(readClaim(claimMessage({Declaration::Straight, 0, 0, 0, {3, 4, 5}})),
            (Claim{Declaration::Straight, 0, 0, 0, {3, 4, 5}}));
  EXPECT_EQ(readClaim(claimMessage({Declaration::SameSuit, 2, 41, 4, {}})),
            (Claim{Declaration::SameSuit, 2, 41, 4, {}}));
  EXPECT_EQ(readExchange(exchangeMessage({{2, 25}, {3, 26}}))->size(), 2u);

  EXPECT_FALSE(readName(nameMessage("An\na")));
  EXPECT_FALSE(readName(nameMessage(std::string(300, 'x'))));
  EXPECT_FALSE(readName(cardMessage(3)));  // another message
  // Cards run from 1 to 32, so 0 and 33 are the nearest misses, and a second byte is refused even
  // after a valid card.
  EXPECT_FALSE(readCard({MessageType::Card, {0}}));
  EXPECT_FALSE(readCard({MessageType::Card, {33}}));
  EXPECT_FALSE(readCard({MessageType::Card, {3, 4}}));
  // The arguments are count and value: 33 bytes of 32, the first read as the position. Positions
  // count from 0, so 31, read back above, is the last.
  EXPECT_FALSE(readKey({MessageType::Key, Bytes(33, 32)}));  // position 32: past the pack
  EXPECT_FALSE(readLayer({MessageType::Layer, Bytes(31 * 32)}));
  EXPECT_FALSE(readKeys({MessageType::Keys, Bytes(32 * 32)}));
  EXPECT_FALSE(readClaim({MessageType::Claim, {9, 0, 0, 0}}));
  EXPECT_FALSE(readClaim({MessageType::Claim, {Declaration::SameSuit, 5, 40, 3}}));
  EXPECT_FALSE(readClaim({MessageType::Claim, {Declaration::Straight, 0, 0, 1, 40}}));
  EXPECT_FALSE(readClaim({MessageType::Claim, Bytes(13, 2)}));
  // An exchange is made of pairs, and the third byte has no partner.
  EXPECT_FALSE(readExchange({MessageType::Exchange, {2, 25, 3}}));
}

TEST(Invitation, ReadsBackAndRefusesWhatIsNone) {
  const std::string fp = fingerprintOf(freshHostKey().pk);
  // Ports 1 and 65535 are the ends of the range. The blanks and the line break around the text
  // must be ignored.
  for (const Invitation& i :
       {Invitation{"10.7.0.1", 40123, fp}, Invitation{"fd00::1", 1, fp}, Invitation{"anna-pc.local", 65535, fp}})
    EXPECT_EQ(parseInvitation("  " + formatInvitation(i) + "\n"), i) << formatInvitation(i);
  const std::string ok = "rovagnolo://10.7.0.1:40123/" + fp;
  EXPECT_TRUE(parseInvitation(ok));
  // Ports 0 and 65536 lie just outside the range. The fingerprint ending in g keeps its length, so
  // its characters must be checked too. The empty text is spelled as std::string so that the list
  // has one element type.
  for (const std::string& bad :
       {std::string(""), "http://10.7.0.1:40123/" + fp, "rovagnolo://10.7.0.1:0/" + fp,
        "rovagnolo://10.7.0.1:65536/" + fp, "rovagnolo://10.7.0.1/" + fp, "rovagnolo://10.7.0.1:40123/" + fp + "00",
        "rovagnolo://10.7.0.1:40123/" + fp.substr(1) + "g", "rovagnolo://[fd00::1:40123/" + fp,
        "rovagnolo://a;rm -rf:40123/" + fp, "rovagnolo://fd00::1:40123/" + fp})
    EXPECT_FALSE(parseInvitation(bad)) << bad;
}

}  // namespace
}  // namespace rov::net
