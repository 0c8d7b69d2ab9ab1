// The table's click handler. Stand-in: clicks do nothing yet.
#include "flow/table_click.h"

namespace rov {

void Form_MouseDown(Game& g, double X, double Y) {
  (void)g;
  (void)X;
  (void)Y;
}

}  // namespace rov
