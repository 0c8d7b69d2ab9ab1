// The help handlers: they only show and hide boxes and open message boxes.
#include "help/help.h"

#include "help/help_texts.h"

namespace rov {

void placeHelpBoxes(Game& g) {
  g.TxtItaliano.fontSize = designFontUnits(9);
  // Room for its five lines, in a font a little larger than the table's 8 points.
  g.Text3.fontSize = designFontUnits(10);
  g.Text3.width = 230;
  g.Text3.height = 95;
}

void menu_TxtItaliano_Click(Game& g) {
  g.menus.menu_TxtItaliano.checked = true;
  g.TxtItaliano.visible = true;
}

void TxtItaliano_Click(Game& g) { g.TxtItaliano.visible = false; }

void testo_Click(Game& g) { g.TxtItaliano.visible = false; }

void Text3_Click(Game& g) {
  g.Text3.visible = false;
  g.TxtItaliano.visible = false;
}

void menu_about_Click(Game& g) { g.Text3.visible = !g.Text3.visible; }

void Onori_Click(Game& g, int Index) {
  const HelpMessage m = dealerHelp(Index, g.table);
  g.table.showMessage(m.text, m.title);
}

void aiuto_avversario_Click(Game& g) {
  const HelpMessage m = adversaryHelp(g.table);
  g.table.showMessage(m.text, m.title);
}

}  // namespace rov
