#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace publisher {

/// The buttons of the consent pop-up "FirstStartTip". Until the player agrees, the
/// start-up keeps waiting on the loading screen; declining ends the program.
class PrivacyPolicy : public engine::Behaviour {
public:
    engine::Button* btnUserAgreement = nullptr;
    engine::Button* btnPrivacyPolicy = nullptr;
    engine::Button* btnAgree = nullptr;
    engine::Button* btnDisagree = nullptr;
    engine::Button* btnClose = nullptr;

    void Awake() override;

    void OnClickUserAgreement();
    void OnClickPrivacyPolicy();
    void OnClickAgree();
    void OnClickDisagree();
    void OnClickClose();
};

/// The version label: "版本号:{VersionCode},版本名称:{VersionName}"; every press of
/// its button after the sixth opens the platform's log view.
class Version : public engine::Behaviour {
public:
    /// The label; the text on this node when unset.
    engine::Text* label = nullptr;
    /// The button counted; the button on this node when unset.
    engine::Button* button = nullptr;
    int clickTimes = 0;

    void Awake() override;
    void OnClick();
};

/// Credit labels: the holder's name and the registration number of the platform settings.
class Auther : public engine::Behaviour {
public:
    engine::Text* auther = nullptr;
    engine::Text* auther_number = nullptr;

    void Awake() override;
};

/// Copies the text of its own label into `targetText` when its button is pressed.
class SetLogText : public engine::Behaviour {
public:
    engine::Text* targetText = nullptr;
    engine::Button* button = nullptr;

    void Awake() override;
    void SetTargetText();
};

}  // namespace publisher
