#include "game/base/EditorExtensions.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

std::vector<const engine::TypeInfo*> EditorExtensions::FindDerivedTypes(const engine::TypeInfo* baseType,
                                                                        bool classOnly) {
    return FindDerivedTypesFromAssembly(&engine::TypeRegistry::instance(), baseType, classOnly);
}

std::vector<const engine::TypeInfo*> EditorExtensions::FindDerivedTypesFromAssembly(
    const engine::TypeRegistry* assembly, const engine::TypeInfo* baseType, bool classOnly) {
    std::vector<const engine::TypeInfo*> found;
    if (!assembly) {
        engine::Log::error("Assembly must be defined");
        return found;
    }
    if (!baseType) {
        engine::Log::error("Base type must be defined");
        return found;
    }
    for (const engine::TypeInfo* type : assembly->all()) {
        if (type != baseType && type->isA(baseType)) found.push_back(type);
    }
    return found;
}
