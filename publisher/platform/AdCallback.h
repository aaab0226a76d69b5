#pragma once

#include <functional>
#include <string>

namespace publisher {

/// The answer of every ad operation: a code and a text. 0 done (a rewarded video
/// watched to the end, an interstitial or native ad closed), 1 a rewarded video
/// closed before the end, 2 loading failed or was given up.
using AdCallback = std::function<void(int code, const std::string& message)>;

inline constexpr int kAdDone = 0;
inline constexpr int kAdClosedEarly = 1;
inline constexpr int kAdLoadFailed = 2;

}  // namespace publisher
