/*
 * Turns a mangled type name into a short readable one and writes the error lines the singleton
 * templates share for calls made off the main thread.
 */
#include "framework/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <spdlog/spdlog.h>

namespace ZelkFramework::detail {

std::string SimpleTypeName(const char* mangledName) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it is released with free; on failure the mangled
  // name is cut instead.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
  std::string full = (status == 0 && demangled) ? demangled.get() : mangledName;
  // Cut at the last "::" outside template arguments.
  size_t cut = 0;
  int depth = 0;
  // "ns::Slot<ns::Item>" is cut at 4 and gives "Slot<ns::Item>"; the inner "::" sits at depth 1
  // and is passed over.
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<')
      ++depth;
    else if (c == '>')
      --depth;
    else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
      cut = i + 2;
  }
  return full.substr(cut);
}

void LogOffMainThreadCreation(const std::string& typeName) {
  spdlog::error(
      "{}::I() called off the main thread (or with no app running) before an instance exists; "
      "returning none",
      typeName);
}

void LogOffMainThreadRegistration(const std::string& typeName) {
  spdlog::error("{} woke off the main thread; it is not registered", typeName);
}

}  // namespace ZelkFramework::detail
