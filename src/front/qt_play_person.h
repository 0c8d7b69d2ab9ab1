// "Partita" > "Play a person…": the dialog that hosts a table (a port, the invitation to
// give the other, its "Copy" button, the port to forward behind a home router) or joins
// one (an invitation pasted or typed, or a table of the local network), shows whom the
// match is against once both names are known, and starts the match with the other seat
// played over the network. The match ends back at the game against the computer.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "base/game.h"
#include "net/frames.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace rov {

class NetSeat;
class QtNetLine;
class QtWaiter;
class TableWindow;
namespace lan {
class LocalTables;
}

class PlayPersonFront final : public QObject {
 public:
  // restartMatch starts the hand driver afresh on a game reset for a new match.
  PlayPersonFront(TableWindow& table, Game& g, QtWaiter& waiter, std::function<void()> restartMatch);
  ~PlayPersonFront() override;

  // Opens the dialog (or brings it forward).
  void open();
  QDialog* dialog() const { return dialog_; }
  // Whether a match against a person is being played.
  bool playing() const { return playing_; }
  // The user leaves the match (a new match, the demo): the other is told.
  void leave();

 private:
  void build();
  void host();
  void join(const QString& invitation);
  void lineChanged();
  void start();
  void endMatch(const std::string& why);
  void closeLine();
  void showTables();
  void setStatus(const QString& text);
  void sendGreetings();
  bool readNameFrom(const net::Message& m);

  TableWindow& table_;
  Game& g_;
  QtWaiter& waiter_;
  std::function<void()> restartMatch_;

  QPointer<QDialog> dialog_;
  QSpinBox* port_ = nullptr;
  QPushButton *hostButton_ = nullptr, *copy_ = nullptr, *joinButton_ = nullptr, *start_ = nullptr;
  QLineEdit *invitation_ = nullptr, *toJoin_ = nullptr;
  QLabel *forward_ = nullptr, *status_ = nullptr, *tablesState_ = nullptr;
  QListWidget* tables_ = nullptr;

  std::unique_ptr<lan::LocalTables> lan_;
  std::unique_ptr<QtNetLine> line_;
  std::unique_ptr<NetSeat> seat_;
  bool isHost_ = false, playing_ = false, offerSeen_ = false;
  std::string otherName_, computerName_;
};

}  // namespace rov
