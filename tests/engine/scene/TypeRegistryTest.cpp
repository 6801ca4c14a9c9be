#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/Probe.h"

using namespace engine;
using testsupport::Probe;

TEST(TypeRegistryTest, TypesKnowTheirBasesFieldsOrderAndMethods) {
    testsupport::Harness h;
    const TypeInfo* probe = TypeRegistry::instance().find("Probe");
    const TypeInfo* early = TypeRegistry::instance().find("EarlyProbe");
    ASSERT_TRUE(probe && early);
    EXPECT_TRUE(early->isA(probe));
    EXPECT_TRUE(probe->isA(TypeRegistry::instance().of<Behaviour>()));
    EXPECT_FALSE(probe->isA(early));
    EXPECT_EQ(early->order(), -10);
    EXPECT_EQ(probe->order(), 0);
    EXPECT_NE(early->findField("number"), nullptr);  // inherited
    EXPECT_EQ(early->allFields().size(), probe->allFields().size());

    GameObject* go = GameObject::create("target");
    auto* p = go->addComponent<Probe>();
    MethodArg arg;
    arg.kind = MethodArg::Kind::Int;
    arg.intValue = 42;
    EXPECT_EQ(callMethod(*go, "setNumber", arg), 1);
    EXPECT_EQ(p->number, 42);
    // a string where an int is wanted does not fit; an unknown method calls nothing
    MethodArg text;
    text.kind = MethodArg::Kind::String;
    text.stringValue = "hello";
    EXPECT_EQ(callMethod(*go, "setNumber", text), 0);
    EXPECT_EQ(callMethod(*go, "setLabel", text), 1);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(callMethod(*go, "noSuchMethod", text), 0);
}
