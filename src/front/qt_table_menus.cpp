// The menu bar of the table, in the order and with the captions of the design, in
// the user's language.
#include "front/qt_table_menus.h"

#include "base/table_state.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace rov {

TableMenus::TableMenus(QMenuBar* bar) : QObject(bar) {
  // Beside the design: a new match from the table at any time, named as the result window's menu.
  QMenu* match = addMenu(bar, nullptr, "menu_partita", QStringLiteral("&Partita"));
  addItem(match, "menu_new_match", 0, QStringLiteral("&Nuova partita"), false)->setShortcut(QKeySequence(Qt::Key_F2));
  addItem(match, "menu_play_person", 0, QCoreApplication::translate("rov", "Play a &person…"), false);

  QMenu* rules = addMenu(bar, nullptr, "menu_rules", QCoreApplication::translate("rov", "&Game rules"));
  addItem(rules, "menu_TxtItaliano", 0, QCoreApplication::translate("rov", "English"), true);

  QMenu* options = addMenu(bar, nullptr, "menu_opzioni", QCoreApplication::translate("rov", "&Options"));
  QMenu* rate = addMenu(nullptr, options, "game_rate", QCoreApplication::translate("rov", "&Game rate"));
  const char* rates[] = {QT_TRANSLATE_NOOP("rov", "Low"), QT_TRANSLATE_NOOP("rov", "Middle"),
                         QT_TRANSLATE_NOOP("rov", "High")};
  for (int i = 1; i <= 3; ++i)
    addItem(rate, "velocita_gioco", i, QCoreApplication::translate("rov", rates[i - 1]), true);
  addItem(rate, "velocita_gioco", kVeryHighRate, QCoreApplication::translate("rov", "Very high"), true);
  QMenu* computer = addMenu(nullptr, options, "menu_computer_choice", QCoreApplication::translate("rov", "&Computer"));
  addItem(computer, "menu_computer", 0, QCoreApplication::translate("rov", "Classic"), true);
  addItem(computer, "menu_computer", 1, QCoreApplication::translate("rov", "Expert"), true);
  // Beside the design: the aids that teach the table, each turned on and off by itself.
  addItem(options, "menu_show_guidance", 0, QCoreApplication::translate("rov", "&Show guidance"), true);
  addItem(options, "menu_playable_cards", 0, QCoreApplication::translate("rov", "&Playable cards"), true);
  addItem(options, "menu_skip_animations", 0, QCoreApplication::translate("rov", "S&kip animations"), true);
  addItem(options, "menu_show_score", 0, QCoreApplication::translate("rov", "Show the sc&ore on the table"), true);
  addItem(options, "menu_trick_counts", 0, QCoreApplication::translate("rov", "&Tricks taken beside the names"), true);
  addItem(options, "menu_speak", 0, QCoreApplication::translate("rov", "Sp&eak the game"), true);
  addItem(options, "menu_names", 0, QCoreApplication::translate("rov", "Players' &names…"), false);
  addItem(options, "menu_look", 0, QCoreApplication::translate("rov", "Card &deck and table…"), false);

  QMenu* sounds = addMenu(bar, nullptr, "menu_sounds", QCoreApplication::translate("rov", "&Sounds"));
  QMenu* rustle = addMenu(nullptr, sounds, "fruscio", QCoreApplication::translate("rov", "&Card rustle"));
  addItem(rustle, "menu_card_rustle", 0, QCoreApplication::translate("rov", "No"), true);
  addItem(rustle, "menu_card_rustle", 1, QCoreApplication::translate("rov", "Yes"), true);

  QMenu* music = addMenu(bar, nullptr, "menu_music", QCoreApplication::translate("rov", "&Music"));
  addItem(music, "nomusic", 0, QCoreApplication::translate("rov", "None"), true);
  addItem(music, "all", 0, QStringLiteral("MODO SEQUENZIALE"), true);
  for (int i = 1; i <= 17; ++i) addItem(music, "canzoni", i, QString(), true);
  connect(music, &QMenu::aboutToShow, this, [this] { choose("menu_music", 0); });

  // "&Info" opens a menu: its first item shows the information box, as the bar's item of the
  // design did, and beside it the statistics the game keeps.
  QMenu* info = addMenu(bar, nullptr, "menu_info", QCoreApplication::translate("rov", "&Info"));
  addItem(info, "menu_about", 0, QCoreApplication::translate("rov", "&Info"), false);
  addItem(info, "menu_statistics", 0, QCoreApplication::translate("rov", "&Statistics…"), false);

  QMenu* help = addMenu(bar, nullptr, "help", QCoreApplication::translate("rov", "&Help"));
  QMenu* dealer = addMenu(nullptr, help, "aiuto_cartaio", QCoreApplication::translate("rov", "Dealer"));
  const char* honours[] = {QT_TRANSLATE_NOOP("rov", "White"), QT_TRANSLATE_NOOP("rov", "1^ of Honors (same suit)"),
                           QT_TRANSLATE_NOOP("rov", "2^ of Honors - straights"),
                           QT_TRANSLATE_NOOP("rov", "3^ of Honors - tris or poker")};
  for (int i = 0; i <= 3; ++i) addItem(dealer, "Onori", i, QCoreApplication::translate("rov", honours[i]), false);
  addItem(help, "aiuto_avversario", 0, QCoreApplication::translate("rov", "Adversary"), false);
  // Beside the design: the Expert's advice, and the two computers playing for a person to watch.
  addItem(help, "menu_hint", 0, QCoreApplication::translate("rov", "&Hint"), false)
      ->setShortcut(QKeySequence(Qt::Key_H));
  // The table explained step by step, in a window of its own.
  addItem(help, "menu_howto", 0, QCoreApplication::translate("rov", "How to &play here"), false)
      ->setShortcut(QKeySequence(Qt::Key_F1));
  QMenu* demo = addMenu(nullptr, help, "menu_demo_choice", QCoreApplication::translate("rov", "&Demo"));
  addItem(demo, "menu_demo", 0, QCoreApplication::translate("rov", "Expert against Classic"), false);
  addItem(demo, "menu_demo", 1, QCoreApplication::translate("rov", "Expert against Expert"), false);

  QAction* quit = bar->addAction(QCoreApplication::translate("rov", "&Quit"));
  actions_[{"menu_quit", 0}] = quit;
  connect(quit, &QAction::triggered, this, [this] { choose("menu_quit", 0); });
}

QMenu* TableMenus::addMenu(QMenuBar* bar, QMenu* under, const std::string& name, const QString& caption) {
  QMenu* menu = bar ? bar->addMenu(caption) : under->addMenu(caption);
  actions_[{name, 0}] = menu->menuAction();
  return menu;
}

QAction* TableMenus::addItem(QMenu* menu, const std::string& name, int index, const QString& caption, bool checkable) {
  QAction* a = menu->addAction(caption);
  a->setCheckable(checkable);
  actions_[{name, index}] = a;
  connect(a, &QAction::triggered, this, [this, name, index] { choose(name, index); });
  return a;
}

void TableMenus::choose(const std::string& name, int index) {
  if (onChosen) onChosen(name, index);
}

QAction* TableMenus::action(const std::string& name, int index) const {
  const auto it = actions_.find({name, index});
  return it == actions_.end() ? nullptr : it->second;
}

void TableMenus::apply(const Menus& m) {
  const auto set = [this](const std::string& name, int index, const MenuItem& item) {
    QAction* a = action(name, index);
    if (a->isChecked() != item.checked) a->setChecked(item.checked);
    if (a->isEnabled() != item.enabled) a->setEnabled(item.enabled);
  };
  set("menu_TxtItaliano", 0, m.menu_TxtItaliano);
  for (int i = 1; i <= kVeryHighRate; ++i) set("velocita_gioco", i, m.velocita_gioco[i]);
  for (int i = 0; i <= 1; ++i) set("menu_card_rustle", i, m.menu_card_rustle[i]);
  for (int i = 0; i <= 1; ++i) set("menu_computer", i, m.menu_computer[i]);
  set("menu_show_guidance", 0, m.menu_show_guidance);
  set("menu_playable_cards", 0, m.menu_playable_cards);
  set("menu_skip_animations", 0, m.menu_skip_animations);
  set("menu_show_score", 0, m.menu_show_score);
  set("menu_trick_counts", 0, m.menu_trick_counts);
  set("menu_speak", 0, m.menu_speak);
  set("nomusic", 0, m.nomusic);
  set("all", 0, m.all);
  for (int i = 1; i <= 17; ++i) {
    set("canzoni", i, m.canzoni[i]);
    QAction* a = action("canzoni", i);
    // A caption names a file too: an "&" in it is no mnemonic.
    const QString caption = QString::fromStdString(m.canzoniCaptions[i]).replace('&', QStringLiteral("&&"));
    if (a->text() != caption) a->setText(caption);
    a->setVisible(!caption.isEmpty());
  }
}

}  // namespace rov
