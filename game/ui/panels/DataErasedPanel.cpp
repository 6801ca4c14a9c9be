/*
 * Polls the Escape key every frame and ends the application through QuitGame, which is also
 * registered by name as a method.
 */
#include "game/ui/panels/DataErasedPanel.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"

void DataErasedPanel::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) QuitGame();
}

void DataErasedPanel::QuitGame() { engine::Application::quit(); }

ENGINE_REGISTER(DataErasedPanel) {
    t.base<engine::Behaviour>();
    t.method("QuitGame", &DataErasedPanel::QuitGame);
}
