#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/WorkerComponent.h"
#include "game/startup/GameComponents.h"
#include "game/support/GameTest.h"
#include "game/util/BasePoolComponent.h"

namespace game::test {

/// Workers built in code the way the shipped template builds them (an agent and the
/// worker on the root, the animator with the shipped controller on "Body", appearance
/// models, backpack, bag hook and progress-bar point), on open ground unless a test
/// lays some, stepped at 60 frames per second. `Base` is the test's own start (a bare
/// engine or the worlds).
template <class Base>
class WorkerFixture : public Base {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WorkerFixture() {
        if (!this->engine->components().Find("WorkerComponent")) RegisterGameComponents(this->engine->components());
        std::ifstream in(std::string(TYCOON_RESOURCES_DIR) + "/Animations/Worker.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<engine::Problem> problems;
        controller = engine::AnimatorController::FromJson(text.str(), "Animations/Worker", problems);
        EXPECT_TRUE(problems.empty()) << problems.front().ToString();
    }
    ~WorkerFixture() override {
        WorkerComponent::ProgressPool.Reset();
        FactoryWorkPosComponent::WorkerPool.Reset();
    }

    /// A worker with `models` appearance models, awake; inactive afterwards when asked.
    WorkerComponent* MakeWorker(int models = 3, bool active = true, engine::Node* parent = nullptr) {
        engine::Node* root = engine::Node::Create("Worker", parent);
        root->SetActive(false);
        auto* agent = root->AddComponent<engine::NavMeshAgent>();
        agent->acceleration = 0;
        agent->stoppingDistance = 0;
        engine::Node* body = engine::Node::Create("Body", root);
        body->AddComponent<engine::Animator>()->SetController(controller);
        auto* worker = root->AddComponent<WorkerComponent>();
        for (int i = 0; i < models; ++i)
            worker->workerList.push_back(engine::Node::Create("Model_" + std::to_string(i), body));
        worker->beibao = engine::Node::Create("beibao", body);
        worker->beibao->SetActive(false);
        worker->BagParent = engine::Node::Create("BagParent", worker->beibao);
        worker->ProgressNode = engine::Node::Create("ProgressNode", root);
        worker->ProgressNode->SetLocalPosition({0, 2.4f, 0});
        root->SetActive(true);
        if (!active) root->SetActive(false);
        return worker;
    }

    /// A worker handed out by `pool`. Copies of a live worker do not copy the
    /// controller (it is no template field), so the copy gets the shipped one here.
    WorkerComponent* TakeWorker(BasePoolComponent* pool, engine::Node* parent = nullptr) {
        auto* worker = pool->GetNode<WorkerComponent>(parent);
        if (worker && worker->m_Animator && !worker->m_Animator->runtimeAnimatorController())
            worker->m_Animator->SetController(controller);
        return worker;
    }

    /// A pool of `count` copies of a worker made here, each given the shipped controller.
    BasePoolComponent* MakeWorkerPool(int count) {
        engine::Node* holder = engine::Node::Create("WorkerTemplates");
        BasePoolComponent* pool = BasePoolComponent::Init(MakeWorker(3, true, holder)->node(), nullptr, nullptr, count);
        for (const auto& resting : pool->PoolList)
            if (auto* worker = resting->template GetComponent<WorkerComponent>())
                if (worker->m_Animator) worker->m_Animator->SetController(controller);
        return pool;
    }

    /// The progress-bar pool from a live bar whose first child carries the fill image.
    BasePoolComponent* MakeProgressPool(int count = 2) {
        engine::Node* holder = engine::Node::Create("Templates");
        engine::Node* bar = engine::Node::Create("WorkerProgress", holder);
        bar->AddComponent<engine::Image>();
        engine::Node::Create("Fill", bar)->AddComponent<engine::Image>()->fillAmount = 0;
        BasePoolComponent* pool = BasePoolComponent::Init(bar, nullptr, nullptr, count);
        WorkerComponent::ProgressPool = pool;
        return pool;
    }

    /// A main camera looking down the world's z axis from behind.
    engine::Camera* MakeMainCamera() {
        engine::Node* node = engine::Node::Create("MainCamera");
        node->SetTag("MainCamera");
        node->SetPosition({0, 10, -10});
        node->SetEulerAngles({45, 0, 0});
        return node->AddComponent<engine::Camera>();
    }

    /// A square of walkable ground centred on the origin.
    engine::Node* MakeGround(float size) {
        engine::Node* ground = engine::Node::Create("Ground");
        ground->AddComponent<engine::NavMeshSurface>();
        ground->AddComponent<engine::NavMeshArea>()->size = {size, 0, size};
        return ground;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) this->engine->Step(kFrame);
    }

    std::shared_ptr<engine::AnimatorController> controller;
};

using WorkerTest = WorkerFixture<GameTest>;

}  // namespace game::test
