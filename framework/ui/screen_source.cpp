/*
 * Maps resource paths to builder functions in one process-wide table, with a mutex guarding each
 * access. Code registers a builder under a path first. Instantiating then looks the path up,
 * copies its builder out and runs it to make the screen under a parent.
 */
#include "framework/ui/screen_source.h"

#include <map>
#include <mutex>

#include "engine/core/object.h"

namespace ZelkFramework {

namespace {
struct Registry {
  std::mutex mutex;
  std::map<std::string, ScreenSource::Builder, std::less<>> builders;
};
Registry& TheRegistry() {
  static Registry r;
  return r;
}
}  // namespace

void ScreenSource::Register(std::string resourcePath, Builder builder) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // A second registration of the same path replaces the earlier builder.
  r.builders[std::move(resourcePath)] = std::move(builder);
}

void ScreenSource::Unregister(std::string_view resourcePath) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.builders.find(resourcePath); it != r.builders.end()) r.builders.erase(it);
}

bool ScreenSource::IsRegistered(std::string_view resourcePath) {
  auto& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  return r.builders.find(resourcePath) != r.builders.end();
}

engine::GameObject* ScreenSource::Instantiate(std::string_view resourcePath, engine::GameObject* parent) {
  Builder builder;
  {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.builders.find(resourcePath);
    // The copy stays callable even if another thread replaces or unregisters the entry meanwhile.
    if (it != r.builders.end()) builder = it->second;
  }
  // Called outside the lock: a builder may register further screens.
  if (builder) return builder(parent);
  return nullptr;
}

}  // namespace ZelkFramework
