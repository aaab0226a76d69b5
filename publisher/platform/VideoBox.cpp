/*
 * Runs a tapping game that ends in an ad request. BeginBox resets the fill and stores the
 * callback, OnClick raises the fill and asks for the ad at the threshold, and Update drains the
 * fill and eases the bar towards it. Either ad callback leads to Finish, which hides the node and
 * runs the stored callback.
 */
#include "publisher/platform/VideoBox.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "publisher/platform/PlatformManager.h"

namespace publisher {

void VideoBox::Awake() {
    if (click) clickListener_ = click->onClick.AddListener([this] { OnClick(); });
}

void VideoBox::OnDestroy() {
    if (click && clickListener_) click->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
}

void VideoBox::BeginBox(int index, std::function<void()> doneCallback) {
    node()->SetActive(true);
    for (std::size_t i = 0; i < modelList.size(); ++i)
        if (modelList[i]) modelList[i]->SetActive(static_cast<int>(i) == index);
    videoTimes = static_cast<float>(node()->engine().random().Range(5, 8));
    time = 0;
    value = 0;
    if (scrollbar) scrollbar->SetValue(0);
    cb_ = std::move(doneCallback);
}

void VideoBox::OnClick() {
    time = 0;
    // Without draining, taps give 0.8, 1.6, 2.4, 3.2, then 3.7, 4.2, 4.7, 5.2, so a threshold of 5
    // is met on the eighth.
    value += value < 3 ? 0.8f : 0.5f;
    if (animChicken) animChicken->SetTrigger("Birth");
    if (value >= videoTimes) {
        // The box may be destroyed before the ad answers; the weak reference then gives null.
        engine::Weak<VideoBox> self(this);
        auto hide = [self] {
            if (VideoBox* box = self.Get()) box->Finish();
        };
        PlatformManager::Instance()->showAd("hideBox", std::vector<std::string>{"rewardedAd"}, hide,
                                            [hide](const std::string&) { hide(); });
    }
}

void VideoBox::Finish() {
    node()->SetActive(false);
    // The strategy waiting for this box hears the end once, however many taps asked.
    if (std::function<void()> done = std::move(cb_)) {
        // Cleared before the call, so a callback that begins the box again keeps its new one.
        cb_ = nullptr;
        done();
    }
}

void VideoBox::Update() {
    const float dt = node()->engine().time().deltaTime;
    time += dt;
    const float low = scrollbar ? scrollbar->minValue() : 0.0f;
    const float high = scrollbar ? scrollbar->maxValue() : 10.0f;
    if (time >= autoReduceTime) {
        time = 0;
        value = std::clamp(value - 1, low, high);
    }
    if (scrollbar) {
        const float current = scrollbar->value();
        // Closes a share of the gap each frame: 20 percent at 0.1 s, all of it from 0.5 s on.
        scrollbar->SetValue(current + (value - current) * std::clamp(2 * dt, 0.0f, 1.0f));
    }
}

}  // namespace publisher
