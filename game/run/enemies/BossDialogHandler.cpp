/*
 * Walks a cursor through the authored dialog ids; the cursor moves only when a line is handed out,
 * so it stops at the list's size.
 */
#include "game/run/enemies/BossDialogHandler.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(BossDialogHandler) {
    t.base<engine::Behaviour>();
    t.field("DialogIds", &BossDialogHandler::DialogIds);
}

bool BossDialogHandler::GetDialog(std::string& dialogString) {
    if (CurrentDialogIndex < 0 || CurrentDialogIndex >= int(DialogIds.size())) return false;
    dialogString = Loc::getString(DialogIds[size_t(CurrentDialogIndex)]);
    ++CurrentDialogIndex;
    return true;
}
