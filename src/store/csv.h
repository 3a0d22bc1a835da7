#pragma once

#include "core/result.h"
#include "core/shared.h"

/// Lines of separated fields. There is no quoting, escaping or trimming.
namespace tessavel::CsvMd {

inline constexpr std::string_view ModuleName = "CsvMd";

struct Row {
  char16_t Sep;
  Array<std::string> Values;
};
RECORD(Row, Sep, Values);

struct Csv {
  Array<Row> Rows;
};
RECORD(Csv, Rows);

Result<Row> CreateRow(char16_t sep, std::string_view line);
Result<Csv> CreateCsv(const Array<Row>& rows);
std::string RowValue(const Row& row);
std::vector<std::string> CsvValue(const Csv& csv);

}  // namespace tessavel::CsvMd
