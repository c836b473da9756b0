/*
 * Reads the optional AnimFlowData list into the component, all or nothing: rows gather in a local
 * list that replaces the field only after the last one passes, so a bad row leaves the earlier
 * list whole.
 */
#include "framework/widgets/zf_skeleton_auto_anim.h"

namespace ZelkFramework {

void ZFSkeletonAutoAnim::BindLayout(engine::ui::LayoutBinder& b) {
  const auto& props = b.properties();
  if (!props.contains("AnimFlowData")) return;
  const auto& rows = props["AnimFlowData"];
  auto bad = [&] { b.Error("AnimFlowData should be an array of {name, loop, duration}"); };
  if (!rows.is_array()) return bad();
  std::vector<AutoAnimInfo> flow;
  for (const auto& row : rows) {
    AutoAnimInfo info;
    if (!row.is_object()) return bad();
    // An absent member keeps its default, so {"name": "idle"} gives loop false and duration 0; a
    // member of the wrong type refuses the whole list.
    if (row.contains("name")) {
      if (!row["name"].is_string()) return bad();
      info.name = row["name"].get<std::string>();
    }
    if (row.contains("loop")) {
      if (!row["loop"].is_boolean()) return bad();
      info.loop = row["loop"].get<bool>();
    }
    if (row.contains("duration")) {
      if (!row["duration"].is_number()) return bad();
      info.duration = row["duration"].get<float>();
    }
    flow.push_back(std::move(info));
  }
  AnimFlowData = std::move(flow);
}

}  // namespace ZelkFramework
