#pragma once
// The category and display name that a step type can carry for editors that list step types.

#include <string>

class SkillMetaAttribute {
public:
    SkillMetaAttribute(std::string category, std::string skillName);

    std::string Category;
    std::string SkillName;
};
