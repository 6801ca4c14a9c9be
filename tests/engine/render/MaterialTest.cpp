/*
 * Checks how materials store shader properties, how renderers share or copy materials, and how
 * authored JSON turns into materials and prefabs. The first tests build everything in code. The
 * content tests share a fixture that writes a small content folder, starts a Harness rooted there,
 * and then loads by path and counts the logged errors. Shader globals and property ids are reached
 * through static calls, so they belong to no single material or test.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;
using testsupport::TempContent;

TEST(Materials, MaterialGivesTheRendererItsOwnCopyWhileSharedMaterialStaysShared) {
    Harness h;
    auto shared = std::make_shared<Material>(Shader::find("Custom/Curved"));
    shared->setName("Road");
    shared->setColor(Color::red());
    shared->setFloat("_Glossiness", 0.25f);
    auto* a = GameObject::create("a")->addComponent<MeshRenderer>();
    auto* b = GameObject::create("b")->addComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);

    // Calling material() is enough to end the sharing, even before anything is written. For b only
    // sharedMaterial() is read, so it stays on the original.
    auto own = a->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_EQ(a->sharedMaterial(), own);  // the renderer now draws with its copy
    EXPECT_EQ(own->name(), "Road (Instance)");
    EXPECT_EQ(own->shader(), shared->shader());
    EXPECT_EQ(own->color(), Color::red());
    EXPECT_EQ(own->getFloat("_Glossiness"), 0.25f);

    own->setColor(Color::blue());
    own->setFloat("_Glossiness", 0.9f);
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(shared->getFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(b->sharedMaterial(), shared);

    // writing the shared material reaches every renderer that still shares it
    shared->setColor(Color::green());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::green());
    EXPECT_EQ(a->sharedMaterial()->color(), Color::blue());

    // With nothing to copy, material() returns null and does not make up a default.
    auto* none = GameObject::create("c")->addComponent<MeshRenderer>();
    EXPECT_EQ(none->material(), nullptr);
}

TEST(Materials, PropertiesByNameAndIdAreTheSameSlot) {
    Material m;
    // A name keeps its id, so callers can look it up once and hold on to it. Asking for the id
    // does not create the property on a material, as the hasProperty check shows.
    int id = Shader::propertyToID("_EmissionEffect");
    EXPECT_EQ(Shader::propertyToID("_EmissionEffect"), id);
    EXPECT_NE(Shader::propertyToID("_EmissionEffect2"), id);
    EXPECT_FALSE(m.hasProperty(id));
    m.setFloat(id, 3.5f);
    EXPECT_TRUE(m.hasProperty("_EmissionEffect"));
    EXPECT_EQ(m.getFloat("_EmissionEffect"), 3.5f);
    m.setColor("_Tint", Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m.getColor(Shader::propertyToID("_Tint")), Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Colour and vector read the same slot: r, g, b, a come back unchanged as x, y, z, w.
    EXPECT_EQ(m.getVector("_Tint"), Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    auto tex = std::make_shared<Texture2D>(2, 2);
    m.setTexture("_MainTex", tex);
    EXPECT_EQ(m.mainTexture(), tex);
    // Reading an unset property gives 0 or null, so only hasProperty can tell an unset float from
    // one that was set to 0.
    EXPECT_EQ(m.getFloat("_Unset"), 0.0f);
    EXPECT_EQ(m.getTexture("_Unset"), nullptr);

    // The copy gets its own property values but points at the same texture object, so a change to
    // the texture's pixels would show in both.
    Material copy(m);
    copy.setFloat(id, 1.0f);
    EXPECT_EQ(m.getFloat(id), 3.5f);
    EXPECT_EQ(copy.mainTexture(), tex);
}

TEST(ShaderGlobals, ValuesSetByIdReadByNameAndTheOtherWay) {
    int clock = Shader::propertyToID("_CustomTime");
    Shader::setGlobalFloat(clock, 42.5f);
    EXPECT_EQ(Shader::getGlobalFloat("_CustomTime"), 42.5f);
    Shader::setGlobalFloat("_CustomTime", 7.0f);
    EXPECT_EQ(Shader::getGlobalFloat(clock), 7.0f);

    Shader::setGlobalColor("_FogColor", Color(0.4f, 0.4f, 0.4f, 0.4f));
    EXPECT_EQ(Shader::getGlobalColor(Shader::propertyToID("_FogColor")), Color(0.4f, 0.4f, 0.4f, 0.4f));
    Shader::setGlobalVector(Shader::propertyToID("_CurveDir"), Vector4(0, -1, 0.5f, 0));
    EXPECT_EQ(Shader::getGlobalVector("_CurveDir"), Vector4(0, -1, 0.5f, 0));
    auto tex = std::make_shared<Texture2D>(1, 1);
    Shader::setGlobalTexture("_Noise", tex);
    EXPECT_EQ(Shader::getGlobalTexture(Shader::propertyToID("_Noise")), tex);
    // The global would otherwise still name this texture after the test ends.
    Shader::setGlobalTexture("_Noise", nullptr);

    EXPECT_EQ(Shader::getGlobalFloat("_NeverSet"), 0.0f);
    EXPECT_EQ(Shader::propertyName(clock), "_CustomTime");
    // Repeated lookups give the same shader object, so shaders can be compared by pointer.
    EXPECT_EQ(Shader::find("Custom/Koin"), Shader::find("Custom/Koin"));
    EXPECT_EQ(Shader::find(""), nullptr);
}

// Members are destroyed in reverse order, so h goes first while content still exists. Keep content
// declared above h.
struct MaterialContentTest : ::testing::Test {
    TempContent content;
    std::unique_ptr<Harness> h;
    void SetUp() override {
        Texture2D t(1, 1);
        auto png = t.encodeToPNG();
        // References leave out the content root and the extension: this picture is loaded as
        // GeneralImages/Road.
        content.write("GeneralImages/Road.png", std::string(png.begin(), png.end()));
        content.write("Materials/Road.json", R"({"$type": "Material", "shader": "Custom/Curved", "color": [1, 0.5, 0],
            "floats": {"_Glossiness": 0.5}, "colors": {"_EmissionColor": "#FF0000"},
            "vectors": {"_Offset": [0, 1, 2, 3]}, "textures": {"_MainTex": {"$asset": "GeneralImages/Road"}}})");
        // The files from here to Sign.json hold mistakes on purpose. This one has text where a
        // number belongs, the next two name the same missing picture, and Sign names a missing
        // sprite and a missing clip.
        content.write("Materials/Bad.json", R"({"$type": "Material", "floats": {"_Glossiness": "shiny"}})");
        content.write("Materials/Lost.json", R"({"$type": "Material", "color": [0, 1, 0],
            "textures": {"_MainTex": {"$asset": "GeneralImages/Gone"}}})");
        content.write("Materials/AlsoLost.json", R"({"$type": "Material",
            "textures": {"_MainTex": {"$asset": "GeneralImages/Gone"}}})");
        content.write("Prefabs/Sign.json", R"({"name": "Sign", "components": [
            {"$type": "SpriteRenderer", "sprite": {"$asset": "GeneralImages/NoSign"}},
            {"$type": "AudioSource", "clip": {"$asset": "Sounds/NoHonk"}}]})");
        content.write("Prefabs/Block.json", R"({"name": "Block", "components": [
            {"$type": "MeshFilter", "mesh": "Cube"},
            {"$type": "MeshRenderer", "material": {"$asset": "Materials/Road"}, "sortingOrder": 3, "shadowCastingMode": "Off"}]})");
        // The Harness is made last, when all the files are already in its content root.
        Harness::Options o;
        o.contentRoot = content.root();
        h = std::make_unique<Harness>(o);
    }
};

TEST_F(MaterialContentTest, AnAuthoredMaterialReadsItsShaderAndProperties) {
    auto m = Resources::load<Material>("Materials/Road");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->shaderName(), "Custom/Curved");
    // The file gives three colour components, and alpha is filled in as 1. The hex colour without
    // alpha is treated the same way.
    EXPECT_EQ(m->color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(m->getFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(m->getColor("_EmissionColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(m->getVector("_Offset"), Vector4(0, 1, 2, 3));
    // Compares pointers: the material's reference and a direct load give one shared texture, not
    // two decoded copies.
    EXPECT_EQ(m->mainTexture(), Resources::load<Texture2D>("GeneralImages/Road"));

    // A value of the wrong type fails the whole material, unlike a missing asset, which only
    // leaves its field empty. The log names both the file and the property, so an author can find
    // the mistake.
    EXPECT_EQ(Resources::load<Material>("Materials/Bad"), nullptr);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "Bad.json"), 1);
    EXPECT_EQ(h->countLogs(LogLevel::Error, "_Glossiness"), 1);
}

TEST_F(MaterialContentTest, AMissingPictureOrClipIsSaidOnceByNameAndTheContentStillLoads) {
    auto m = Resources::load<Material>("Materials/Lost");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->color(), Color(0, 1, 0, 1));
    EXPECT_EQ(m->mainTexture(), nullptr);  // drawn without a texture: plain
    EXPECT_TRUE(Resources::load<Material>("Materials/AlsoLost"));
    // Two materials name this picture, yet it is reported once. The report is tied to the missing
    // asset, and its text names Lost.json, the first file to ask for it.
    EXPECT_EQ(h->countLogs(LogLevel::Error, "GeneralImages/Gone"), 1);
    EXPECT_TRUE(h->logged("Materials/Lost.json: field textures"));
    EXPECT_TRUE(h->logged("'GeneralImages/Gone' is missing; it is drawn plain white"));

    ASSERT_TRUE(Resources::load<GameObject>("Prefabs/Sign"));
    EXPECT_TRUE(h->logged("'GeneralImages/NoSign' is missing; it is drawn plain white"));
    EXPECT_TRUE(h->logged("'Sounds/NoHonk' is missing; it plays as silence"));
    // One error for each distinct missing asset: Gone, NoSign and NoHonk. A second report for
    // AlsoLost would make it 4.
    EXPECT_EQ(h->countLogs(LogLevel::Error), 3);
}

TEST_F(MaterialContentTest, ARendererTemplateInstantiatesWithItsMeshAndSharedMaterial) {
    GameObject* go = instantiate(Resources::load<GameObject>("Prefabs/Block"));
    ASSERT_TRUE(go);
    auto* r = go->getComponent<MeshRenderer>();
    ASSERT_TRUE(r);
    // The instance points at the loaded material itself, so a change made through sharedMaterial()
    // reaches other users of Materials/Road. Code that wants a private change goes through
    // material().
    EXPECT_EQ(r->sharedMaterial(), Resources::load<Material>("Materials/Road"));
    EXPECT_EQ(r->sortingOrder, 3);
    EXPECT_EQ(r->shadowCastingMode, ShadowCastingMode::Off);
    // The plain name "Cube" in the prefab resolves to the built-in shared mesh, not to a content
    // file.
    EXPECT_EQ(go->getComponent<MeshFilter>()->sharedMesh(), Mesh::primitive(PrimitiveType::Cube));
    EXPECT_EQ(h->countLogs(LogLevel::Error), 0);
}
