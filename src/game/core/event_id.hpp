/*
 * Gives the events a fixed numeric identity and a matching name table. The enum supplies the
 * values used in code, and the registration at the end pairs the same numbers with strings, which
 * is the table eventIdName searches. The two lists are written by hand side by side, so an
 * identifier has to be entered in both with the same number.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/type_info.hpp"

namespace game {

// Identifiers of the event bus. The values are part of saved data and reports: never renumber.
enum class EventID : int32_t {
    None = 0,
    OnGetDirecArrow = 1,
    OnOutCar = 2,
    OnOffArrowEvent = 3,
    OnChangeSkins = 4,
    OnCarCollisionWall = 5,
    OnPostScore = 6,
    OnGetInfoCar = 7,
    OnPlayerClickIconCar = 8,
    OnBestScore = 9,
    OnGetInfoSkin = 10,
    OnGetDameWhenPlayerCollisionWallChair = 11,
    OnBtnSelectMapInfo = 12,
    OnBtnUnlockClick = 13,
    OnChangeGold = 14,
    OnGetInfoCarforSpecialSkill = 15,
    OnPlayerClickNitroNotTank = 16,
    OnActiveEffectAchievement = 17,
    OnChangeAnimationWhenNotEnought = 18,
    OnSkipPreviewEvent = 19,
    OnOutlineSelectMap = 20,
    OnNoteMoneyWatchVideo = 21,
    OnNoteRoadMap = 22,
    OnInitial = 23,
    OnFreeTrial = 24,
};

// The identifier's name as declared; "EventID(<n>)" for a value outside the enumeration.
std::string eventIdName(EventID id);

}  // namespace game

// Stands outside namespace game and therefore spells the enum with its full name. Names must match
// the enumerators letter for letter, odd spellings included, since these strings are what
// eventIdName returns. An enumerator added above as 25 but left out here would still compile in
// use, yet eventIdName would give "EventID(25)" for it.
RAGDRIVE_ENUM(game::EventID, {{"None", 0},
                              {"OnGetDirecArrow", 1},
                              {"OnOutCar", 2},
                              {"OnOffArrowEvent", 3},
                              {"OnChangeSkins", 4},
                              {"OnCarCollisionWall", 5},
                              {"OnPostScore", 6},
                              {"OnGetInfoCar", 7},
                              {"OnPlayerClickIconCar", 8},
                              {"OnBestScore", 9},
                              {"OnGetInfoSkin", 10},
                              {"OnGetDameWhenPlayerCollisionWallChair", 11},
                              {"OnBtnSelectMapInfo", 12},
                              {"OnBtnUnlockClick", 13},
                              {"OnChangeGold", 14},
                              {"OnGetInfoCarforSpecialSkill", 15},
                              {"OnPlayerClickNitroNotTank", 16},
                              {"OnActiveEffectAchievement", 17},
                              {"OnChangeAnimationWhenNotEnought", 18},
                              {"OnSkipPreviewEvent", 19},
                              {"OnOutlineSelectMap", 20},
                              {"OnNoteMoneyWatchVideo", 21},
                              {"OnNoteRoadMap", 22},
                              {"OnInitial", 23},
                              {"OnFreeTrial", 24}})
