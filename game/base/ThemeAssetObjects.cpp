/*
 * Registers the theme table and its two nested record types, field by field, with the engine's
 * type registry.
 */
#include "game/base/ThemeAssetObjects.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(ThemeAssetObjects::ObjectDefinitions, "ThemeAssetObjects::ObjectDefinitions") {
    t.field("globalType", &ThemeAssetObjects::ObjectDefinitions::globalType);
}

ENGINE_REGISTER_AS(ThemeAssetObjects::ThemeObjectDefinitions, "ThemeAssetObjects::ThemeObjectDefinitions") {
    using D = ThemeAssetObjects::ThemeObjectDefinitions;
    // The quoted names are plain text: renaming a member does not change the name it is registered
    // under.
    t.field("themeType", &D::themeType);
    t.field("TotemType", &D::TotemType);
    t.field("objectDefinitions", &D::objectDefinitions);
}

ENGINE_REGISTER(ThemeAssetObjects) {
    t.base<engine::Asset>();
    t.field("themeObjectDefinitions", &ThemeAssetObjects::themeObjectDefinitions);
}
