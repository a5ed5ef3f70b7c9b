/*
 * Checks how a picture gets its size from a PNG header and how images get pictures through a scene
 * description. PngHeader makes the bytes, the fixture writes them to a temporary folder, and the
 * tests read them back through Picture itself or through an AssetLibrary on that folder. A broken
 * header makes Picture throw, while the library logs it and returns null; a missing file is an
 * exception either way.
 */
#include "platform/ui/Image.h"
#include "platform/media/Picture.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassRegistry.h"
#include "platform/scene/Json.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/ExpectLoggedError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A PNG signature and IHDR chunk for the size, followed by `tail` instead of image data:
// only a reader that stops at the header gets a size out of it.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    // The explicit length is needed because the literal begins with zero bytes: taken as a plain C
    // string it would be empty.
    bytes += std::string("\0\0\0\x0DIHDR", 8);
    for (std::uint32_t v : { width, height }) {
        // Highest byte first, as PNG stores its numbers: 1000 is 0x3E8 and becomes 00 00 03 E8.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xFF);
    }
    // The result is 24 bytes long: 8 of signature, 8 of chunk length and name, and 4 for each
    // dimension.
    return bytes;
}

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("duas-picture-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path file = folder / name;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a caller opens it by the returned path.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    fs::path folder;
};

TEST_F(PictureFiles, SizeComesFromTheHeaderAlone) {
    engine::Picture picture(Write("tall.png", PngHeader(1000, 2000) + "no pixels here"));
    EXPECT_EQ(picture.Width(), 1000);
    EXPECT_EQ(picture.Height(), 2000);
}

TEST_F(PictureFiles, BrokenHeadersAreErrors) {
    std::string good = PngHeader(10, 20);
    std::string badSignature = good;
    // Index 1 is the 'P' of the signature. Index 12 below is the 'I' of IHDR, after 8 bytes of
    // signature and 4 of chunk length.
    badSignature[1] = 'J';
    std::string notIhdr = good;
    notIhdr[12] = 'X';
    // Each case breaks one thing: 23 bytes is one short of the full header, and 0x80000000 is one
    // more than a signed 32-bit integer holds.
    const std::vector<std::pair<const char*, std::string>> cases {
        { "truncated", good.substr(0, 23) }, { "empty", "" },
        { "signature", badSignature },       { "chunk", notIhdr },
        { "zero width", PngHeader(0, 20) },  { "huge height", PngHeader(10, 0x80000000U) },
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(engine::Picture(Write("bad.png", bytes)), std::runtime_error) << what;
    EXPECT_THROW(engine::Picture(folder / "missing.png"), std::runtime_error);
}

TEST_F(PictureFiles, ImageTakesItsPictureFromTheDescription) {
    engine::ClassRegistry::Instance().Add<engine::Graphic>("Graphic");
    engine::ClassRegistry::Instance().Add<engine::Image>("Image");
    Write("arabic.png", PngHeader(600, 90));
    engine::Scene scene;
    engine::AssetLibrary assets(folder);
    engine::RegisterPictureLoader(assets);
    scene.SetAssets(&assets);
    engine::SceneLoader::Load(scene, engine::Json::parse(R"({ "nodes": [ { "name": "A", "components": [
        { "class": "Image", "picture": "arabic.png", "fillAmount": 1.5, "color": "#d3a466" } ] } ] })"),
                              "test.json");
    const auto& image = *scene.Root().Find("A")->GetComponent<engine::Image>();
    EXPECT_EQ(image.TextureWidth(), 600);
    EXPECT_EQ(image.TextureHeight(), 90);
    // The description asks for 1.5, so the limit of 1 applies to loaded values as well as to
    // SetFillAmount.
    EXPECT_EQ(image.FillAmount(), 1);
    // The hex pairs d3, a4 and 66 are 211, 164 and 102.
    EXPECT_EQ(image.GetColor(), engine::Color::FromBytes(211, 164, 102));
}

// A picture file that does not read leaves its image without a picture, said once however
// many images name it; the scene loads.
TEST_F(PictureFiles, PictureThatDoesNotReadIsLeftOutAndReportedOnce) {
    engine::ClassRegistry::Instance().Add<engine::Graphic>("Graphic");
    engine::ClassRegistry::Instance().Add<engine::Image>("Image");
    Write("broken.png", "not a PNG file");
    // Has to exist before the load, because that is when the error is logged.
    ExpectLoggedError leftOut("broken.png");
    engine::Scene scene;
    engine::AssetLibrary assets(folder);
    engine::RegisterPictureLoader(assets);
    scene.SetAssets(&assets);
    engine::SceneLoader::Load(scene, engine::Json::parse(R"({ "nodes": [
        { "name": "A", "components": [ { "class": "Image", "picture": "broken.png" } ] },
        { "name": "B", "components": [ { "class": "Image", "picture": "broken.png" } ] } ] })"),
                              "test.json");
    EXPECT_EQ(scene.Root().Find("A")->GetComponent<engine::Image>()->Picture(), nullptr);
    EXPECT_EQ(scene.Root().Find("B")->GetComponent<engine::Image>()->Picture(), nullptr);
    // Two nodes name the file, yet one line is logged: the second request does not report the
    // failure again.
    EXPECT_EQ(leftOut.Lines().size(), 1U);
    // The failed load must not leave the null picture registered under the path of broken.png.
    EXPECT_EQ(assets.PathOf(nullptr), "");
}

// The library opens each picture once, to find it, and the loader reads the header from that
// file: a missing file still fails the load with its path, a broken one is still named.
TEST_F(PictureFiles, APictureOpenedOnceIsFoundReadOrReportedByName) {
    std::string good = PngHeader(30, 40);
    Write("good.png", good);
    // Cut at 20 of 24 bytes, so the length check fails; the JPEG text below is longer than a
    // header and gets as far as the signature check.
    Write("short.png", good.substr(0, 20));
    Write("jpeg.png", "\xFF\xD8\xFF\xE0 a JPEG file, long enough for a PNG header");
    // A width of 0 stands for a null picture, a null `logged` for no expected error, and an empty
    // `thrown` for a Get that returns.
    struct Case {
        const char* path;
        int width;
        const char* logged;
        std::string thrown;
    };
    const Case cases[] {
        { "good.png", 30, nullptr, "" },
        { "short.png", 0, "short.png: too short for a PNG header; the picture is left out", "" },
        { "jpeg.png", 0, "jpeg.png: not a PNG file; the picture is left out", "" },
        { "missing.png", 0, nullptr,
          "asset 'missing.png' not found (looked at " + (folder / "missing.png").string() + ")" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new library for each case, so no result is carried over from the one before.
        engine::AssetLibrary assets(folder);
        engine::RegisterPictureLoader(assets);
        // Optional because the expectation is set up just for the cases that log; it ends with the
        // iteration.
        std::optional<ExpectLoggedError> leftOut;
        if (c.logged)
            leftOut.emplace(c.logged);
        try {
            std::shared_ptr<engine::Picture> picture = assets.Get<engine::Picture>(c.path);
            // Reached when Get did not throw, so a case that expects an exception fails here
            // instead of passing unnoticed.
            EXPECT_EQ(c.thrown, "");
            EXPECT_EQ(picture ? picture->Width() : 0, c.width);
            if (picture) {
                EXPECT_EQ(picture->Height(), 40);
            }
        } catch (const engine::SceneError& error) {
            EXPECT_EQ(error.what(), c.thrown);
        }
    }
}

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    engine::Scene scene;
    auto& image = scene.Root().AddChild("Line").AddComponent<engine::Image>();
    // The first pair spells out its type, which the bare braces after it need for the list to have
    // an element type.
    for (auto [set, expected] :
         { std::pair { -0.5F, 0.0F }, { 0.25F, 0.25F }, { 1.0F, 1.0F }, { 7.0F, 1.0F } }) {
        image.SetFillAmount(set);
        EXPECT_EQ(image.FillAmount(), expected) << set;
    }
}

} // namespace
