// The table port's defaults for tables that do not measure their texts.
#include "base/table_port.h"

namespace rov {

// A letter of the table's font is at most about one font height wide; UTF-8 bytes that
// continue a character add nothing.
double TablePort::textWidth(const std::string& text, double size) const {
  double letters = 0;
  for (const unsigned char c : text) letters += (c & 0xC0) != 0x80;
  return size * letters;
}

}  // namespace rov
