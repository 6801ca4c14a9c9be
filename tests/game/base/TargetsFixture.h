#pragma once
// Target lists for the targeting helpers: actors with an identity at given places, and a kind
// table in which Character_Bear is a player and Enemy_Hunter an enemy (other kinds carry no
// flags).

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/GlobalTypeInfoAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "tests/support/Harness.h"

namespace targetstest {

struct Targets {
    testsupport::Harness h;
    Tools::TargetList list;

    Targets() {
        // A registry that never wakes: only its kind table is read.
        engine::GameObject* holder = engine::GameObject::create("registry");
        holder->setActive(false);
        ResLoad* res = holder->addComponent<ResLoad>();
        auto table = std::make_shared<GlobalTypeInfoAsset>();
        table->infos.resize(3);
        table->infos[1] = {Gval::GLOBALTYPE::Character_Bear, Loc::ID::loc_none, uint64_t(Gval::GLOBALTYPE_FLAG::Player),
                           Gval::GlobalTypeGroup::None, 0};
        table->infos[2] = {Gval::GLOBALTYPE::Enemy_Hunter, Loc::ID::loc_none, uint64_t(Gval::GLOBALTYPE_FLAG::Enemy),
                           Gval::GlobalTypeGroup::None, 0};
        res->globalTypeInfoAsset = table;
        ResLoad::instance = res;
    }
    ~Targets() { ResLoad::instance.reset(); }

    // An actor at pos, appended to the list.
    ObjectGlobalInfo* add(const std::string& name, engine::Vector3 pos,
                          Gval::GLOBALTYPE kind = Gval::GLOBALTYPE::Enemy_Hunter) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->transform()->setPosition(pos);
        auto* info = go->addComponent<ObjectGlobalInfo>();
        info->globalType = kind;
        list.push_back(info);
        return info;
    }
};

}  // namespace targetstest
