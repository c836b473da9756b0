/*
 * Sets a row of star images from the save data in a single pass over the images, skipping empty
 * references.
 */
#include "game/meta/mission_stars.h"

#include "engine/ui/image.h"
#include "game/data/mission_rules.h"
#include "game/data/mission_save.h"

void ShowMissionStars(const std::vector<engine::Ref<engine::ui::Image>>& images,
                      const SaveGameData& data, NameMission name, const engine::Sprite& normal,
                      const engine::Sprite& got) {
  // Null leaves the count at 0, so the loop hides the whole row.
  const std::vector<bool>* stars = missions::Stars(data, name);
  const size_t count = stars ? stars->size() : 0;
  for (size_t i = 0; i < images.size(); ++i) {
    engine::ui::Image* image = images[i].get();
    if (!image) continue;
    image->gameObject()->SetActive(i < count);
    if (i < count) image->SetSprite((*stars)[i] ? got : normal);
  }
}
