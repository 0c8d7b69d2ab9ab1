// libFuzzer target: whatever bytes a hostile program sends, the record reader and the
// channel end with a problem or read frames, never crash, and never keep a record
// longer than the limit; every message reader gives a value that writes back the same.
// fuzz-sources: src/net/frames.cpp src/net/secure_channel.cpp src/net/joint_pack.cpp src/rules/settings_file.cpp
// src/base/card.cpp src/base/translatable.cpp fuzz-libs: -lsodium
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/secure_channel.h"

using namespace rov::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const HostKey key = freshHostKey();
  SecureChannel guest(fingerprintOf(key.pk));
  RecordReader reader;
  // The first byte says how the bytes are cut: the reader must not care.
  const std::size_t piece = size ? data[0] % 16 + 1 : 1;
  bool channelOpen = true;
  for (std::size_t i = 1; i < size; i += piece) {
    if (!reader.feed(data + i, std::min(piece, size - i))) break;
    while (auto rec = reader.next()) {
      if (rec->size() > kMaxRecordBytes) std::abort();
      Bytes reply;
      std::optional<Message> m;
      if (channelOpen && guest.receive(*rec, reply, m) != Problem::None) channelOpen = false;
      // A plain frame as the channel would hand it over, read with every reader.
      Message plain;
      if (readFrame(*rec, guest.match(), 0, plain) != Problem::None) continue;
      if (auto c = readCard(plain); c && readCard(cardMessage(*c)) != c) std::abort();
      if (auto n = readName(plain); n && readName(nameMessage(*n)) != n) std::abort();
      if (auto cl = readClaim(plain); cl && readClaim(claimMessage(*cl)) != cl) std::abort();
      if (auto x = readExchange(plain); x && readExchange(exchangeMessage(*x)) != x) std::abort();
      if (auto l = readLayer(plain); l && readLayer(layerMessage(*l)) != l) std::abort();
      if (auto k = readKey(plain); k && readKey(keyMessage(k->first, k->second)) != k) std::abort();
      (void)readKeys(plain);
    }
  }
  return 0;
}
