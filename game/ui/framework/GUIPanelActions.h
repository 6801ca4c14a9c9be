#pragma once
// The menu's panel toolbox.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}

class GUIPanelActions : public engine::Behaviour {
public:
    // None before the menu scene has loaded.
    static inline engine::Ref<GUIPanelActions> instance;

    void awake() override;
    void onDestroy() override;

    // The league of a score: 3 gold, 2 silver, 1 bronze, 0 below (every divider strictly passed).
    static int ReturnLeague(int score);
    // One letter cell in the grid: the template's copy shows the letter; a collected letter also
    // shows it on the cell's first child, an open one loses that child.
    static void InstantiateLetterToGridLayout(const std::string& letter, bool completedLetter,
                                              const engine::GameObject* cellTemplate, engine::Transform* grid);
};
