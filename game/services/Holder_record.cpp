/*
 * Fills one list row from ready-made strings and looks up its background through the child order,
 * so the background object must stay the first child.
 */
#include "game/services/Holder_record.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

void Holder_record::setData(std::shared_ptr<engine::Sprite> picture, const std::string& ranking,
                            const std::string& name, const std::string& points, const engine::Color& background) {
    // Without a new picture the row keeps the sprite it already shows, which matters when a row is
    // filled again.
    if (Image_picture && picture) Image_picture->setSprite(std::move(picture));
    if (Text_ranking) Text_ranking->setText(ranking);
    if (Text_name) Text_name->setText(name);
    if (Text_points) Text_points->setText(points);
    gameObject()->setActive(true);
    if (engine::Image* bg = this->background()) bg->setColor(background);
}

// Gives null when there is no child or the first child has no Image; setData then leaves the
// colour alone.
engine::Image* Holder_record::background() const {
    engine::Transform* t = transform();
    if (t->childCount() == 0) return nullptr;
    return t->getChild(0)->gameObject()->getComponent<engine::Image>();
}

ENGINE_REGISTER(Holder_record) {
    t.base<engine::Behaviour>();
    t.field("Image_picture", &Holder_record::Image_picture);
    t.field("Text_ranking", &Holder_record::Text_ranking);
    t.field("Text_name", &Holder_record::Text_name);
    t.field("Text_points", &Holder_record::Text_points);
}
