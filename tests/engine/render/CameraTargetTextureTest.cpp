/*
 * Checks what a camera keeps when it is given a texture to draw into or a replacement shader,
 * without drawing anything. A valid texture sets the camera's pixel size, and a refused one leaves
 * the earlier target and size as they were and logs an error. The fixture therefore sends the log
 * to memory, where the tests can read it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

class CameraTargetTextureTest : public ::testing::Test {
protected:
    // The sinks belong to the log as a whole and not to this fixture, so earlier ones are removed
    // before the test's own is added.
    CameraTargetTextureTest() {
        Log::ClearSinks();
        Log::AddSink(log);
    }
    ~CameraTargetTextureTest() override {
        // The nodes go first, so that messages from their removal still reach the memory sink.
        engine.DestroyAll();
        Log::ClearSinks();
    }

    static std::shared_ptr<RenderTexture> Texture(int width, int height) {
        auto texture = std::make_shared<RenderTexture>();
        texture->width = width;
        texture->height = height;
        // The refusal message quotes this name, and the test below looks for it.
        texture->name = "RT";
        return texture;
    }

    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
    // Has to be declared before the camera, whose node is created in it.
    Engine engine;
    Camera* camera = Node::Create(engine, "Cam")->AddComponent<Camera>();
};

TEST_F(CameraTargetTextureTest, ACameraDrawsIntoItsTargetAtTheTexturesSize) {
    EXPECT_EQ(camera->targetTexture(), nullptr);
    const auto texture = Texture(512, 256);
    ASSERT_TRUE(camera->SetTargetTexture(texture));
    EXPECT_EQ(camera->targetTexture(), texture);
    EXPECT_EQ(camera->pixelWidth(), 512);
    EXPECT_EQ(camera->pixelHeight(), 256);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);

    // Back to the screen: the size stays until the screen sets it.
    ASSERT_TRUE(camera->SetTargetTexture(nullptr));
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_EQ(camera->pixelWidth(), 512);
    EXPECT_FALSE(log->Contains(LogLevel::Error, ""));
}

TEST_F(CameraTargetTextureTest, ATextureWithoutPixelsIsRefusedAndTheOldTargetKept) {
    const auto good = Texture(64, 64);
    ASSERT_TRUE(camera->SetTargetTexture(good));
    struct Case {
        int width, height;
    };
    // In each case at least one side is below 1, and one good side does not make up for it.
    for (const Case& c : {Case{0, 64}, Case{64, 0}, Case{-5, 10}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Without this, the message from the previous case would satisfy the check for this one.
        log->Clear();
        EXPECT_FALSE(camera->SetTargetTexture(Texture(c.width, c.height)));
        EXPECT_EQ(camera->targetTexture(), good);
        EXPECT_EQ(camera->pixelWidth(), 64);
        EXPECT_TRUE(log->Contains(LogLevel::Error, "Camera target texture \"RT\" must be at least 1x1"));
    }
}

TEST_F(CameraTargetTextureTest, AReplacementShaderIsKeptWithItsTagUntilReset) {
    EXPECT_EQ(camera->replacementShader(), "");
    camera->SetReplacementShader("Shadow/Caster", "RenderType");
    EXPECT_EQ(camera->replacementShader(), "Shadow/Caster");
    EXPECT_EQ(camera->replacementTag(), "RenderType");
    // One call drops both the shader and its tag, so neither is left behind for a later
    // replacement.
    camera->ResetReplacementShader();
    EXPECT_EQ(camera->replacementShader(), "");
    EXPECT_EQ(camera->replacementTag(), "");
}

}  // namespace
