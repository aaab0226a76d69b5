/*
 * Checks how UI images draw their sprites: tinting, filling, keeping proportions, nine-slicing and
 * falling back when a file or border is bad. The fixture writes small PNGs and a slice table to a
 * temporary folder, makes it the resources root and sets up one image on a canvas. Tests change
 * that image, call Draw() and probe pixels whose position follows from the image's size around the
 * picture's centre, (375, 667). There is no camera, so black means nothing was drawn there.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace engine::test;

namespace {

// Any two cells differ by at least 0.4 in some channel, so the wider tolerance of 0.1 used for the
// stretched picture still tells them apart.
constexpr Color kCells[3][3] = {{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}},
                                {{1, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}},
                                {{1, 1, 1, 1}, {0.6f, 0.6f, 0.6f, 1}, {1, 0.6f, 0, 1}}};

// A resources folder with a 4 x 2 sprite, red on the left half and blue on the right,
// and a damaged one.
class SpriteDrawTest : public DrawTest {
protected:
    SpriteDrawTest() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Sprites");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        const SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        EXPECT_EQ(IMG_SavePNG(s, (dir / "Sprites" / "Flag.png").string().c_str()), 0);
        SDL_FreeSurface(s);
        std::ofstream(dir / "Sprites" / "Broken.png") << "not a picture";
        // A 30 x 40 frame of nine cells, each its own colour (kCells, rows from the top): columns
        // 10 wide, rows 10, 10 and 20 high; sliced at 10 but for 20 at the bottom.
        SDL_Surface* nine = SDL_CreateRGBSurfaceWithFormat(0, 30, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                // The rows start at 0, 10 and 20, and the last one is 20 high, filling the picture
                // down to 40.
                const SDL_Rect cell{column * 10, row * 10, 10, row == 2 ? 20 : 10};
                const Color c = kCells[row][column];
                SDL_FillRect(nine, &cell,
                             SDL_MapRGBA(nine->format, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                                         static_cast<Uint8>(c.b * 255), 255));
            }
        EXPECT_EQ(IMG_SavePNG(nine, (dir / "Sprites" / "Nine.png").string().c_str()), 0);
        SDL_FreeSurface(nine);
        // Flag.png gets two numbers where Nine.png has four. This is the bad border that one of
        // the tests expects to be reported.
        std::ofstream(dir / "Sprites" / "Slices.json")
            << R"({ "Sprites/Nine.png": [10, 20, 10, 10], "Sprites/Flag.png": [1, 2] })";
        // The resources root is shared by the whole process, so the old one is kept for the
        // destructor to put back.
        previousRoot = Resources::Root();
        Resources::SetRoot(dir);

        Node* node = Node::Create(engine, "Canvas");
        node->AddComponent<RectTransform>();
        node->AddComponent<Canvas>();
        auto* rt = Node::Create(engine, "Image", node)->AddComponent<RectTransform>();
        rt->sizeDelta = {200, 100};
        image = rt->node()->AddComponent<Image>();
    }
    ~SpriteDrawTest() override {
        Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(dir);
    }

    // One folder per test and process: CTest runs the cases of this suite side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("tycoon-sprite-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));
    std::filesystem::path previousRoot;
    Image* image = nullptr;
};

TEST_F(SpriteDrawTest, AnImageShowsItsSpriteTintedByItsColour) {
    struct Case {
        const char* name;
        Color tint;
        Color left, right;
    };
    // Each channel of the sprite is multiplied by the tint. Magenta changes nothing because the
    // flag has no green, and green turns both halves black for the same reason.
    const std::vector<Case> cases = {
        {"white", Color::white(), {1, 0, 0, 1}, {0, 0, 1, 1}},
        {"magenta", {1, 0, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {"half grey", {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0, 0, 1}, {0, 0, 0.5f, 1}},
    };
    image->SetSprite("Sprites/Flag.png");
    for (const Case& c : cases) {
        image->color = c.tint;
        Draw();
        // The image covers 275..475 x 617..717.
        EXPECT_TRUE(NearColor(At(300, 667), c.left)) << c.name;
        EXPECT_TRUE(NearColor(At(450, 667), c.right)) << c.name;
        EXPECT_TRUE(NearColor(At(270, 667), {0, 0, 0, 1})) << c.name;
    }
}

TEST_F(SpriteDrawTest, AFilledSpriteShowsItsShareOfThePicture) {
    image->SetSprite("Sprites/Flag.png");
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->SetFillAmount(0.25f);
    Draw();
    // A quarter of 200 is 50, so the picture is shown from x = 275 to 325. The probe at 340 would
    // be red if the sprite were drawn whole.
    EXPECT_TRUE(NearColor(At(300, 667), {1, 0, 0, 1}));
    EXPECT_TRUE(NearColor(At(340, 667), {0, 0, 0, 1}));
}

TEST_F(SpriteDrawTest, PreservedProportionsFitTheSpriteInsideTheRectangle) {
    image->SetSprite("Sprites/Flag.png");
    image->GetComponent<RectTransform>()->sizeDelta = {200, 200};
    image->preserveAspect = true;
    Draw();
    // 4 x 2 in 200 x 200: 200 x 100 in the middle.
    EXPECT_TRUE(NearColor(At(300, 667), {1, 0, 0, 1}));
    // Rows 580 and 755 are inside the 200 x 200 rectangle (567 to 767) but outside the fitted
    // picture (617 to 717).
    EXPECT_TRUE(NearColor(At(375, 580), {0, 0, 0, 1}));
    EXPECT_TRUE(NearColor(At(375, 755), {0, 0, 0, 1}));
}

TEST_F(SpriteDrawTest, AMissingOrDamagedSpriteIsDrawnAsItsColour) {
    image->color = {0, 1, 0, 1};
    // An absent file, an unreadable one and a path leading out of the root all end in a plain
    // rectangle of the image's colour.
    for (const char* name : {"Sprites/Missing.png", "Sprites/Broken.png", "../outside.png"}) {
        image->SetSprite(name);
        Draw();
        EXPECT_TRUE(NearColor(At(300, 667), {0, 1, 0, 1})) << name;
        EXPECT_TRUE(NearColor(At(450, 667), {0, 1, 0, 1})) << name;
    }
    // A damaged file is logged as an error, while a missing one is not.
    EXPECT_TRUE(log->Contains(LogLevel::Error, "sprite \"Sprites/Broken.png\""));
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Sprites/Missing.png"));
    // A damaged file is reported once, not every frame.
    log->Clear();
    Draw();
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Broken.png"));
}

TEST_F(SpriteDrawTest, ASlicedSpriteKeepsItsCornersAndStretchesItsEdgesAndCentre) {
    image->SetSprite("Sprites/Nine.png");
    image->GetComponent<RectTransform>()->sizeDelta = {300, 150};
    // The image covers 225..525 x 592..742; corners stay 10 points wide, the top ones 10
    // high and the bottom ones 20.
    struct Probe {
        int x, y;
        int row, column;              // the cell seen when sliced
        int simpleRow, simpleColumn;  // and when the picture is stretched whole
    };
    // Probes such as (260, 596) tell the modes apart. It is 35 px from the left edge, past the
    // 10-wide corner, so slicing shows column 1. Stretched whole, 35 of 300 px is 3.5 of the
    // picture's 30 columns of pixels, so it shows column 0. Likewise (229, 620) is 28 px down: row
    // 1 when sliced, but 28 / 150 * 40 = 7.5, row 0, when stretched.
    const std::vector<Probe> probes = {
        {229, 596, 0, 0, 0, 0}, {375, 596, 0, 1, 0, 1}, {521, 596, 0, 2, 0, 2}, {229, 660, 1, 0, 1, 0},
        {375, 660, 1, 1, 1, 1}, {521, 660, 1, 2, 1, 2}, {229, 738, 2, 0, 2, 0}, {375, 738, 2, 1, 2, 1},
        {521, 738, 2, 2, 2, 2}, {260, 596, 0, 1, 0, 0}, {229, 620, 1, 0, 0, 0}, {500, 720, 1, 1, 2, 2},
        {516, 596, 0, 2, 0, 2}, {229, 733, 2, 0, 2, 0}, {229, 726, 2, 0, 2, 0}, {300, 717, 1, 1, 2, 0},
    };
    for (Image::Type type : {Image::Type::Sliced, Image::Type::Simple}) {
        image->type = type;
        Draw();
        const bool sliced = type == Image::Type::Sliced;
        for (const Probe& p : probes)
            EXPECT_TRUE(
                NearColor(At(p.x, p.y), sliced ? kCells[p.row][p.column] : kCells[p.simpleRow][p.simpleColumn], 0.1f))
                << (sliced ? "sliced " : "simple ") << p.x << ", " << p.y;
    }
    // A filled image fills: a border does not turn it into nine slices.
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->SetFillAmount(0.5f);
    Draw();
    // This point is 75 px from the left edge: column 0 when the picture is stretched, but column 1
    // if it were sliced. Half of 300 is shown, up to x = 375, so the next probe is black.
    EXPECT_TRUE(NearColor(At(300, 600), kCells[0][0], 0.1f));
    EXPECT_TRUE(NearColor(At(450, 667), {0, 0, 0, 1}));
    // Back to full, so that the half fill cannot affect the sliced drawing that follows.
    image->SetFillAmount(1);
    // Narrower than two borders: the corners shrink evenly (to half here) and still meet.
    image->type = Image::Type::Sliced;
    // The side borders need 10 + 10 but have 10, so borders scale by 0.5: corners are 5 wide, the
    // top ones 5 high and the bottom ones 10. The image covers 370 to 380 x 617 to 717.
    image->GetComponent<RectTransform>()->sizeDelta = {10, 100};
    Draw();
    EXPECT_TRUE(NearColor(At(371, 620), kCells[0][0], 0.1f));
    EXPECT_TRUE(NearColor(At(378, 620), kCells[0][2], 0.1f));
    EXPECT_TRUE(NearColor(At(371, 627), kCells[1][0], 0.1f));
    EXPECT_TRUE(NearColor(At(378, 713), kCells[2][2], 0.1f));
    EXPECT_TRUE(NearColor(At(365, 667), {0, 0, 0, 1}));
}

TEST_F(SpriteDrawTest, ATurnedSlicedSpriteIsSlicedToo) {
    // Turned half round, the picture is drawn as triangles rather than copied upright.
    image->SetSprite("Sprites/Nine.png");
    image->type = Image::Type::Sliced;
    image->GetComponent<RectTransform>()->sizeDelta = {300, 150};
    image->node()->SetLocalRotation(Quaternion::Euler(0, 0, 180));
    Draw();
    // Half a turn swaps both directions, so the sprite's top left cell appears at the lower right
    // of the screen.
    EXPECT_TRUE(NearColor(At(521, 738), kCells[0][0], 0.1f));
    EXPECT_TRUE(NearColor(At(229, 596), kCells[2][2], 0.1f));
    EXPECT_TRUE(NearColor(At(229, 607), kCells[2][2], 0.1f));  // the bottom row is 20 high
    EXPECT_TRUE(NearColor(At(490, 738), kCells[0][1], 0.1f));
    // This is 37 px above the lower edge, past the 10-high top border that now lies there, so the
    // middle row shows.
    EXPECT_TRUE(NearColor(At(521, 705), kCells[1][0], 0.1f));
    EXPECT_TRUE(NearColor(At(375, 667), kCells[1][1], 0.1f));
    // Mirrored left to right, it is drawn mirrored.
    image->node()->SetLocalRotation(Quaternion::identity());
    // The negative scale swaps left and right but keeps top and bottom, so the upper left shows
    // the top right cell.
    image->node()->SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_TRUE(NearColor(At(229, 596), kCells[0][2], 0.1f));
    EXPECT_TRUE(NearColor(At(521, 738), kCells[2][0], 0.1f));
}

TEST_F(SpriteDrawTest, ABadBorderIsReportedAndItsSpriteDrawnWhole) {
    image->SetSprite("Sprites/Flag.png");
    image->type = Image::Type::Sliced;
    Draw();
    // The message names both the slice table and the faulty entry. The sprite is then stretched
    // whole, as the two halves show.
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Sprites/Slices.json: Sprites/Flag.png"));
    EXPECT_TRUE(NearColor(At(300, 667), {1, 0, 0, 1}));
    EXPECT_TRUE(NearColor(At(450, 667), {0, 0, 1, 1}));
}

TEST_F(SpriteDrawTest, TheRendererListsTheSpritesItCouldNotDraw) {
    image->SetSprite("Sprites/Flag.png");
    Draw();
    EXPECT_TRUE(renderer.missingSprites().empty());
    image->SetSprite("Sprites/Missing.png");
    Draw();
    image->SetSprite("Sprites/Broken.png");
    Draw();
    // The list gathers names over several draws, even after the image has moved on to another
    // sprite. Broken.png comes first although it was drawn last, so the order is not that of
    // drawing.
    EXPECT_EQ(renderer.missingSprites(), (std::vector<std::string>{"Sprites/Broken.png", "Sprites/Missing.png"}));
}

}  // namespace
