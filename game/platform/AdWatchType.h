/*
 * Gives every purpose of a rewarded ad a fixed number and pairs it with the same word as text. The
 * enum carries the value through the code, while the EnumNames specialization lists value and name
 * side by side for generic code keyed by the enum type. Nothing here runs; both parts are
 * compile-time data and must be changed together.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "game/core/EnumNames.h"

namespace game {

/// What a rewarded ad is watched for. The ad facade never looks at it: it hands it
/// back to the caller's reward action, so callers can share one handler.
enum class AdWatchType : std::int32_t {
    NoReward = 0,
    Offline = 1,
    TurnTable = 2,
    UpStage = 3,
    UpGrade = 4,
    Gift = 5,
    GoldProduct = 6,
    FlyCoin = 7,
    FlyBoost = 8,
    FlyAutoCollect = 9,
    FlySpeed = 10,
    AddItem = 11,
    UnLockWorkShop = 12,
    UnLockFactoryShop = 13,
    LevelFactory = 14,
    AddBattery = 15,
    AddPrizeRatio = 16,
    AddTurn = 17,
    ComplexBattery = 18,
    AddSpeedBuff = 19,
    AddRunner = 20,
    AddDoubleMoney = 21,
    AddLevelStep = 22,
    AddCapacity = 23,
    ItemBuff = 24,
    LevelUpTrash = 25,
};

// An explicit specialization has to be declared before the first use that would instantiate
// EnumNames for this type, so it sits right beside the enum.
template <>
struct EnumNames<AdWatchType> {
    // One row per enumerator, in the order of the numbers, so row 5 is Gift with value 5. A new
    // enumerator needs its own row, as the compiler does not notice one left out.
    static constexpr std::pair<AdWatchType, std::string_view> entries[] = {
        {AdWatchType::NoReward, "NoReward"},
        {AdWatchType::Offline, "Offline"},
        {AdWatchType::TurnTable, "TurnTable"},
        {AdWatchType::UpStage, "UpStage"},
        {AdWatchType::UpGrade, "UpGrade"},
        {AdWatchType::Gift, "Gift"},
        {AdWatchType::GoldProduct, "GoldProduct"},
        {AdWatchType::FlyCoin, "FlyCoin"},
        {AdWatchType::FlyBoost, "FlyBoost"},
        {AdWatchType::FlyAutoCollect, "FlyAutoCollect"},
        {AdWatchType::FlySpeed, "FlySpeed"},
        {AdWatchType::AddItem, "AddItem"},
        {AdWatchType::UnLockWorkShop, "UnLockWorkShop"},
        {AdWatchType::UnLockFactoryShop, "UnLockFactoryShop"},
        {AdWatchType::LevelFactory, "LevelFactory"},
        {AdWatchType::AddBattery, "AddBattery"},
        {AdWatchType::AddPrizeRatio, "AddPrizeRatio"},
        {AdWatchType::AddTurn, "AddTurn"},
        {AdWatchType::ComplexBattery, "ComplexBattery"},
        {AdWatchType::AddSpeedBuff, "AddSpeedBuff"},
        {AdWatchType::AddRunner, "AddRunner"},
        {AdWatchType::AddDoubleMoney, "AddDoubleMoney"},
        {AdWatchType::AddLevelStep, "AddLevelStep"},
        {AdWatchType::AddCapacity, "AddCapacity"},
        {AdWatchType::ItemBuff, "ItemBuff"},
        {AdWatchType::LevelUpTrash, "LevelUpTrash"},
    };
};

}  // namespace game
