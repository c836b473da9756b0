// Problems found in the content pack: each names the rule it breaks. The catalogue build logs
// them; the content validator reports them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class ContentSeverity { Warning, Error };

struct ContentIssue {
  ContentSeverity severity = ContentSeverity::Error;
  std::string rule;
  std::string message;
};

class ContentReport {
 public:
  void Error(std::string rule, std::string message) {
    issues_.push_back({ContentSeverity::Error, std::move(rule), std::move(message)});
  }
  void Warn(std::string rule, std::string message) {
    issues_.push_back({ContentSeverity::Warning, std::move(rule), std::move(message)});
  }
  const std::vector<ContentIssue>& issues() const { return issues_; }
  bool HasErrors() const;
  // Whether some issue of that severity names `rule`.
  bool Broke(std::string_view rule, ContentSeverity severity = ContentSeverity::Error) const;
  // Writes every issue to the log (errors as errors, warnings as warnings).
  void Log() const;

 private:
  std::vector<ContentIssue> issues_;
};
