/*
 * Checks what the type registry knows about component types and how methods are called by name
 * with arguments typed at run time. One test looks at inheritance, execution order and fields of
 * the probe types, then calls methods with a single argument. The other registers its own
 * component, ListTaker, and calls its methods with argument lists. Calls go either through a game
 * object, which gives the number of calls made, or directly to one component, which gives success
 * or failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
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
    // The relation runs one way: EarlyProbe is a Probe, but not the reverse.
    EXPECT_FALSE(probe->isA(early));
    EXPECT_EQ(early->order(), -10);
    EXPECT_EQ(probe->order(), 0);
    EXPECT_NE(early->findField("number"), nullptr);  // inherited
    // Equal counts mean that EarlyProbe adds no fields of its own and that inherited ones are
    // listed once.
    EXPECT_EQ(early->allFields().size(), probe->allFields().size());

    GameObject* go = GameObject::create("target");
    auto* p = go->addComponent<Probe>();
    MethodArg arg;
    arg.kind = MethodArg::Kind::Int;
    arg.intValue = 42;
    // The result 1 is the number of components that took the call; here the probe is the only one
    // with such a method.
    EXPECT_EQ(callMethod(*go, "setNumber", arg), 1);
    EXPECT_EQ(p->number, 42);
    // a string where an int is wanted does not fit; an unknown method calls nothing
    MethodArg text;
    text.kind = MethodArg::Kind::String;
    text.stringValue = "hello";
    // A method that exists but cannot take the argument counts the same as one that does not
    // exist: 0 calls.
    EXPECT_EQ(callMethod(*go, "setNumber", text), 0);
    EXPECT_EQ(callMethod(*go, "setLabel", text), 1);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(callMethod(*go, "noSuchMethod", text), 0);
}

namespace {

// Has no registration of its own. It travels as an Int argument, and only the parameter's type
// index tells it from a plain number.
enum class Colour { Red, Green };

// A component whose methods take lists of parameters, one of them a function of the type.
class ListTaker : public Behaviour {
public:
    // Each method copies its arguments into these fields, so a test can see which values arrived
    // and that a refused call left them alone.
    int n = 0;
    float f = 0;
    bool b = false;
    std::string s;
    Colour colour = Colour::Red;
    Transform* sender = nullptr;
    void take(Colour c, const std::string& text, Transform* t) {
        colour = c;
        s = text;
        sender = t;
    }
    void numbers(int i, float x, bool flag) {
        n = i;
        f = x;
        b = flag;
    }
    void one(int i) { n = i; }
    // Belongs to the class and not to an instance, so a new harness or component does not reset
    // it. The count of 2 expected below relies on no other test calling shout.
    static inline int staticCalls = 0;
    static inline std::string staticText;
    static void shout(const std::string& text) {
        ++staticCalls;
        staticText = text;
    }
};

// Sets the kind only; the caller then fills in the value member that goes with that kind.
MethodArg argOf(MethodArg::Kind kind) {
    MethodArg a;
    a.kind = kind;
    return a;
}

} // namespace

// The strings given here are the names used for lookup below. Instance methods and the static
// shout are registered in the same way, and the parameter lists are worked out from the function
// signatures.
ENGINE_REGISTER(ListTaker) {
    t.base<Behaviour>();
    t.method("take", &ListTaker::take);
    t.method("numbers", &ListTaker::numbers);
    t.method("one", &ListTaker::one);
    t.method("shout", &ListTaker::shout);
}

TEST(TypeRegistryTest, MethodsTakeParameterLists) {
    testsupport::Harness h;
    const TypeInfo* type = TypeRegistry::instance().of<ListTaker>();
    ASSERT_TRUE(type);
    const MethodInfo* take = type->findMethod("take");
    ASSERT_TRUE(take);
    ASSERT_EQ(take->params.size(), 3u);
    EXPECT_EQ(take->params[0].kind, MethodArg::Kind::Int);
    EXPECT_EQ(take->params[0].type, std::type_index(typeid(Colour)));  // an enumeration is told by its type
    EXPECT_EQ(take->params[1].kind, MethodArg::Kind::String);
    EXPECT_EQ(take->params[2].kind, MethodArg::Kind::Object);
    EXPECT_EQ(take->params[2].type, std::type_index(typeid(Transform)));

    GameObject* go = GameObject::create("taker");
    auto* taker = go->addComponent<ListTaker>();
    GameObject* other = GameObject::create("other");

    std::vector<MethodArg> args = {argOf(MethodArg::Kind::Int), argOf(MethodArg::Kind::String), argOf(MethodArg::Kind::Object)};
    // An enumeration value is passed as its number, so Green goes in as 1 and take receives it as
    // a Colour again.
    args[0].intValue = int(Colour::Green);
    args[1].stringValue = "hi";
    args[2].objectValue = other->transform();
    EXPECT_TRUE(callMethod(*taker, *take, args));
    EXPECT_EQ(taker->colour, Colour::Green);
    EXPECT_EQ(taker->s, "hi");
    EXPECT_EQ(taker->sender, other->transform());

    // wrong count, wrong kind, an object of another type: nothing is called
    taker->s.clear();
    // Passes two of the three arguments. The list must match exactly; no missing parameter is
    // filled with a default.
    EXPECT_FALSE(callMethod(*taker, *take, std::vector<MethodArg>(args.begin(), args.begin() + 2)));
    std::vector<MethodArg> wrongKind = args;
    wrongKind[1] = argOf(MethodArg::Kind::Float);
    EXPECT_FALSE(callMethod(*taker, *take, wrongKind));
    std::vector<MethodArg> wrongObject = args;
    // The kind is still Object and matches, so only the check of the object's own type can refuse
    // this call.
    wrongObject[2].objectValue = other;  // a game object where a transform is wanted
    EXPECT_FALSE(callMethod(*taker, *take, wrongObject));
    // The text was cleared before the three refused calls. Had any of them reached take, it would
    // read "hi" or another passed value only if that argument were not empty, so this covers the
    // calls that carry "hi".
    EXPECT_EQ(taker->s, "");

    // a whole number feeds a float parameter
    std::vector<MethodArg> nums = {argOf(MethodArg::Kind::Int), argOf(MethodArg::Kind::Int), argOf(MethodArg::Kind::Bool)};
    nums[0].intValue = 3;
    // Int 2 goes to the float parameter x and arrives as 2.0. The opposite case, Float for a
    // String, was refused above.
    nums[1].intValue = 2;
    nums[2].boolValue = true;
    EXPECT_TRUE(callMethod(*taker, *type->findMethod("numbers"), nums));
    EXPECT_EQ(taker->n, 3);
    EXPECT_FLOAT_EQ(taker->f, 2.0f);
    EXPECT_TRUE(taker->b);

    // a method of several parameters has no one-argument form; a one-parameter method has both
    EXPECT_EQ(callMethod(*go, "take", args[1]), 0);
    MethodArg seven = argOf(MethodArg::Kind::Int);
    seven.intValue = 7;
    EXPECT_EQ(callMethod(*go, "one", seven), 1);
    EXPECT_EQ(taker->n, 7);
    // Besides its list of parameters, a one-parameter method also states the kind of that
    // parameter here.
    EXPECT_EQ(type->findMethod("one")->param, MethodArg::Kind::Int);

    // a function of the type is called through any object of the type
    const MethodInfo* shout = type->findMethod("shout");
    ASSERT_TRUE(shout);
    EXPECT_TRUE(shout->isStatic);
    MethodArg text = argOf(MethodArg::Kind::String);
    text.stringValue = "loud";
    EXPECT_EQ(callMethod(*go, "shout", text), 1);
    EXPECT_TRUE(callMethod(*taker, *shout, std::vector<MethodArg>{text}));
    // One call went through the game object and one through the component, and both reached the
    // same static function.
    EXPECT_EQ(ListTaker::staticCalls, 2);
    EXPECT_EQ(ListTaker::staticText, "loud");
}
