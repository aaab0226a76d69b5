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
    EXPECT_TRUE(NearColor(At(375, 580), {0, 0, 0, 1}));
    EXPECT_TRUE(NearColor(At(375, 755), {0, 0, 0, 1}));
}

TEST_F(SpriteDrawTest, AMissingOrDamagedSpriteIsDrawnAsItsColour) {
    image->color = {0, 1, 0, 1};
    for (const char* name : {"Sprites/Missing.png", "Sprites/Broken.png", "../outside.png"}) {
        image->SetSprite(name);
        Draw();
        EXPECT_TRUE(NearColor(At(300, 667), {0, 1, 0, 1})) << name;
        EXPECT_TRUE(NearColor(At(450, 667), {0, 1, 0, 1})) << name;
    }
    EXPECT_TRUE(log->Contains(LogLevel::Error, "sprite \"Sprites/Broken.png\""));
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Sprites/Missing.png"));
    // A damaged file is reported once, not every frame.
    log->Clear();
    Draw();
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Broken.png"));
}

}  // namespace
