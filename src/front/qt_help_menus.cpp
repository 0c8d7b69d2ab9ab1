// Wiring of the help handlers into the table window.
#include "front/qt_help_menus.h"

#include <QAction>

#include "computer/hint.h"
#include "front/qt_howto_window.h"
#include "front/qt_table_window.h"
#include "help/help.h"

namespace rov {

HowToWindow* connectHelp(TableWindow& table, Game& g) {
  placeHelpBoxes(g);
  table.setHandler("menu_TxtItaliano", [](Game& g, int) { menu_TxtItaliano_Click(g); });
  table.setHandler("menu_hint", [](Game& g, int) { menu_hint_Click(g); });
  table.setHandler("TxtItaliano", [](Game& g, int) { TxtItaliano_Click(g); });
  table.setHandler("testo", [](Game& g, int) { testo_Click(g); });
  table.setHandler("Text3", [](Game& g, int) { Text3_Click(g); });
  table.setHandler("menu_about", [](Game& g, int) { menu_about_Click(g); });
  table.setHandler("Onori", [](Game& g, int i) { Onori_Click(g, i); });
  table.setHandler("aiuto_avversario", [](Game& g, int) { aiuto_avversario_Click(g); });
  table.applyState();
  // Not a handler of the game: the window only reads it, and opens also while a message box waits.
  auto* howTo = new HowToWindow(g, &table);
  QObject::connect(table.action("menu_howto"), &QAction::triggered, howTo, [howTo] { howTo->open(); });
  return howTo;
}

}  // namespace rov
