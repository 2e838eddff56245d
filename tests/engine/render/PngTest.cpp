/*
 * Writes pictures to disk and reads them back through a separate decoder, so that a mistake in the
 * writer cannot cancel itself out. Each test works in its own temporary folder. Besides the
 * pixels, the tests check what is left in the folder and the error text on failure.
 */
#include "engine/render/Png.h"

#include "engine/render/Picture.h"
#include "tests/engine/render/PngReader.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

TEST(PngTest, WrittenPicturesReadBackTheSame) {
    store_test::TempDir dir;
    // Unequal sides would show up a swapped width and height.
    Picture picture(7, 3);
    // The factors keep every channel within a byte, and pixel (0, 0) is fully transparent yet must
    // keep its blue of 255.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            picture.At(x, y) = PackRgba(static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 120),
                                        static_cast<uint8_t>(255 - x * 30), static_cast<uint8_t>(x * 40 + y));
    // Into a folder that does not exist yet, replacing nothing.
    const std::string path = dir / "shots/first.png";
    std::string error;
    ASSERT_TRUE(WritePng(path, picture, &error)) << error;
    Picture back;
    ASSERT_TRUE(render_test::ReadPng(path, back));
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgba, picture.rgba);
    // The temporary file was renamed away.
    EXPECT_EQ(store_test::Entries(dir.path() / "shots"), std::vector<std::string>{"first.png"});

    // Writing again replaces the file whole.
    picture = Picture(2, 2, PackRgba(1, 2, 3, 4));
    ASSERT_TRUE(WritePng(path, picture, &error)) << error;
    ASSERT_TRUE(render_test::ReadPng(path, back));
    EXPECT_EQ(back.rgba, picture.rgba);
}

TEST(PngTest, FailuresSayWhy) {
    store_test::TempDir dir;
    std::string error;
    EXPECT_FALSE(WritePng(dir / "empty.png", Picture(), &error));
    EXPECT_EQ(error, "the picture is empty");
    // A folder is in the way.
    std::filesystem::create_directories(dir.path() / "taken.png");
    // Emptied so that the check below sees this failure's message, not the last one's.
    error.clear();
    EXPECT_FALSE(WritePng(dir / "taken.png", Picture(2, 2), &error));
    EXPECT_FALSE(error.empty());
    // The failed write must not have removed or replaced the folder.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "taken.png"));
}

} // namespace
} // namespace engine
