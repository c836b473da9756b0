/*
 * Splits marked-up label text into runs of one style. ParseRichText scans for an opening bracket,
 * ReadTag checks the form of the tag, and ApplyTag checks its value and edits a copy of the
 * current style. If a step fails, the characters stay in the pending literal text. A stack of
 * earlier styles lets a closing tag restore what applied before it.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <string>

namespace engine::ui {

namespace {

std::string_view Unquote(std::string_view v) {
  // Strips one matching pair only, so a lone or mixed quote stays part of the value.
  if (v.size() >= 2 &&
      ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    return v.substr(1, v.size() - 2);
  return v;
}

enum class TagKind { None, Color, Size, Bold, Link };

struct Tag {
  TagKind kind = TagKind::None;
  bool closing = false;
  std::string_view value;
};

// Reads the tag starting at text[0] == '<'; `length` is its length including '>'.
Tag ReadTag(std::string_view text, size_t& length) {
  size_t end = text.find('>');
  // Kind None makes the caller keep the text as written, and length is left untouched.
  if (end == std::string_view::npos) return {};
  length = end + 1;
  std::string_view body = text.substr(1, end - 1);
  Tag tag;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  std::string_view name = body, value;
  size_t eq = body.find('=');
  if (eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = Unquote(body.substr(eq + 1));
  }
  if (tag.closing && eq != std::string_view::npos) return {};
  if (name == "color")
    tag.kind = TagKind::Color;
  else if (name == "size")
    tag.kind = TagKind::Size;
  else if (name == "b")
    tag.kind = TagKind::Bold;
  else if (name == "link")
    tag.kind = TagKind::Link;
  // A color, size or link tag needs a value, while bold, checked next, must not have one.
  if (!tag.closing &&
      (tag.kind == TagKind::Color || tag.kind == TagKind::Size || tag.kind == TagKind::Link) &&
      eq == std::string_view::npos)
    return {};
  if (!tag.closing && tag.kind == TagKind::Bold && eq != std::string_view::npos) return {};
  tag.value = value;
  return tag;
}

bool ApplyTag(const Tag& tag, TextStyle& style) {
  switch (tag.kind) {
    case TagKind::Color: {
      Color c;
      // FromHex takes a C string and a view need not end in a null, so the value is copied.
      std::string v(tag.value);
      bool ok = !v.empty() && v[0] == '#' ? Color::FromHex(v.c_str(), c) : NamedColor(tag.value, c);
      if (!ok) return false;
      style.color = c;
      style.colorSet = true;
      return true;
    }
    case TagKind::Size: {
      float s = 0;
      auto [p, ec] = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), s);
      // The whole value must be a positive number: 40 passes, 40px and 0 do not.
      if (ec != std::errc() || p != tag.value.data() + tag.value.size() || s <= 0) return false;
      style.size = s;
      return true;
    }
    case TagKind::Bold:
      style.bold = true;
      return true;
    case TagKind::Link:
      style.link = std::string(tag.value);
      return true;
    case TagKind::None:
      return false;
  }
  return false;
}

}  // namespace

bool NamedColor(std::string_view name, Color& out) {
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNames[] = {
      {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
      {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 0.647f, 0, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},       {"purple", {0.5f, 0, 0.5f, 1}},
  };
  // The match is exact, including case, and out keeps its value when no name fits.
  for (auto& n : kNames)
    if (name == n.name) {
      out = n.c;
      return true;
    }
  return false;
}

std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
  std::vector<StyledRun> runs;
  // Neighbouring pieces of equal style merge, so a bold tag inside bold text adds no run. Empty
  // pieces are dropped, so empty text gives an empty list.
  auto append = [&](std::string_view piece, const TextStyle& style) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().style == style) {
      runs.back().text.append(piece);
    } else {
      runs.push_back({std::string(piece), style});
    }
  };
  if (!richText) {
    append(text, base);
    return runs;
  }
  struct Open {
    TagKind kind;
    TextStyle before;
  };
  std::vector<Open> stack;
  TextStyle style = base;
  size_t i = 0, literalStart = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    size_t length = 0;
    Tag tag = ReadTag(text.substr(i), length);
    bool consumed = false;
    if (tag.kind != TagKind::None) {
      if (tag.closing) {
        // Close the innermost open tag of this kind, and whatever was opened inside it.
        for (size_t k = stack.size(); k-- > 0;) {
          if (stack[k].kind != tag.kind) continue;
          append(text.substr(literalStart, i - literalStart), style);
          // Goes back to the style from before that tag, which also ends the tags opened inside
          // it. If bold opens, then size, and bold closes, both end; a size closing tag after that
          // finds nothing open and is shown.
          style = stack[k].before;
          stack.resize(k);
          consumed = true;
          break;
        }
      } else {
        TextStyle next = style;
        if (ApplyTag(tag, next)) {
          append(text.substr(literalStart, i - literalStart), style);
          stack.push_back({tag.kind, style});
          style = next;
          consumed = true;
        }
      }
    }
    if (consumed) {
      i += length;
      literalStart = i;
    } else {
      // Steps over the bracket alone, not up to the closing one, so a real tag that follows a
      // stray less-than sign is still found.
      ++i;
    }
  }
  append(text.substr(literalStart), style);
  return runs;
}

}  // namespace engine::ui
