/*
 * Fills records from a sheet table, using registered type descriptions to decide how a cell is
 * read. FillRecords matches the headers in row 0 to fields and passes the non-empty cells from row
 * 2 on to ConvertCell, which converts by field kind or gives a reason for refusing. An unknown
 * header only adds a warning, while the first bad cell ends the fill with an error that locates
 * it. CountRecords uses the same row offset, so the two must change together.
 */
#include "tools/sheets/fill_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "framework/utility/number_text.h"

using ZelkFramework::FieldInfo;
using ZelkFramework::FieldKind;
using ZelkFramework::FieldValue;
using ZelkFramework::TrimSpaces;
using ZelkFramework::TryParseDouble;
using ZelkFramework::TryParseInt;
using ZelkFramework::TypeInfo;
using ZelkFramework::TypeRegistry;

// Records end at the first row whose first cell is empty; rows below such a gap are not counted,
// even if they hold text.
size_t CountRecords(const Table& table) {
  size_t count = 0;
  for (size_t row = 2; row < table.size(); ++row) {
    if (table[row].empty() || table[row][0].empty()) break;
    ++count;
  }
  return count;
}

namespace {

// Empty pieces are kept: "a,,b" gives three parts and empty text gives one empty part. The parts
// are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool ResolveSprite(std::string_view name, const SheetContext& context, std::string& path,
                   std::string& reason) {
  if (!context.sprites) {
    reason = "no sprite index for this sheet";
    return false;
  }
  return context.sprites->Resolve(name, path, reason);
}

// Tries the text as a name first and then as a number. A number is accepted only if the
// enumeration has a member with that value, so an undefined value never reaches a record.
bool ConvertEnum(const FieldInfo& field, std::string_view text, FieldValue& out,
                 std::string& reason) {
  const TypeInfo* type = TypeRegistry::Instance().Find(field.FieldType);
  if (!type || !type->IsEnum) {
    reason = "the field's enumeration is not registered";
    return false;
  }
  text = TrimSpaces(text);
  const ZelkFramework::EnumValue* value = type->FindEnum(text);
  int64_t number = 0;
  if (!value && TryParseInt(text, number)) value = type->FindEnum(number);
  if (!value) {
    std::string names;
    for (const auto& v : type->EnumValues) names += (names.empty() ? "" : ", ") + v.Name;
    reason = fmt::format("not a {} (one of {})", type->Name, names);
    return false;
  }
  out = value->Value;
  return true;
}

}  // namespace

// Returns true with the value in out, or false with a reason for the error message. In the returns
// below, the assignment happens first and the comma then yields true.
bool ConvertCell(const FieldInfo& field, std::string_view cell, const SheetContext& context,
                 FieldValue& out, std::string& reason) {
  switch (field.Kind) {
    case FieldKind::Bool: {
      std::string t(TrimSpaces(cell));
      std::transform(t.begin(), t.end(), t.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      if (t == "true" || t == "false") return out = (t == "true"), true;
      reason = "not true or false";
      return false;
    }
    case FieldKind::Integer: {
      int64_t v = 0;
      if (!TryParseInt(cell, v)) {
        reason = "not a whole number";
        return false;
      }
      // The bounds come from the field, so a value too large for it is refused here rather than
      // cut short when stored. With bounds 0 to 100, 101 fails and 100 passes.
      if (v < field.MinValue || v > field.MaxValue) {
        reason = fmt::format("out of range ({} to {})", field.MinValue, field.MaxValue);
        return false;
      }
      return out = v, true;
    }
    case FieldKind::Real: {
      double v = 0;
      if (!TryParseDouble(cell, v)) {
        reason = "not a number (use a \".\" for the decimal point)";
        return false;
      }
      return out = v, true;
    }
    // Text is taken as it stands; spaces at either end are kept.
    case FieldKind::Text:
      return out = std::string(cell), true;
    case FieldKind::Enum:
      return ConvertEnum(field, cell, out, reason);
    case FieldKind::Vector3: {
      std::string t(cell);
      // Parentheses are optional: "(1,2,3)" and "1,2,3" both split into three parts. Two or four
      // parts are refused.
      std::erase(t, '(');
      std::erase(t, ')');
      auto parts = Split(t, ',');
      double xyz[3] = {};
      if (parts.size() != 3 || !TryParseDouble(parts[0], xyz[0]) ||
          !TryParseDouble(parts[1], xyz[1]) || !TryParseDouble(parts[2], xyz[2])) {
        reason = "not three numbers x, y, z";
        return false;
      }
      out = engine::Vec3(static_cast<float>(xyz[0]), static_cast<float>(xyz[1]),
                         static_cast<float>(xyz[2]));
      return true;
    }
    case FieldKind::TextArray: {
      std::vector<std::string> items;
      for (std::string_view part : Split(cell, ';')) {
        std::string item(part);
        // Spaces inside an item go too: "a b; c;" gives "ab" and "c".
        std::erase(item, ' ');
        // A piece of spaces only is no item either.
        if (!item.empty()) items.push_back(std::move(item));
      }
      return out = std::move(items), true;
    }
    case FieldKind::Sprite: {
      std::string path;
      if (!ResolveSprite(TrimSpaces(cell), context, path, reason)) return false;
      return out = std::move(path), true;
    }
    case FieldKind::SpriteArray: {
      std::vector<std::string> paths;
      for (std::string_view part : Split(cell, ',')) {
        part = TrimSpaces(part);
        if (part.empty()) continue;
        std::string path;
        // One name that does not resolve refuses the whole cell, so a list is never stored with a
        // sprite missing.
        if (!ResolveSprite(part, context, path, reason)) return false;
        paths.push_back(std::move(path));
      }
      return out = std::move(paths), true;
    }
    case FieldKind::Other:
      break;
  }
  reason = "this field cannot be read from a sheet";
  return false;
}

// The table needs at least count + 2 rows of equal length, and recordAt must give a valid record
// for each index below count. Records are changed in place, so after an error those already
// reached keep their new values.
SheetResult<bool> FillRecords(const Table& table, const TypeInfo& type, size_t count,
                              const std::function<void*(size_t)>& recordAt,
                              const SheetContext& context) {
  SheetResult<bool> result;
  if (table.empty()) return result;
  // Going column by column means the error reported is the one in the leftmost bad column, not in
  // the topmost bad row.
  for (size_t column = 0; column < table[0].size(); ++column) {
    std::string header = table[0][column];
    std::erase(header, '\r');
    if (header.empty()) continue;
    const FieldInfo* field = type.FindField(header);
    if (!field || field->Kind == FieldKind::Other) {
      result.warnings.push_back(fmt::format("{} column {} ({}) names no field of {}; left out",
                                            context.file, ColumnLetters(static_cast<int>(column)),
                                            header, type.Name));
      continue;
    }
    for (size_t k = 0; k < count; ++k) {
      const size_t row = k + 2;
      std::string cell = table[row][column];
      // An empty cell leaves the field at the value the record already had.
      if (cell.empty()) continue;
      // A quoted line break can bring a carriage return into the cell. It is removed for the
      // conversion, while the error below shows the cell as the table holds it.
      std::erase(cell, '\r');
      FieldValue value;
      std::string reason;
      bool converted = ConvertCell(*field, cell, context, value, reason);
      if (converted && !field->SetValue(recordAt(k), value)) {
        converted = false;
        reason = "does not fit the field";
      }
      if (!converted) {
        result.error = SheetError{context.file, static_cast<int>(row), static_cast<int>(column),
                                  header,       table[row][column],    reason};
        return result;
      }
    }
  }
  result.value = true;
  return result;
}
