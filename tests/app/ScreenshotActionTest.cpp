/*
 * Drives the "screenshot FILE" script line and checks it twice: by the reply left in the output
 * stream and by what is on disk afterwards. A good path must yield a PNG of the design size, and a
 * bad one must fail with its reason and leave nothing behind. Where drawing is not built in, the
 * first test expects a refusal and stops there. The size is read straight from the file's bytes,
 * so that check needs no image library; builds with SDL also decode the picture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/Drawing.h"
#include "app/support/ScriptedScenarioTest.h"

#if defined(TYCOON_HAS_SDL)
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace app {
namespace {

// Width and height from a PNG file's header; zero when the file is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then the
    // width at 16 and the height at 20.
    std::array<unsigned char, 24> head{};
    // A file that cannot be opened or is shorter than 24 bytes stops here, so the indexing below
    // sees only bytes really read.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {0, 0};
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (std::size_t i = 0; i < sizeof signature; ++i)
        if (head[i] != signature[i]) return {0, 0};
    // PNG numbers are big-endian: 00 00 02 EE gives 2 * 256 + 238 = 750. The cast comes before the
    // shift so that a high byte is not shifted into the sign of an int.
    auto word = [&](std::size_t at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 | std::uint32_t(head[at + 2]) << 8 |
               std::uint32_t(head[at + 3]);
    };
    return {word(16), word(20)};
}

// Screenshots go to a folder of their own per test (tests run in parallel processes).
class ScreenshotActionTest : public test::ScriptedScenarioTest {
protected:
    ScreenshotActionTest() {
        // Clears what an aborted run may have left, since its destructor never ran.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~ScreenshotActionTest() override { std::filesystem::remove_all(dir); }

    // The fixture is built while its test is current, so current_test_info() is not null here.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tycoon-shots-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(ScreenshotActionTest, SavesTheCurrentFrameAsADesignSizedPngOrSaysDrawingIsMissing) {
    PlayToBattle();
    const std::filesystem::path file = dir / "main.png";
    // Kept rather than asserted at once, because the right answer depends on the build.
    const bool ok = Line("screenshot " + file.string());

    if (!DrawingBuiltIn()) {
        EXPECT_FALSE(ok);
        EXPECT_NE(out.str().find("-> failed: drawing is not built in"), std::string::npos) << out.str();
        EXPECT_FALSE(std::filesystem::exists(file));
        return;
    }
    ASSERT_TRUE(ok) << out.str();
    EXPECT_NE(out.str().find("-> ok: saved " + file.string() + " (750 x 1334)"), std::string::npos) << out.str();
    EXPECT_EQ(PngSize(file), std::make_pair(750u, 1334u));
#if defined(TYCOON_HAS_SDL)
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // One 32-bit value per pixel lets the loop below read the pixels as uint32 whatever format the
    // decoder chose.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(pixels, nullptr) << SDL_GetError();
    EXPECT_EQ(pixels->w, 750);
    EXPECT_EQ(pixels->h, 1334);
    // The main interface is on screen: the frame is not one flat colour.
    std::set<std::uint32_t> colours;
    // Samples a grid of 58 rows by 45 columns instead of a million pixels. The pitch is in bytes
    // and may include padding, so pitch / 4, not the width, is the step from row to row.
    for (int y = 0; y < pixels->h; y += 23)
        for (int x = 0; x < pixels->w; x += 17)
            colours.insert(static_cast<const std::uint32_t*>(pixels->pixels)[y * (pixels->pitch / 4) + x]);
    SDL_FreeSurface(pixels);
    EXPECT_GT(colours.size(), 2u);
#endif
    // Script lines go on after a screenshot: it draws, it does not step the game.
    const auto frame = game->engine().time().frameCount;
    EXPECT_TRUE(Line("screenshot " + (dir / "again.png").string())) << out.str();
    EXPECT_EQ(game->engine().time().frameCount, frame);
}

TEST_F(ScreenshotActionTest, APathThatCannotTakeTheFileFailsNamingItAndCreatesNothing) {
    // The temporary stream closes at the end of the statement, so the file is there for the third
    // case to use as a parent.
    std::ofstream(dir / "plain.txt") << "not a folder";
    struct Case {
        std::string path;
        std::string says;
    };
    const Case cases[] = {
        {(dir / "missing" / "shot.png").string(), "folder '" + (dir / "missing").string() + "' does not exist"},
        {(dir / "a" / "b" / "shot.png").string(), "folder '" + (dir / "a" / "b").string() + "' does not exist"},
        {(dir / "plain.txt" / "shot.png").string(), "'" + (dir / "plain.txt").string() + "' is not a folder"},
        {dir.string(), "'" + dir.string() + "' is a folder, not a file"},
    };
    PlayToBattle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(Line("screenshot " + c.path));
        EXPECT_NE(out.str().find("-> failed: " + c.says), std::string::npos) << out.str();
    }
    // Failing must not create the missing parents on the way.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
}

TEST_F(ScreenshotActionTest, TheActionTakesExactlyOneFile) {
    for (const char* line : {"screenshot", "screenshot a.png b.png"}) {
        EXPECT_FALSE(Line(line)) << line;
        EXPECT_NE(out.str().find("-> failed: usage: screenshot FILE"), std::string::npos) << out.str();
    }
}

TEST_F(ScreenshotActionTest, AFailedScreenshotMakesTheScriptExitNonZero) {
    const std::filesystem::path script = dir / "script.txt";
    // The bad line stands in the middle: three lines counted with one failure shows that the
    // script runs on past it, while the exit code still reports it.
    std::ofstream(script) << "wait 1\nscreenshot " << (dir / "nowhere" / "x.png").string() << "\nwait 1\n";
    EXPECT_EQ(runner->RunFile(script), 1);
    EXPECT_NE(out.str().find("script: 3 lines, 1 failure"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace app
