/*
 * Checks materials as values, the library that finds them by name, and how renderers share or copy
 * them. The tests count log lines to tell a failed lookup from a harmless one, so the first two
 * that do so clear the log at their start. The renderer test compares pointers, because sharing is
 * a matter of identity and not of equal properties.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using platform::Color;
using platform::GameObject;
using platform::Log;
using platform::Material;
using platform::MaterialLibrary;
using platform::MaterialPtr;
using platform::MeshRenderer;
using platform::ShaderKind;

namespace {

TEST(Material, PropertiesKeepTheirValuesAndUnknownOnesLog) {
    Log::setEcho(nullptr);
    Log::clear();
    Material particle("spark", ShaderKind::Particle);
    // A particle material starts with a half grey, half transparent tint beside its white main
    // colour; a plain one has no tint at all.
    EXPECT_EQ(particle.getColor("_TintColor"), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(particle.color(), Color::white());
    EXPECT_FALSE(Material("plain").hasColor("_TintColor"));

    particle.setColor("_TintColor", Color::red());
    // Without a name, setColor writes "_Color" and leaves the tint red.
    particle.setColor(Color::blue());
    particle.setFloat("_Glossiness", 0.25f);
    particle.setMainTexture("glitter");
    EXPECT_EQ(particle.getColor("_TintColor"), Color::red());
    EXPECT_EQ(particle.getColor("_Color"), Color::blue());
    EXPECT_EQ(particle.getFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(particle.mainTexture(), "glitter");
    EXPECT_TRUE(Log::lines().empty());

    // Reading an unknown colour or float gives black or 0 and logs one line each, hence two lines
    // in total.
    EXPECT_EQ(particle.getColor("_Missing"), Color::black());
    EXPECT_EQ(particle.getFloat("_Missing"), 0.0f);
    EXPECT_EQ(Log::lines().size(), 2u);
    EXPECT_EQ(particle.getTexture("_BumpMap"), "") << "no texture is not an error";
    EXPECT_EQ(Log::lines().size(), 2u);
}

TEST(Material, CopiesAreIndependentValues) {
    Material original("slime");
    original.setColor(Color::green());
    Material copy = original;
    // Compares properties and not identity, so a fresh copy looks the same until one of the two is
    // changed.
    EXPECT_TRUE(copy.sameLook(original));
    copy.setColor(Color::red());
    EXPECT_EQ(original.color(), Color::green());
    EXPECT_FALSE(copy.sameLook(original));
}

TEST(MaterialLibrary, FindsByNameWithOrWithoutTheFolder) {
    Log::setEcho(nullptr);
    Log::clear();
    // The library is shared by the whole process, so it is emptied before and after to keep
    // entries from passing between tests.
    MaterialLibrary::clear();
    const MaterialPtr food = platform::makeMaterial("food", ShaderKind::Lit, Color::yellow());
    MaterialLibrary::add(food);
    EXPECT_EQ(MaterialLibrary::find("food"), food);
    EXPECT_EQ(MaterialLibrary::find("Materials/food"), food);
    EXPECT_TRUE(Log::lines().empty());
    // A miss returns null and logs one line, so callers must check the result.
    EXPECT_EQ(MaterialLibrary::find("glass"), nullptr);
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_FALSE(MaterialLibrary::contains("glass"));
    MaterialLibrary::clear();
}

using RendererMaterials = testing_support::EngineTest;

TEST_F(RendererMaterials, MaterialCopiesTheSharedOneOnFirstAccessOnly) {
    const MaterialPtr asset = platform::makeMaterial("slime", ShaderKind::Lit, Color::green());
    auto* a = GameObject::create("a")->addComponent<MeshRenderer>();
    auto* b = GameObject::create("b")->addComponent<MeshRenderer>();
    a->setSharedMaterial(asset);
    b->setSharedMaterial(asset);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial()) << "shared materials compare by identity";

    // The first access replaces a's shared material with a private copy, so sharedMaterial returns
    // that copy from then on, while b keeps the asset.
    const MaterialPtr own = a->material();
    EXPECT_NE(own, asset);
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    own->setMainTexture("stripes");
    EXPECT_EQ(asset->mainTexture(), "");
    EXPECT_EQ(b->sharedMaterial(), asset);

    // Assigning a material drops the private copy. The next access copies the asset again, which
    // is still green and has no stripes.
    a->setMaterial(asset);
    EXPECT_EQ(a->sharedMaterial(), asset);
    EXPECT_NE(a->material(), own) << "after a new material the next access copies it afresh";
    EXPECT_EQ(a->material()->color(), Color::green());
}

} // namespace
