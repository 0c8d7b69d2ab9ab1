// The option files' reading at start-up.
#include "options/option_file.h"

#include "base/translatable.h"

namespace rov {

void readOptionFile(Game& g, const char* file, const std::function<bool(std::string_view text)>& take,
                    const char* damaged, const char* told) {
  if (!g.storage.exists(file)) return;
  std::string error;
  const auto text = g.storage.read(file, &error);
  if (text && take(*text)) return;
  const std::string reason =
      text ? g.table.translated(damaged)
           : fillPattern(g.table.translated(QT_TRANSLATE_NOOP("rov", "cannot be read (%1)")), {error});
  g.notices.tell(fillPattern(g.table.translated(told), {file, reason}));
}

}  // namespace rov
