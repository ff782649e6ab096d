#pragma once
// The data as a LaTeX table, appended after the figure when the menu option
// "Tabelle exportieren" is ticked (WriteDataTable).

#include "table/data_table.h"

#include "base/lines.h"

#include <string>
#include <vector>

namespace grafolin {

// `name` is the caption; the label key is made from `labelName`, the name
// as it reads (a name escaped for LaTeX without its escapes).
void WriteDataTable(LineBuffer& buffer, const DataTable& table, const std::string& name,
                    const std::string& labelName);

// The \label key for a chart name: umlauts and sharp s spelt out, every other
// character outside printable ASCII left out, so that LaTeX can read the
// .aux file back.
std::string labelKey(const std::string& latin1Name);

} // namespace grafolin
