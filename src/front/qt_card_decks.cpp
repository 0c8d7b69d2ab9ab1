// The installed card decks: finding them, reading their index and their SVG by the
// file rules, and painting their cards.
#include "front/qt_card_decks.h"

#include <zlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <map>

#include "base/card.h"
#include "front/qt_storage.h"

namespace rov {

namespace {

// The largest deck Debian ships unpacks to 11.5 MB (the files' own bounds are in the registry).
constexpr std::size_t kMaxUnpackedSvgBytes = 32 * 1024 * 1024;

// A deck's file by the file rules: a plain file within its bound, read without blocking,
// and never through a link that leads out of the deck's folder.
std::optional<std::string> readDeckFile(const QString& folder, const QString& name, QString* reason) {
  FileStorage storage(folder, FileFolder::CardDeck);
  std::string error;
  auto bytes = storage.read(name.toStdString(), &error);
  if (!bytes) *reason = QString::fromStdString(error);
  return bytes;
}

// The SVG's text: a compressed file (gzip) is unpacked here, within a bound, so that a
// small file that unpacks without end cannot exhaust the program.
std::optional<QByteArray> unpacked(const std::string& bytes, const QString& path, QString* reason) {
  if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0x1f || static_cast<unsigned char>(bytes[1]) != 0x8b)
    return QByteArray::fromStdString(bytes);
  z_stream z{};
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
    *reason = QCoreApplication::translate("rov", "%1 cannot be unpacked").arg(path);
    return std::nullopt;
  }
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  QByteArray out;
  int status = Z_OK;
  while (status == Z_OK) {
    const qsizetype at = out.size();
    if (static_cast<std::size_t>(at) >= kMaxUnpackedSvgBytes) break;
    out.resize(at + 256 * 1024);
    z.next_out = reinterpret_cast<Bytef*>(out.data() + at);
    z.avail_out = 256 * 1024;
    status = inflate(&z, Z_NO_FLUSH);
    out.resize(out.size() - z.avail_out);
  }
  inflateEnd(&z);
  if (status == Z_STREAM_END) return out;
  *reason = status == Z_OK ? QCoreApplication::translate("rov", "%1 unpacks to more than %2 MiB")
                                 .arg(path)
                                 .arg(kMaxUnpackedSvgBytes >> 20)
                           : QCoreApplication::translate("rov", "%1 is damaged (it cannot be unpacked)").arg(path);
  return std::nullopt;
}

// The value of a key in the [KDE Backdeck] group of an index file's lines.
std::map<QString, QString> backdeckGroup(const QString& text) {
  std::map<QString, QString> keys;
  bool inGroup = false;
  for (QString line : text.split('\n')) {
    line = line.trimmed();
    if (line.startsWith('[')) {
      inGroup = line == QStringLiteral("[KDE Backdeck]");
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    if (!inGroup || eq <= 0) continue;
    keys.emplace(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
  }
  return keys;
}

// The name in the user's language: "Name[it_IT]", then "Name[it]", then "Name".
QString localName(const std::map<QString, QString>& keys) {
  const QString locale = QLocale().name();
  for (const QString& key : {QStringLiteral("Name[%1]").arg(locale),
                             QStringLiteral("Name[%1]").arg(locale.section('_', 0, 0)), QStringLiteral("Name")}) {
    const auto it = keys.find(key);
    if (it != keys.end() && !it->second.isEmpty()) return it->second;
  }
  return {};
}

}  // namespace

std::optional<InstalledDeck> readDeckIndex(const QString& folder, QString* reason) {
  QString why;
  const auto text = readDeckFile(folder, QStringLiteral("index.desktop"), &why);
  if (!text) {
    *reason = why;
    return std::nullopt;
  }
  const auto keys = backdeckGroup(QString::fromUtf8(*text));
  InstalledDeck deck{QFileInfo(folder).fileName(), localName(keys), folder, {}};
  const auto svg = keys.find(QStringLiteral("SVG"));
  if (svg != keys.end()) deck.svg = svg->second;
  // The SVG is a file of the deck's own folder, named plainly.
  if (deck.name.isEmpty() || deck.svg.isEmpty() || deck.svg.contains('/') || deck.svg.startsWith('.')) {
    *reason = QCoreApplication::translate("rov", "%1 names no deck and no SVG file of its folder")
                  .arg(QDir(folder).filePath("index.desktop"));
    return std::nullopt;
  }
  return deck;
}

std::vector<InstalledDeck> installedDecks(const QStringList& dataFolders) {
  std::map<QString, InstalledDeck> byId;
  for (const QString& data : dataFolders) {
    const QDir decks(QDir(data).filePath(QStringLiteral("carddecks")));
    for (const QString& entry : decks.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      QString reason;
      if (byId.count(entry)) continue;
      if (auto deck = readDeckIndex(decks.filePath(entry), &reason)) byId.emplace(entry, *deck);
    }
  }
  std::vector<InstalledDeck> out;
  for (auto& [id, deck] : byId) out.push_back(std::move(deck));
  std::sort(out.begin(), out.end(), [](const InstalledDeck& a, const InstalledDeck& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return out;
}

std::vector<InstalledDeck> installedDecks() {
  return installedDecks(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

QString deckElement(int cardId) {
  if (cardId == 0) return QStringLiteral("back");
  static const char* suits[] = {"", "heart", "diamond", "club", "spade"};
  const int rank = ValCarta(cardId);
  const QString name = rank == 11   ? QStringLiteral("jack")
                       : rank == 12 ? QStringLiteral("queen")
                       : rank == 13 ? QStringLiteral("king")
                                    : QString::number(rank);
  return name + '_' + QLatin1String(suits[Seme(cardId)]);
}

SvgDeck::SvgDeck(InstalledDeck deck, std::unique_ptr<QSvgRenderer> renderer)
    : deck_(std::move(deck)), renderer_(std::move(renderer)) {}

SvgDeck::~SvgDeck() = default;

std::shared_ptr<const SvgDeck> SvgDeck::load(const InstalledDeck& deck, QString* reason) {
  const QString path = QDir(deck.folder).filePath(deck.svg);
  QString why;
  const auto bytes = readDeckFile(deck.folder, deck.svg, &why);
  if (!bytes) {
    *reason = why;
    return nullptr;
  }
  const auto svg = unpacked(*bytes, path, &why);
  if (!svg) {
    *reason = why;
    return nullptr;
  }
  auto renderer = std::make_unique<QSvgRenderer>();
  if (!renderer->load(*svg) || !renderer->isValid()) {
    *reason = QCoreApplication::translate("rov", "%1 is not an SVG picture Qt can read").arg(path);
    return nullptr;
  }
  for (int card = 0; card <= kCards; ++card) {
    const QString element = deckElement(card);
    if (!renderer->elementExists(element) || renderer->boundsOnElement(element).isEmpty()) {
      *reason =
          QCoreApplication::translate("rov", "%1 has no picture \"%2\" for a card of the pack").arg(path, element);
      return nullptr;
    }
  }
  return std::shared_ptr<const SvgDeck>(new SvgDeck(deck, std::move(renderer)));
}

void SvgDeck::paint(QPainter& p, const QRectF& r, int cardId) const {
  const QString element = deckElement(cardId);
  const QRectF bounds = renderer_->boundsOnElement(element);
  // The deck's card keeps its own proportions inside the place of ours.
  const double scale = std::min(r.width() / bounds.width(), r.height() / bounds.height());
  const QSizeF size(bounds.width() * scale, bounds.height() * scale);
  const QRectF into(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2, size.width(), size.height());
  renderer_->render(&p, element, into);
}

}  // namespace rov
