// The "Play a person…" dialog and the match it starts against the other program.
#include "front/qt_play_person.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMetaObject>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "front/qt_net_line.h"
#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "lan/local_tables.h"
#include "scoring/match_keeping.h"
#include "seat/net_seat.h"

namespace rov {

namespace {

// The address the invitation names: this machine's first address that another can reach,
// an IPv4 one before an IPv6 one.
QString reachableAddress() {
  QString v6;
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    if (a.isLoopback() || a.isLinkLocal() || a.isNull()) continue;
    if (a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString();
    if (v6.isEmpty() && a.protocol() == QAbstractSocket::IPv6Protocol) v6 = a.toString();
  }
  return v6.isEmpty() ? QStringLiteral("127.0.0.1") : v6;
}

}  // namespace

PlayPersonFront::PlayPersonFront(TableWindow& table, Game& g, QtWaiter& waiter, std::function<void()> restartMatch)
    : table_(table), g_(g), waiter_(waiter), restartMatch_(std::move(restartMatch)) {}

PlayPersonFront::~PlayPersonFront() {
  // The game's frames may still refer to the seat: it goes only once they are gone.
  if (g_.seat == seat_.get()) g_.seat = nullptr;
}

void PlayPersonFront::open() {
  if (!dialog_) build();
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void PlayPersonFront::build() {
  dialog_ = new QDialog(&table_);
  dialog_->setObjectName("playPersonDialog");
  dialog_->setWindowTitle(QCoreApplication::translate("rov", "Play a person"));
  dialog_->setWindowModality(Qt::NonModal);  // no nested loop; the table goes on meanwhile
  auto* layout = new QVBoxLayout(dialog_);

  auto* hostBox = new QGroupBox(QCoreApplication::translate("rov", "Host a table"), dialog_);
  auto* hostForm = new QFormLayout(hostBox);
  auto* portRow = new QHBoxLayout;
  port_ = new QSpinBox(hostBox);
  port_->setRange(0, 65535);
  port_->setSpecialValueText(QCoreApplication::translate("rov", "any free port"));
  port_->setValue(0);
  hostButton_ = new QPushButton(QCoreApplication::translate("rov", "&Host"), hostBox);
  portRow->addWidget(port_, 1);
  portRow->addWidget(hostButton_);
  hostForm->addRow(QCoreApplication::translate("rov", "Port:"), portRow);
  auto* invitationRow = new QHBoxLayout;
  invitation_ = new QLineEdit(hostBox);
  invitation_->setReadOnly(true);
  invitation_->setObjectName("invitation");
  invitation_->setMinimumWidth(420);
  copy_ = new QPushButton(QCoreApplication::translate("rov", "&Copy"), hostBox);
  copy_->setEnabled(false);
  invitationRow->addWidget(invitation_, 1);
  invitationRow->addWidget(copy_);
  hostForm->addRow(QCoreApplication::translate("rov", "Your invitation:"), invitationRow);
  forward_ = new QLabel(QCoreApplication::translate(
                            "rov",
                            "Give the other player this invitation. Across the internet, a host behind a home router "
                            "must forward the port to this computer."),
                        hostBox);
  forward_->setWordWrap(true);
  hostForm->addRow(forward_);
  layout->addWidget(hostBox);

  auto* joinBox = new QGroupBox(QCoreApplication::translate("rov", "Join a table"), dialog_);
  auto* joinForm = new QFormLayout(joinBox);
  auto* joinRow = new QHBoxLayout;
  toJoin_ = new QLineEdit(joinBox);
  toJoin_->setObjectName("toJoin");
  toJoin_->setPlaceholderText(QStringLiteral("rovagnolo://ADDRESS:PORT/FINGERPRINT"));
  joinButton_ = new QPushButton(QCoreApplication::translate("rov", "&Join"), joinBox);
  joinRow->addWidget(toJoin_, 1);
  joinRow->addWidget(joinButton_);
  auto* joinLabel = new QLabel(QCoreApplication::translate("rov", "&Invitation:"), joinBox);
  joinLabel->setBuddy(toJoin_);
  joinForm->addRow(joinLabel, joinRow);
  tables_ = new QListWidget(joinBox);
  tables_->setMaximumHeight(90);
  joinForm->addRow(QCoreApplication::translate("rov", "Local tables:"), tables_);
  tablesState_ = new QLabel(joinBox);
  tablesState_->setWordWrap(true);
  joinForm->addRow(tablesState_);
  layout->addWidget(joinBox);

  status_ = new QLabel(dialog_);
  status_->setObjectName("status");
  status_->setWordWrap(true);
  layout->addWidget(status_);
  auto* buttons = new QHBoxLayout;
  start_ = new QPushButton(QCoreApplication::translate("rov", "&Start the match"), dialog_);
  start_->setEnabled(false);
  auto* close = new QPushButton(QCoreApplication::translate("rov", "Close"), dialog_);
  buttons->addStretch(1);
  buttons->addWidget(start_);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(hostButton_, &QPushButton::clicked, this, [this] { host(); });
  connect(copy_, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(invitation_->text()); });
  connect(joinButton_, &QPushButton::clicked, this, [this] { join(toJoin_->text()); });
  connect(toJoin_, &QLineEdit::returnPressed, this, [this] { join(toJoin_->text()); });
  connect(tables_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const QString invitation = item->data(Qt::UserRole).toString();
    if (invitation.isEmpty()) return;
    toJoin_->setText(invitation);
    join(invitation);
  });
  connect(start_, &QPushButton::clicked, this, [this] { start(); });
  connect(close, &QPushButton::clicked, dialog_, &QDialog::reject);
  // Closed before the match starts: the table is given up and nothing listens any more.
  connect(dialog_, &QDialog::rejected, this, [this] {
    if (!playing_) closeLine();
  });

  // Tables of the local network, as the Avahi daemon finds them; the list says when none are.
  lan_ = std::make_unique<lan::LocalTables>([this] { QMetaObject::invokeMethod(this, [this] { showTables(); }); });
  lan_->browse();
  showTables();
}

void PlayPersonFront::showTables() {
  if (!lan_ || !tables_) return;
  tables_->clear();
  for (const lan::LocalTable& t : lan_->tables()) {
    auto* item = new QListWidgetItem(QString::fromStdString(t.name), tables_);
    item->setData(Qt::UserRole, QString::fromStdString(net::formatInvitation(t.invitation)));
  }
  if (tables_->count() == 0) {
    auto* none = new QListWidgetItem(QCoreApplication::translate("rov", "No local tables found"), tables_);
    none->setFlags(Qt::NoItemFlags);
  }
  const char* state = lan::stateText(lan_->state());
  tablesState_->setText(state && *state ? QCoreApplication::translate("rov", state) : QString());
  tablesState_->setVisible(state && *state);
}

void PlayPersonFront::setStatus(const QString& text) {
  if (status_) status_->setText(text);
}

void PlayPersonFront::closeLine() {
  if (playing_) return;
  if (lan_) lan_->withdraw();
  line_.reset();
  otherName_.clear();
  offerSeen_ = false;
  if (start_) start_->setEnabled(false);
  if (invitation_) invitation_->clear();
  if (copy_) copy_->setEnabled(false);
  setStatus({});
}

void PlayPersonFront::host() {
  if (playing_) return;
  closeLine();
  QString error;
  line_ = QtNetLine::host(port_->value(), error);
  if (!line_) {
    setStatus(QCoreApplication::translate("rov", "Cannot host a table on port %1: %2").arg(port_->value()).arg(error));
    return;
  }
  isHost_ = true;
  line_->changed = [this] { lineChanged(); };
  sendGreetings();
  net::Invitation i{reachableAddress().toStdString(), line_->port(), line_->fingerprint()};
  invitation_->setText(QString::fromStdString(net::formatInvitation(i)));
  // The whole invitation in sight: a person reads it out or copies it by hand.
  invitation_->setMinimumWidth(invitation_->fontMetrics().horizontalAdvance(invitation_->text()) + 24);
  invitation_->setCursorPosition(0);
  dialog_->adjustSize();
  copy_->setEnabled(true);
  forward_->setText(QCoreApplication::translate(
                        "rov",
                        "Give the other player this invitation. Across the internet, a host behind a home router must "
                        "forward TCP port %1 to this computer.")
                        .arg(line_->port()));
  if (lan_) lan_->publish(g_.playerNames[1], line_->port(), line_->fingerprint());
  setStatus(QCoreApplication::translate("rov", "Waiting for the other player…"));
}

void PlayPersonFront::join(const QString& text) {
  if (playing_) return;
  const std::optional<net::Invitation> i = net::parseInvitation(text.toStdString());
  if (!i) {
    setStatus(QCoreApplication::translate("rov",
                                          "This is not an invitation: it reads rovagnolo://ADDRESS:PORT/FINGERPRINT."));
    return;
  }
  closeLine();
  isHost_ = false;
  line_ = QtNetLine::guest(*i);
  line_->changed = [this] { lineChanged(); };
  sendGreetings();
  setStatus(QCoreApplication::translate("rov", "Connecting…"));
}

void PlayPersonFront::lineChanged() {
  if (!line_) return;
  if (!playing_) {
    if (!line_->gone().empty()) {
      const QString why = QString::fromStdString(line_->gone());
      line_.reset();
      setStatus(why);
      return;
    }
    // The other's name, then its offer of a match saved with this player: the table keeps
    // none, so a new match begins.
    while (!offerSeen_) {
      const std::optional<net::Message> m = line_->take();
      if (!m) return;
      const bool isName = otherName_.empty();
      const bool read = isName ? readNameFrom(*m) : net::readSaved(*m).has_value();
      if (!read) {
        line_.reset();
        setStatus(QCoreApplication::translate("rov", net::problemText(net::Problem::Malformed).c_str()));
        return;
      }
      if (isName) continue;
      offerSeen_ = true;
      if (lan_) lan_->withdraw();  // the table is taken
      setStatus(QCoreApplication::translate("rov", "You play against %1.").arg(QString::fromStdString(otherName_)));
      start_->setEnabled(true);
    }
    return;
  }
  // During the match: the game waits on the line; the guidance line follows the connection.
  waiter_.poke();
  table_.applyState();
}

void PlayPersonFront::sendGreetings() {
  line_->send(net::nameMessage(g_.playerNames[1]));
  line_->send(net::savedMessage({}));
}

bool PlayPersonFront::readNameFrom(const net::Message& m) {
  const std::optional<std::string> name = net::readName(m);
  if (name) otherName_ = *name;
  return name.has_value();
}

void PlayPersonFront::start() {
  if (playing_ || !line_ || !offerSeen_) return;
  playing_ = true;
  dialog_->hide();
  keepMatchAtClose(g_);  // the match against the computer stays for the next start
  seat_ = std::make_unique<NetSeat>(*line_, isHost_, [this](const std::string& why) {
    QMetaObject::invokeMethod(
        this, [this, why] { endMatch(why); }, Qt::QueuedConnection);
  });
  seat_->waitingChanged = [this] {
    QMetaObject::invokeMethod(
        this, [this] { table_.applyState(); }, Qt::QueuedConnection);
  };
  computerName_ = g_.playerNames[2];
  g_.playerNames[2] = otherName_;
  g_.seat = seat_.get();
  for (QMessageBox* box : table_.findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly))
    if (box->isVisible()) box->accept();
  QTimer::singleShot(0, this, [this] {
    restartMatch_();
    table_.applyState();
  });
}

void PlayPersonFront::leave() {
  if (!playing_) return;
  line_->send({net::MessageType::Bye, {}});
  endMatch({});
}

// The match cannot go on: the player is told why (when the other ended it), and the table
// is the computer's again.
void PlayPersonFront::endMatch(const std::string& why) {
  if (!playing_) return;
  g_.seat = nullptr;
  g_.playerNames[2] = computerName_;
  restartMatch_();
  seat_.reset();
  line_.reset();
  playing_ = false;
  otherName_.clear();
  offerSeen_ = false;
  if (start_) start_->setEnabled(false);
  if (invitation_) invitation_->clear();
  setStatus({});
  table_.applyState();
  if (why.empty()) return;
  auto* box = new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(),
                              QString::fromStdString(why), QMessageBox::Ok, &table_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->show();
}

}  // namespace rov
