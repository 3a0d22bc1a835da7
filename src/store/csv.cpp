#include "store/csv.h"

#include <fmt/format.h>

#include "store/texts.h"

namespace tessavel::CsvMd {

Result<Row> CreateRow(char16_t sep, std::string_view line) {
  return Catching(ModuleName, "CreateRow", [&]() -> Result<Row> {
    return Row{sep, StringMd::Split(line, ToString(sep))};
  });
}

Result<Csv> CreateCsv(const Array<Row>& rows) { return Csv{rows}; }

std::string RowValue(const Row& row) { return fmt::to_string(fmt::join(row.Values, ToString(row.Sep))); }

std::vector<std::string> CsvValue(const Csv& csv) {
  std::vector<std::string> lines;
  for (const Row& row : csv.Rows) lines.push_back(RowValue(row));
  return lines;
}

}  // namespace tessavel::CsvMd
