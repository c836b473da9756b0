// Filling records from a sheet by header name: row 0 names the fields, row 1 is skipped, and
// records run from row 2 to the first row whose first cell is empty. Each record type is
// described once in the type registry (its fields, and which text fields name sprites).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/reflection/type_registry.h"
#include "tools/sheets/csv.h"
#include "tools/sheets/sheet_error.h"
#include "tools/sheets/sprite_index.h"

struct SheetContext {
  std::string file;                      // how errors name the sheet
  const SpriteIndex* sprites = nullptr;  // needed only by records with sprite fields
};

// The number of records of a table: rows from 2 up to the first row with an empty first cell.
size_t CountRecords(const Table& table);

// Converts one cell for `field`; false with the reason when it does not convert.
bool ConvertCell(const ZelkFramework::FieldInfo& field, std::string_view cell,
                 const SheetContext& context, ZelkFramework::FieldValue& out, std::string& reason);

// Fills `count` records (record k from table row k + 2) of the registered type `type`;
// `recordAt(k)` gives record k. The first cell that does not convert stops it.
SheetResult<bool> FillRecords(const Table& table, const ZelkFramework::TypeInfo& type, size_t count,
                              const std::function<void*(size_t)>& recordAt,
                              const SheetContext& context);

// New records of T, one per record row, filled by header name.
template <class T>
SheetResult<std::vector<T>> FillData2(const Table& table, const SheetContext& context) {
  SheetResult<std::vector<T>> result;
  const ZelkFramework::TypeInfo* type = ZelkFramework::TypeRegistry::Instance().Of<T>();
  if (!type) {
    result.error = SheetError{context.file, -1, -1, "", "", "no sheet form for this record"};
    return result;
  }
  result.value.resize(CountRecords(table));
  auto filled = FillRecords(
      table, *type, result.value.size(),
      [&](size_t k) { return static_cast<void*>(&result.value[k]); }, context);
  result.error = std::move(filled.error);
  result.warnings = std::move(filled.warnings);
  if (result.error) result.value.clear();
  return result;
}
