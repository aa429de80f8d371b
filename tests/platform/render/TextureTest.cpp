/*
 * Checks a small texture from its raw bytes up to the game's painted sprites. Pixels are written
 * and read back by coordinate and by byte index, then sent through a PNG file and decoded again.
 * The later tests go through the static TextureLibrary, which paints lazy entries when they are
 * first asked for. Failures show up as null pointers and log lines, so the fixture starts each
 * test with an empty log.
 */
#include "platform/render/Texture.h"

#include "app/TempFolder.h"
#include "assets/SpriteLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using platform::Color;
using platform::Texture;
using platform::TextureLibrary;
using platform::TexturePtr;

namespace {

class Textures : public ::testing::Test {
protected:
    // Log is static, so lines left by an earlier test would satisfy hasLine() or break the check
    // that lines() is empty.
    Textures() {
        platform::Log::setEcho(nullptr);
        platform::Log::clear();
    }
};

TEST_F(Textures, PixelsRunFromTheBottomLeftAndEditsMoveTheVersionOn) {
    Texture t("t", 3, 2, Color::clear());
    const std::uint64_t start = t.version();
    t.setPixel(0, 0, Color::red());
    t.setPixel(2, 1, {0, 0, 1, 0.5f});
    EXPECT_GT(t.version(), start);
    EXPECT_EQ(t.pixels()[0], 255); // bottom-left is the first texel
    // Four bytes a texel, rows of three: (1 * 3 + 2) * 4 + 3 = 23, the last of the 24 bytes. Alpha
    // 0.5 is 127.5 of 255 and is stored rounded up, as 128.
    EXPECT_EQ(t.pixels()[(1 * 3 + 2) * 4 + 3], 128);
    EXPECT_EQ(t.getPixel(0, 0), Color::red());

    const std::uint64_t before = t.version();
    // A write through the returned buffer has to move the version on just as setPixel() does.
    t.editPixels()[1] = 7;
    EXPECT_GT(t.version(), before);
    // Border values are held within the texture: 5 comes down to 3, the width here, and -2 comes
    // up to 0.
    t.setBorder({5, 1, 1, -2});
    EXPECT_EQ(t.border(), (platform::TextureBorder{3, 1, 1, 0}));
}

TEST_F(Textures, PngBytesDecodeTheRightWayUp) {
    // Unequal sides and two differently coloured opposite corners make a flipped, mirrored or
    // transposed image differ from the original.
    Texture original("o", 2, 3, Color::white());
    original.setPixel(0, 0, Color::red());   // bottom-left
    original.setPixel(1, 2, Color::green()); // top-right
    app_tests::TempFolder folder;
    ASSERT_TRUE(platform::writePng(original, folder.path() / "o.png"));
    std::ifstream in(folder.path() / "o.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};

    const TexturePtr decoded = Texture::decode("decoded", bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 2);
    EXPECT_EQ(decoded->height(), 3);
    EXPECT_EQ(decoded->pixels(), original.pixels());

    const std::uint8_t junk[] = {1, 2, 3, 4};
    EXPECT_EQ(Texture::decode("junk", junk), nullptr);
    EXPECT_TRUE(platform::Log::hasLine("texture 'junk' does not decode"));
}

TEST_F(Textures, TheLibraryFindsByNameAndPaintsLazyOnesOnce) {
    int painted = 0;
    TextureLibrary::addLazy("test/lazy", [&painted] {
        ++painted;
        return std::make_shared<Texture>("test/lazy", 1, 1);
    });
    EXPECT_TRUE(TextureLibrary::contains("test/lazy"));
    EXPECT_EQ(painted, 0);
    // The "Textures/" prefix is optional: both spellings must give the same pointer, and the
    // painter must have run once for the two lookups.
    const TexturePtr first = TextureLibrary::find("Textures/test/lazy");
    EXPECT_EQ(TextureLibrary::find("test/lazy"), first);
    EXPECT_EQ(painted, 1);

    // The quiet lookup has to come first, since the empty-log check after it would fail once
    // find() has written its line.
    EXPECT_EQ(TextureLibrary::findQuietly("test/none"), nullptr);
    EXPECT_TRUE(platform::Log::lines().empty());
    EXPECT_EQ(TextureLibrary::find("test/none"), nullptr);
    EXPECT_TRUE(platform::Log::hasLine("texture 'test/none' is not known"));
}

TEST_F(Textures, GameSpritesArePaintedShapesOnClear) {
    slime::assets::registerGameSprites();
    for (const std::string_view name : slime::assets::sprites::kAll) {
        SCOPED_TRACE(name);
        const TexturePtr sprite = TextureLibrary::find(name);
        // ASSERT rather than EXPECT, as the loops below dereference the sprite.
        ASSERT_NE(sprite, nullptr);
        int covered = 0;
        for (int y = 0; y < sprite->height(); ++y) {
            for (int x = 0; x < sprite->width(); ++x) {
                covered += sprite->getPixel(x, y).a > 0.5f ? 1 : 0;
            }
        }
        const int all = sprite->width() * sprite->height();
        // The gradient fills its whole rectangle, so the clear-corner check cannot hold for it.
        // Row 0 is the bottom, which makes height - 1 the top row.
        if (name == slime::assets::sprites::kGradient) {
            EXPECT_EQ(covered, all);
            EXPECT_GT(sprite->getPixel(0, sprite->height() - 1).r, sprite->getPixel(0, 0).r) << "lighter at the top";
            continue;
        }
        // At least about a twentieth must be painted: a 64 by 64 sprite has 4096 texels, so more
        // than 204 of them.
        EXPECT_GT(covered, all / 20) << "something is painted";
        EXPECT_EQ(sprite->getPixel(0, 0).a, 0.0f) << "the corner is clear";
    }
    // The filled shapes are solid in the middle (icons made of strokes need not be).
    for (const std::string_view name :
         {slime::assets::sprites::kButton, slime::assets::sprites::kPanel, slime::assets::sprites::kCircle,
          slime::assets::sprites::kStar, slime::assets::sprites::kHeart, slime::assets::sprites::kPlay,
          slime::assets::sprites::kHome, slime::assets::sprites::kBadgeNew}) {
        const TexturePtr sprite = TextureLibrary::find(name);
        EXPECT_EQ(sprite->getPixel(sprite->width() / 2, sprite->height() / 2).a, 1.0f) << name;
    }
    EXPECT_TRUE(TextureLibrary::find(slime::assets::sprites::kButton)->border().any());
    EXPECT_TRUE(TextureLibrary::find(slime::assets::sprites::kPanel)->border().any());
}

} // namespace
