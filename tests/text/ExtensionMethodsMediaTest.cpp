/*
 * Checks that a picture file under the Resources folder becomes a UI image's sprite, and that
 * recolouring a sprite renderer keeps its alpha. The fixture builds a real folder on disk, serves
 * it through the engine's Resources service and registers a sprite library, where the loaded
 * picture is looked up by the name the image was given. Loads that fail have to leave both the
 * image and the library as they were.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiImage.h"
#include "game/ui/ExtensionMethods.h"

using Halvo::ExtensionMethods;
namespace fs = std::filesystem;

namespace {

// An assets folder of its own with a Resources folder holding a 2 × 3 PNG, a file that is no
// picture and a PNG cut short.
class ResourceBinary : public testing::Test {
protected:
    void SetUp() override {
        // ctest runs tests side by side in processes whose heaps look alike: the process id
        // keeps their folders apart.
        folder =
            fs::path(testing::TempDir()) / ("halvo-resources-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(folder / "Resources" / "Pictures");
        // Has to come before cut.png, which is made from this file's bytes.
        writePng(folder / "Resources" / "Pictures" / "two.png");
        std::ofstream(folder / "Resources" / "text.png") << "not a picture";
        std::ifstream whole(folder / "Resources" / "Pictures" / "two.png", std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(whole), {}};
        // Half the bytes still include the PNG signature, so this file starts like a picture and
        // breaks off later, unlike text.png.
        std::ofstream(folder / "Resources" / "cut.png", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
        resources = std::make_unique<engine::Resources>(folder);
        e.setService<engine::Resources>(resources.get());
        e.setService(&library);
    }
    void TearDown() override {
        e.setService<engine::Resources>(nullptr);
        fs::remove_all(folder);
    }
    // Returns void because ASSERT_TRUE leaves the enclosing function with a plain return; a
    // failure here ends only this helper, and SetUp carries on.
    static void writePng(const fs::path& file) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 3;
        image.format = PNG_FORMAT_RGBA;
        // Six pixels of four bytes, 24 in all, start as opaque white. The row stride of 0 in the
        // write call tells libpng that the rows are packed.
        std::vector<std::uint8_t> pixels(2 * 3 * 4, 255);
        pixels[0] = 255, pixels[1] = 0, pixels[2] = 0, pixels[3] = 128;  // top left: half red
        ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr));
    }

    fs::path folder;
    std::unique_ptr<engine::Resources> resources;
    engine::Engine e;
    engine::SpriteLibrary library;
};

}  // namespace

TEST_F(ResourceBinary, APictureFileBecomesTheImagesSprite) {
    engine::UiImage image("white");
    ASSERT_TRUE(ExtensionMethods::SetFromResourceBinary(image, "Pictures/two.png", 50));
    // The sprite name is the requested path with "Resources/" in front, and the same name is the
    // key in the library.
    EXPECT_EQ(image.sprite, "Resources/Pictures/two.png");
    const engine::Sprite* sprite = library.find(image.sprite);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->image.width(), 2);
    EXPECT_EQ(sprite->image.height(), 3);
    EXPECT_EQ(sprite->pixelsPerUnit, 50);
    engine::Color corner = sprite->image.at(0, 0);
    EXPECT_FLOAT_EQ(corner.r, 1);
    EXPECT_FLOAT_EQ(corner.g, 0);
    // The stored alpha is 128/255, about 0.502, hence the tolerance; red still reads 1, so the
    // colour is not multiplied by alpha.
    EXPECT_NEAR(corner.a, 0.5f, 0.01f);
}

TEST_F(ResourceBinary, AMissingOrUnreadablePictureLeavesTheImageAsItWas) {
    // In order: an absent file, text with a picture's extension, a truncated PNG and a folder.
    for (const char* path : {"Pictures/none.png", "text.png", "cut.png", "Pictures"}) {
        engine::UiImage image("white");
        EXPECT_FALSE(ExtensionMethods::SetFromResourceBinary(image, path)) << path;
        EXPECT_EQ(image.sprite, "white") << path;
    }
    // Without the service even the valid picture has to be refused.
    e.setService<engine::Resources>(nullptr);
    engine::UiImage image("white");
    EXPECT_FALSE(ExtensionMethods::SetFromResourceBinary(image, "Pictures/two.png"));
    EXPECT_EQ(library.size(), 0u);
}

TEST(SpriteColour, TakesTheNewColourButKeepsTheAlpha) {
    engine::SpriteRenderer renderer("disc", {0.1f, 0.2f, 0.3f, 0.4f});
    ExtensionMethods::SetColorButKeepAlpha(renderer, {1, 0.5f, 0, 1});
    EXPECT_EQ(renderer.color, (engine::Color{1, 0.5f, 0, 0.4f}));
}
