#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "publisher/simulated/AdPresenter.h"

namespace engine {
class Engine;
class Node;
class Text;
}  // namespace engine

namespace app {

/// The countdown of a full-screen placeholder ad: its close control pays only once
/// the countdown has run out (a rewarded video), closing early pays nothing.
class AdPlaceholderView : public engine::Behaviour {
public:
    void Begin(publisher::simulated::AdKind kind, double seconds, std::function<void(bool watchedToEnd)> closed);
    /// The close control: ends the ad, watched to the end or not.
    void Close();
    double remaining() const { return remaining_; }
    void Update() override;

private:
    void Refresh();

    publisher::simulated::AdKind kind_ = publisher::simulated::AdKind::Rewarded;
    double remaining_ = 0;
    std::function<void(bool)> closed_;
    engine::Weak<engine::Text> countdown_;
    engine::Weak<engine::Text> closeLabel_;
};

/// Shows the simulated ad network's ads over the game as plain placeholders: a
/// full-screen panel with a countdown and a close control for rewarded videos and
/// interstitials, a strip at the bottom for banners and a centred box with a close
/// control for native ads. The network calls it from its threads; the drawing is done
/// on the engine's main thread.
class AdPlaceholder final : public publisher::simulated::AdPresenter,
                            public std::enable_shared_from_this<AdPlaceholder> {
public:
    static constexpr const char* kNodeName = "AdPlaceholder";
    static constexpr int kSortingOrder = 32000;  // over the game's windows

    explicit AdPlaceholder(engine::Engine& engine) : engine_(engine) {}

    void ShowFullScreen(publisher::simulated::AdKind kind, double seconds,
                        std::function<void(bool watchedToEnd)> closed) override;
    void ShowView(publisher::simulated::AdKind kind, int viewId, std::function<void()> closed) override;
    void RemoveView(int viewId) override;
    void ShowExitDialog(std::function<void(bool confirmed)> answered) override;

private:
    engine::Node* MakeCanvas(const std::string& name) const;

    engine::Engine& engine_;
    std::map<int, engine::Weak<engine::Node>> views_;  // main thread only
};

}  // namespace app
