// The statistics window: read from the file whenever it opens and after every
// hand while it is shown, so it always shows what is kept.
#include "front/qt_statistics_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "front/qt_margin_plot.h"
#include "front/qt_table_window.h"
#include "scoring/statistics_record.h"

namespace rov {

namespace {

QString rate(int part, int whole) {
  if (whole <= 0) return QStringLiteral("–");
  return QString::number(std::lround(100.0 * part / whole)) + QStringLiteral(" %");
}

QString withRate(int part, int whole) {
  return whole <= 0 ? QString::number(part) : QStringLiteral("%1 (%2)").arg(part).arg(rate(part, whole));
}

QLabel* heading(const QString& text) {
  auto* l = new QLabel(text);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

StatisticsWindow::StatisticsWindow(Game& g, QWidget* parent) : QWidget(parent, Qt::Window), g_(g) {
  setWindowTitle(QCoreApplication::translate("rov", "Statistics"));
  setObjectName(QStringLiteral("statistics"));
  auto* layout = new QVBoxLayout(this);

  problem_ = new QLabel;
  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color: #b00000"));
  problem_->hide();
  layout->addWidget(problem_);

  // Matches, games by kind and hands: played, won and the rate.
  auto* results = new QGroupBox(QCoreApplication::translate("rov", "Matches, games and hands"));
  auto* grid = new QGridLayout(results);
  grid->addWidget(heading(QCoreApplication::translate("rov", "Played")), 0, 1, Qt::AlignRight);
  grid->addWidget(heading(QCoreApplication::translate("rov", "Won")), 0, 2, Qt::AlignRight);
  grid->addWidget(heading(QCoreApplication::translate("rov", "Win rate")), 0, 3, Qt::AlignRight);
  const std::pair<const char*, QString> rows[] = {{QT_TRANSLATE_NOOP("rov", "Matches"), QStringLiteral("matches")},
                                                  {QT_TRANSLATE_NOOP("rov", "Game"), QStringLiteral("game1")},
                                                  {QT_TRANSLATE_NOOP("rov", "Return game"), QStringLiteral("game2")},
                                                  {QT_TRANSLATE_NOOP("rov", "Final game"), QStringLiteral("game3")},
                                                  {QT_TRANSLATE_NOOP("rov", "Hands"), QStringLiteral("hands")}};
  int row = 1;
  for (const auto& [label, name] : rows) {
    grid->addWidget(new QLabel(QCoreApplication::translate("rov", label)), row, 0);
    grid->addWidget(addCell(name + ".played"), row, 1, Qt::AlignRight);
    grid->addWidget(addCell(name + ".won"), row, 2, Qt::AlignRight);
    grid->addWidget(addCell(name + ".rate"), row, 3, Qt::AlignRight);
    ++row;
  }
  grid->addWidget(new QLabel(QCoreApplication::translate("rov", "Hands replayed (each counted once)")), row, 0, 1, 3);
  grid->addWidget(addCell(QStringLiteral("hands.replayed")), row++, 3, Qt::AlignRight);
  grid->addWidget(new QLabel(QCoreApplication::translate("rov", "Best hand total")), row, 0, 1, 3);
  grid->addWidget(addCell(QStringLiteral("best")), row++, 3, Qt::AlignRight);
  grid->setColumnStretch(0, 1);
  layout->addWidget(results);

  // The declarations by kind: those the player made and how many scored, those the
  // player answered and how many the answer held to no more honours than the player's.
  auto* declarations = new QGroupBox(QCoreApplication::translate("rov", "Declarations"));
  grid = new QGridLayout(declarations);
  grid->addWidget(heading(QCoreApplication::translate("rov", "You declared")), 0, 1, Qt::AlignRight);
  grid->addWidget(heading(QCoreApplication::translate("rov", "scored")), 0, 2, Qt::AlignRight);
  grid->addWidget(heading(QCoreApplication::translate("rov", "You answered")), 0, 3, Qt::AlignRight);
  grid->addWidget(heading(QCoreApplication::translate("rov", "held")), 0, 4, Qt::AlignRight);
  const char* kinds[] = {nullptr, QT_TRANSLATE_NOOP("rov", "White"), QT_TRANSLATE_NOOP("rov", "1^ same suit"),
                         QT_TRANSLATE_NOOP("rov", "2^ straight"), QT_TRANSLATE_NOOP("rov", "3^ tris or poker")};
  for (int k = 1; k <= 4; ++k) {
    grid->addWidget(new QLabel(QCoreApplication::translate("rov", kinds[k])), k, 0);
    grid->addWidget(addCell(QStringLiteral("declared.%1").arg(k)), k, 1, Qt::AlignRight);
    grid->addWidget(addCell(QStringLiteral("scored.%1").arg(k)), k, 2, Qt::AlignRight);
    grid->addWidget(addCell(QStringLiteral("answered.%1").arg(k)), k, 3, Qt::AlignRight);
    grid->addWidget(addCell(QStringLiteral("held.%1").arg(k)), k, 4, Qt::AlignRight);
  }
  grid->setColumnStretch(0, 1);
  declarations->setToolTip(
      QCoreApplication::translate("rov",
                                  "Scored: the declaration won honours. Held: the computer's declaration won no more "
                                  "honours than you did."));
  layout->addWidget(declarations);

  // PICCA and RIPICCA: the hands in which each player scored them.
  auto* picca = new QGroupBox(QCoreApplication::translate("rov", "Hands with PICCA and RIPICCA"));
  grid = new QGridLayout(picca);
  for (int p = 1; p <= 2; ++p) {
    names_[p] = heading(QString());
    grid->addWidget(names_[p], 0, p, Qt::AlignRight);
  }
  grid->addWidget(new QLabel(QStringLiteral("PICCA")), 1, 0);
  grid->addWidget(addCell(QStringLiteral("picca.1")), 1, 1, Qt::AlignRight);
  grid->addWidget(addCell(QStringLiteral("picca.2")), 1, 2, Qt::AlignRight);
  grid->addWidget(new QLabel(QStringLiteral("RIPICCA")), 2, 0);
  grid->addWidget(addCell(QStringLiteral("ripicca.1")), 2, 1, Qt::AlignRight);
  grid->addWidget(addCell(QStringLiteral("ripicca.2")), 2, 2, Qt::AlignRight);
  grid->setColumnStretch(0, 1);
  layout->addWidget(picca);

  auto* margins =
      new QGroupBox(QCoreApplication::translate("rov", "Your last 50 matches: your points less the computer's"));
  auto* marginsLayout = new QVBoxLayout(margins);
  plot_ = new MarginPlot;
  marginsLayout->addWidget(plot_);
  layout->addWidget(margins, 1);

  demo_ = new QLabel;
  demo_->setWordWrap(true);
  layout->addWidget(demo_);

  auto* buttons = new QHBoxLayout;
  reset_ = new QPushButton(QCoreApplication::translate("rov", "&Reset…"));
  auto* close = new QPushButton(QCoreApplication::translate("rov", "&Close"));
  buttons->addWidget(reset_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(reset_, &QPushButton::clicked, this, [this] { askReset(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // From the keyboard: Escape closes the window, and the focus starts on "Close", drawn
  // with its focus frame (Qt draws it only once a key has moved the focus in a window).
  close->setObjectName(QStringLiteral("close"));
  new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { this->close(); });
  setFocusProxy(close);

  resize(560, 720);
}

StatisticsWindow::~StatisticsWindow() {
  if (g_.statistics.recorded) g_.statistics.recorded = nullptr;
}

void StatisticsWindow::connectTo(TableWindow& table) {
  g_.statistics.kept = true;
  g_.statistics.recorded = [this] {
    if (isVisible()) refresh();
  };
  table.setHandler("menu_statistics", [this](Game&, int) { open(); });
}

QLabel* StatisticsWindow::addCell(const QString& name) {
  auto* l = new QLabel;
  l->setObjectName(name);
  cells_[name] = l;
  return l;
}

QString StatisticsWindow::cell(const QString& name) const {
  const auto it = cells_.find(name);
  return it == cells_.end() ? QString() : it->second->text();
}

void StatisticsWindow::open() {
  refresh();
  place_.show(*this, dynamic_cast<const TableWindow*>(parentWidget()));
  setFocus(Qt::ActiveWindowFocusReason);
}

// The focus frame shows from the start, also when the window was opened by the mouse:
// Qt draws it only once a key has moved the focus, and activation forgets that.
bool StatisticsWindow::event(QEvent* e) {
  const bool done = QWidget::event(e);
  if (e->type() == QEvent::WindowActivate) {
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* w = focusWidget()) w->update();
  }
  return done;
}

void StatisticsWindow::refresh() {
  const LoadedStatistics loaded = loadStatistics(g_);
  problem_->setText(QString::fromStdString(loaded.problem));
  problem_->setVisible(!loaded.problem.empty());
  const Tally& t = loaded.stats.player;
  const auto set = [this](const QString& name, const QString& text) { cells_.at(name)->setText(text); };
  const auto played = [&](const QString& name, int won, int of) {
    set(name + ".played", QString::number(of));
    set(name + ".won", QString::number(won));
    set(name + ".rate", rate(won, of));
  };
  played(QStringLiteral("matches"), t.matchesWon, t.matchesPlayed);
  for (int game = 1; game <= 3; ++game)
    played(QStringLiteral("game%1").arg(game), t.gamesWon[game], t.gamesPlayed[game]);
  played(QStringLiteral("hands"), t.handsWon, t.handsPlayed);
  set(QStringLiteral("hands.replayed"), QString::number(t.handsReplayed));
  set(QStringLiteral("best"), t.handsPlayed > 0 ? QString::number(t.bestHandTotal) : QStringLiteral("–"));
  for (int k = 1; k <= 4; ++k) {
    const DeclarationCounts& d = t.declarations[k];
    set(QStringLiteral("declared.%1").arg(k), QString::number(d.made));
    set(QStringLiteral("scored.%1").arg(k), withRate(d.scored, d.made));
    set(QStringLiteral("answered.%1").arg(k), QString::number(d.answered));
    set(QStringLiteral("held.%1").arg(k), withRate(d.held, d.answered));
  }
  for (int p = 1; p <= 2; ++p) names_[p]->setText(QString::fromStdString(g_.playerNames[p]));
  set(QStringLiteral("picca.1"), QString::number(t.piccaScored));
  set(QStringLiteral("picca.2"), QString::number(t.piccaConceded));
  set(QStringLiteral("ripicca.1"), QString::number(t.ripiccaScored));
  set(QStringLiteral("ripicca.2"), QString::number(t.ripiccaConceded));
  plot_->setMargins(t.margins);
  const Tally& demo = loaded.stats.demo;
  // One is singular in both languages the game speaks, every other count plural.
  const QString matches = demo.matchesPlayed == 1
                              ? QCoreApplication::translate("rov", "1 match")
                              : QCoreApplication::translate("rov", "%1 matches").arg(demo.matchesPlayed);
  const QString hands = demo.handsPlayed == 1 ? QCoreApplication::translate("rov", "1 hand")
                                              : QCoreApplication::translate("rov", "%1 hands").arg(demo.handsPlayed);
  demo_->setText(QCoreApplication::translate("rov", "Played by the demo, counted apart: %1, %2.").arg(matches, hands));
}

void StatisticsWindow::askReset() {
  auto* box = new QMessageBox(
      QMessageBox::Question, QCoreApplication::translate("rov", "Statistics"),
      QCoreApplication::translate("rov", "Reset all the statistics, the demo's too? What they hold is lost."),
      QMessageBox::Yes | QMessageBox::No, this);
  box->setDefaultButton(QMessageBox::No);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Not modal: a box modal to this window would block the table as well, which is its parent.
  box->setWindowModality(Qt::NonModal);
  reset_->setEnabled(false);
  connect(box, &QMessageBox::finished, this, [this, box] {
    reset_->setEnabled(true);
    if (box->clickedButton() != box->button(QMessageBox::Yes)) return;
    std::string error;
    if (!resetStatistics(g_, &error)) {
      auto* failed = new QMessageBox(
          QMessageBox::Warning, QCoreApplication::translate("rov", "Statistics"),
          QCoreApplication::translate("rov", "The statistics cannot be reset: %1").arg(QString::fromStdString(error)),
          QMessageBox::Ok, this);
      failed->setAttribute(Qt::WA_DeleteOnClose);
      failed->setWindowModality(Qt::NonModal);
      failed->show();
    }
    refresh();
  });
  box->show();
}

}  // namespace rov
