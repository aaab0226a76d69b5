/*
 * Tells the engine's component registry about the platform behaviours, pairing each type and its
 * fields with a text name. It is one function that makes the registrations and keeps no state of
 * its own.
 */
#include "publisher/platform/PlatformComponents.h"

#include "engine/animation/Animator.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "publisher/platform/PrivacyPolicy.h"
#include "publisher/platform/VideoBox.h"

namespace publisher {

void RegisterPlatformComponents(engine::ComponentRegistry& registry) {
    // The strings are separate from the C++ identifiers: renaming a member leaves the registered
    // name as it was, while editing a string changes the name under which the registry knows the
    // field. Keep the two in step on purpose.
    registry.Register<PrivacyPolicy>("PrivacyPolicy")
        .Field("btnUserAgreement", &PrivacyPolicy::btnUserAgreement)
        .Field("btnPrivacyPolicy", &PrivacyPolicy::btnPrivacyPolicy)
        .Field("btnAgree", &PrivacyPolicy::btnAgree)
        .Field("btnDisagree", &PrivacyPolicy::btnDisagree)
        .Field("btnClose", &PrivacyPolicy::btnClose);
    registry.Register<Version>("Version").Field("label", &Version::label).Field("button", &Version::button);
    registry.Register<Auther>("Auther").Field("auther", &Auther::auther).Field("auther_number", &Auther::auther_number);
    registry.Register<SetLogText>("SetLogText")
        .Field("targetText", &SetLogText::targetText)
        .Field("button", &SetLogText::button);
    registry.Register<VideoBox>("VideoBox")
        .Field("modelList", &VideoBox::modelList)
        .Field("scrollbar", &VideoBox::scrollbar)
        .Field("click", &VideoBox::click)
        .Field("animChicken", &VideoBox::animChicken)
        .Field("videoTimes", &VideoBox::videoTimes)
        .Field("autoReduceTime", &VideoBox::autoReduceTime);
}

}  // namespace publisher
