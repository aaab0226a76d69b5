#pragma once

#include <string>
#include <vector>

#include "engine/json/Problem.h"

namespace publisher {

/// The platform settings of this build: the product, its operator and its ad
/// placements. Read once, on first use, from the resource "PlatformConfig"
/// (PlatformConfig.json); a missing or bad file is logged and the built-in values
/// below stand in.
class PlatformConfig {
public:
    static constexpr const char* kResource = "PlatformConfig.json";

    /// The record of this run, read on first use.
    static const PlatformConfig& Instance();
    /// Forgets the record, so the next Instance() reads the resources again.
    static void Reset();

    /// The record in `text` (`file` names it in problems); every field not written
    /// keeps its built-in value; an unknown field or a mistyped value is a problem.
    static PlatformConfig Parse(const std::string& text, const std::string& file, std::vector<engine::Problem>& problems);

    std::string ProjectID = "P0000";
    std::string ProjectName = "Tycoon";
    std::string ProjectNameEn;
    std::string VersionName = "1.0.1";
    int VersionCode = 20261226;
    std::string OperatingCompany;
    std::string OperatingCompanyEmail;
    std::string OperatingCompanyAddr;
    std::string Author;
    std::string AuthorNumber;
    std::string PackageName = "com.example.tycoon";
    std::vector<std::string> RewardedId;
    std::vector<std::string> BannerId;
    std::vector<std::string> InterstitialId;
    std::vector<std::string> CustomId;
    std::string AppId;
    std::string AppKey;
    std::string AppSecret;
    std::string AdAppId;
};

}  // namespace publisher
