#pragma once
// Price texts filled from the game's configuration when it starts, chosen by the text object's
// name: "Text_Cost_TryGatcha_Value" the gacha price, "Text_Scrapped_Get_Koins_Value" the koins a
// scrapped part gives; any other text is emptied.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

class UpdateButtonsFromData : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text_Cost_TryGatcha_Value, Text_Scrapped_Get_Koins_Value, Text_Cost_Upgrade_Buddy;

    void start() override;
    void UpdateValues(const std::string& text);
};
