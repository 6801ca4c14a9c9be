#pragma once
// Holds the map piece an explorer carries; the piece itself does the collecting.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class ExplorerMapPieceHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MapPiece;
};
