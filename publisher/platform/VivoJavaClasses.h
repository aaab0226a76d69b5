/*
 * Names Java classes once, as text constants for use with the bridge. The callback and listener
 * names are the interfaces that the receivers' Make methods ask the bridge to implement by proxy.
 * To the compiler they are plain text, so a misspelt name is not noticed before run time.
 */
#pragma once

namespace publisher::vivo {

// The Java classes of the vivo union and ad SDKs and of Android that the vivo adapter
// reaches through the bridge (and that a simulated network answers on a desktop).
inline constexpr const char* kUnionSdk = "com.vivo.unionsdk.open.VivoUnionSDK";
inline constexpr const char* kExitCallback = "com.vivo.unionsdk.open.VivoExitCallback";
inline constexpr const char* kAdManager = "com.vivo.mobilead.manager.VivoAdManager";
// The dollar sign is how Java's binary names join a nested class to its outer one, here Builder
// inside VAdConfig; a dot in its place would name a different class.
inline constexpr const char* kAdConfigBuilder = "com.vivo.mobilead.model.VAdConfig$Builder";
inline constexpr const char* kInitCallback = "com.vivo.mobilead.manager.VInitCallback";
inline constexpr const char* kAdParamsBuilder = "com.vivo.mobilead.unified.base.AdParams$Builder";
inline constexpr const char* kRewardVideoAd = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAd";
inline constexpr const char* kRewardVideoListener = "com.vivo.mobilead.unified.reward.UnifiedVivoRewardVideoAdListener";
inline constexpr const char* kInterstitialAd = "com.vivo.mobilead.unified.interstitial.UnifiedVivoInterstitialAd";
inline constexpr const char* kInterstitialListener =
    "com.vivo.mobilead.unified.interstitial.UnifiedVivoInterstitialAdListener";
inline constexpr const char* kBannerAd = "com.vivo.mobilead.unified.banner.UnifiedVivoBannerAd";
inline constexpr const char* kBannerListener = "com.vivo.mobilead.unified.banner.UnifiedVivoBannerAdListener";
inline constexpr const char* kNativeAd = "com.vivo.mobilead.unified.nativead.UnifiedVivoNativeExpressAd";
inline constexpr const char* kNativeListener = "com.vivo.mobilead.unified.nativead.UnifiedVivoNativeExpressAdListener";
inline constexpr const char* kLayoutParams = "android.widget.RelativeLayout$LayoutParams";
inline constexpr const char* kRelativeLayout = "android.widget.RelativeLayout";

}  // namespace publisher::vivo
