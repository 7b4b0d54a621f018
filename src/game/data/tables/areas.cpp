/*
 * Holds the names of the map's areas and the dungeon's floors in Korean, English and Japanese, and
 * looks one up by map and number. Both tables count from 1, so a row's position is its area or
 * floor number.
 */
#include "game/data/tables/areas.h"

namespace tessaloom::game {

namespace {

constexpr Numbered<Localized, areaMap.areas> areaNameArray{{{
    {"여정의시작", "The start of the journey", "旅の開始"},
    {"푸르른들판", "Lush fields", "緑の野原"},
    {"향긋한초원", "Fragrant meadow", "香ばしい草原"},
    {"음산한숲", "Dreary forest", "残る森"},
    {"석양의도시", "City of Sunset", "夕日の都市"},
    {"암흑의숲", "Forest of Darkness", "暗黒の森"},
    {"적막한도시", "Desolate city", "寂しい都市"},
    {"뜨거운벌판", "Hot fields", "ホット原野"},
    {"신기루", "Mirage", "蜃気楼"},
    {"드넓은사막", "The vast desert", "広い砂漠"},
    {"의문의지하실", "Basement question", "疑問の地下室"},
    {"하얀벌판", "White plains", "白い原野"},
    {"사쿠라들판", "Sakura field", "サクラ野原"},
    {"고요한설원", "Serene snow", "静かな雪原"},
    {"눈내리는마을", "Falling snow village", "雪の降る町"},
}}};

constexpr Numbered<Localized, dungeonMap.areas> dragonAreaNameArray{{{
    {"드래곤던전B1", "Dungeon Dragon B1", "ドラゴンダンジョンB1"},
    {"드래곤던전B2", "Dungeon Dragon B2", "ドラゴンダンジョンB2"},
    {"드래곤던전B3", "Dragon Dungeon B3", "ドラゴンダンジョンB3"},
    {"드래곤던전B4", "Dungeon Dragon B4", "ドラゴンダンジョンB4"},
    {"드래곤던전B5", "Dungeon Dragon B5", "ドラゴンダンジョンB5"},
}}};

} // namespace

// The reference points into a constant table and stays valid for the whole run. Every map but the
// dungeon reads the area names, so the number must suit the map.
const Localized& areaName(GameType map, int area)
{
    return map == GameType::Dungeon ? dragonAreaNameArray[area] : areaNameArray[area];
}

} // namespace tessaloom::game
