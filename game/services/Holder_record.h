#pragma once
// One row of a highscore list (a player, the player's own row or a league header). Its first child
// carries the row's background image.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Sprite;
}

class Holder_record : public engine::Behaviour {
public:
    // ---- authored ----
    engine::Ref<engine::Image> Image_picture;
    engine::Ref<engine::Text> Text_ranking, Text_name, Text_points;

    // Fills the row, activates it and colours its first child's image.
    void setData(std::shared_ptr<engine::Sprite> picture, const std::string& ranking, const std::string& name,
                 const std::string& points, const engine::Color& background);
    // The first child's image (the background), if any.
    engine::Image* background() const;
};
