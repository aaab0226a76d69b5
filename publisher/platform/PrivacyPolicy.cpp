/*
 * Connects the consent pop-up's buttons and a few small labels to their actions. Awake adds the
 * listeners, and the click handlers hand the player's choice to PlatformManager. The version and
 * credit labels take their text from PlatformConfig once, in Awake, so a later change of the
 * settings does not show on them.
 */
#include "publisher/platform/PrivacyPolicy.h"

#include "engine/log/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/platform/PlatformConfig.h"
#include "publisher/platform/PlatformManager.h"

namespace publisher {

namespace {

// A button left null is skipped, so a pop-up without, say, a close button still works.
template <class F>
void Bind(engine::Button* button, F action) {
    if (button) button->onClick.AddListener(action);
}

}  // namespace

void PrivacyPolicy::Awake() {
    Bind(btnUserAgreement, [this] { OnClickUserAgreement(); });
    Bind(btnPrivacyPolicy, [this] { OnClickPrivacyPolicy(); });
    Bind(btnAgree, [this] { OnClickAgree(); });
    Bind(btnDisagree, [this] { OnClickDisagree(); });
    Bind(btnClose, [this] { OnClickClose(); });
}

void PrivacyPolicy::OnClickUserAgreement() { PlatformManager::Instance()->ShowUserAgreement(); }

void PrivacyPolicy::OnClickPrivacyPolicy() { PlatformManager::Instance()->ShowPrivacyPolicy(); }

void PrivacyPolicy::OnClickAgree() {
    // The choice is passed on before the pop-up's node is destroyed; declining keeps the same
    // order.
    PlatformManager::Instance()->agreeAgreement();
    engine::Node::Destroy(node());
}

void PrivacyPolicy::OnClickDisagree() {
    PlatformManager::Instance()->declineAgreement();
    engine::Node::Destroy(node());
}

void PrivacyPolicy::OnClickClose() { engine::Node::Destroy(node()); }

void Version::Awake() {
    if (!label) label = GetComponent<engine::Text>();
    if (!button) button = GetComponent<engine::Button>();
    const PlatformConfig& settings = PlatformConfig::Instance();
    if (label) label->SetText("版本号:" + std::to_string(settings.VersionCode) + ",版本名称:" + settings.VersionName);
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void Version::OnClick() {
    ++clickTimes;
    if (clickTimes > 6) PlatformManager::Instance()->openLogView();
}

void Auther::Awake() {
    const PlatformConfig& settings = PlatformConfig::Instance();
    if (auther) auther->SetText(settings.Author);
    if (auther_number) auther_number->SetText(settings.AuthorNumber);
}

void SetLogText::Awake() {
    if (button) button->onClick.AddListener([this] { SetTargetText(); });
}

void SetLogText::SetTargetText() {
    // Read at each press and not in Awake, so the copy holds what the label shows at that moment.
    auto* own = GetComponent<engine::Text>();
    if (own && targetText) targetText->SetText(own->text());
}

}  // namespace publisher
