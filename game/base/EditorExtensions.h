#pragma once
// Queries over the registered types (the program's type registry stands for its module).

#include <vector>

namespace engine {
class TypeInfo;
class TypeRegistry;
}  // namespace engine

class EditorExtensions {
public:
    // FindDerivedTypesFromAssembly over the registry that holds baseType.
    static std::vector<const engine::TypeInfo*> FindDerivedTypes(const engine::TypeInfo* baseType, bool classOnly);
    // Every type of the registry, in its own order, that derives directly or indirectly from baseType
    // (baseType itself excluded). A missing registry or base type is reported as an error line.
    // Registered types are all classes, so classOnly excludes nothing.
    static std::vector<const engine::TypeInfo*> FindDerivedTypesFromAssembly(const engine::TypeRegistry* assembly,
                                                                             const engine::TypeInfo* baseType,
                                                                             bool classOnly);
};
