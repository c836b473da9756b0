/*
 * Answers questions about the collected issues by scanning them in the order they were added;
 * HasErrors and Broke stop at the first match, and an empty report gives false and logs nothing.
 */
#include "game/data/content_report.h"

#include <spdlog/spdlog.h>

bool ContentReport::HasErrors() const {
  for (const auto& i : issues_)
    if (i.severity == ContentSeverity::Error) return true;
  return false;
}

bool ContentReport::Broke(std::string_view rule, ContentSeverity severity) const {
  for (const auto& i : issues_)
    if (i.severity == severity && i.rule == rule) return true;
  return false;
}

void ContentReport::Log() const {
  for (const auto& i : issues_) {
    if (i.severity == ContentSeverity::Error)
      spdlog::error("content [{}]: {}", i.rule, i.message);
    else
      spdlog::warn("content [{}]: {}", i.rule, i.message);
  }
}
