/*
 * Supplies the display name of a skill in Korean, English and Japanese. The names stand in one
 * flat table with no key beside them: a skill finds its entry purely by its ordinal(), so the
 * table has to list elements, kinds and numbers in the same order as allSkills(). Nothing here
 * compares a name with its skill, which means a misplaced row shows up only as a wrong name on
 * screen.
 */
#include "game/data/skill.h"

namespace tessaloom::game {

namespace {

// The row's position is the skill's ordinal, counted from 1: row 8 is fire's first special skill,
// "Burning Axe", row 13 is water's first normal one, "Ice cubes", and row 96 is poison's fifth
// special one, "Poison Sword". Each element takes twelve rows, seven normal and then five special.
// Adding or removing a row in the middle shifts every name after it, so a change to the skill
// counts needs a matching change in every element's block.
constexpr Numbered<Localized, skillCount> skillNameArray{{{
    // fire, normal
    {"불화살", "Fire Archers", "火矢"},
    {"화이어볼", "Fire Ball", "ファイアボール"},
    {"화이어볼트", "Fire Bolt", "ファイアボルト"},
    {"화이어월", "Fire Wall ", "ファイア壁"},
    {"화염", "Flame", "炎"},
    {"화이어샤워", "Fire Shower", "ファイアシャワー"},
    {"불바다", "Sea of fire", "火の海"},
    // fire, special
    {"불타는도끼", "Burning Axe", "燃える斧"},
    {"불타는분노", "Burning anger", "燃える怒り"},
    {"마그마", "Magma", "マグマ"},
    {"볼케이노", "Volcano", "ボルケーノ"},
    {"메테오", "Meteorites", "メテオ"},
    // water, normal
    {"얼음조각", "Ice cubes", "氷の彫刻"},
    {"워터볼", "Water Ball", "ウォトボル"},
    {"워터볼트", "Water Bolt", "ウォーターボルト"},
    {"워터월", "Water Wall", "ウォーター壁"},
    {"물보라", "Spray", "水しぶき"},
    {"아쿠아붐", "Aqua Boom", "アクアブーム"},
    {"몰아치는파도", "Driven waves hitting", "押し寄せる波"},
    // water, special
    {"아이스화살", "Ice Arrow", "アイス矢"},
    {"워터차지", "Water charge", "ウォーター占め"},
    {"워터슬래쉬", "Water Slash", "ウォータースラッシュ"},
    {"워터가스트", "Spindrift", "ウォーターガスト"},
    {"쓰나미", "Tsunami", "津波"},
    // tree, normal
    {"우드어택", "Wood Attack", "ウッドアタック"},
    {"우드볼", "Wood Ball", "ウッドボール"},
    {"우드볼트", "Wood Bolt", "ウッドボルト"},
    {"우드월", "Wood Wall", "ウッド壁"},
    {"롤링우드", "Rolling Wood", "ローリングウッド"},
    {"정령의온기", "The warmth of the spirit", "精霊のぬくもり"},
    {"비밀의숲", "Secrets of the Forest", "秘密の森"},
    // tree, special
    {"낙엽의속삭임", "Whisper of the leaves", "落葉のささやき"},
    {" 돌격", "Charge", "突撃"},
    {"포효", "Roar", "咆哮"},
    {"타버린나무", "Burned trees", "焼けてしまった木"},
    {"크레셔", "Crescent Yorkshire", "クレシャー"},
    // wind, normal
    {"윈드어택", "Wind Attack", "ウィンドアタック"},
    {"윈드볼", "Ball Wind", "ウィンドボール"},
    {"윈드볼트", "Wind Bolt", "ウィンドボルト"},
    {"윈드월", "Wind Wall", "ウィンド壁"},
    {"몰아치는바람", "The wind that swept", "吹きつける風"},
    {"회오리 ", "Tornado", "竜巻"},
    {"태풍", "Typhoon", "台風"},
    // wind, special
    {"아이스윈드", "Ice windsurfing", "アイスウィンド"},
    {"윈드블레이드", "Wind Blade", "ウィンドブレード"},
    {"윈드소드", "Wind Sword", "ウィンドソード"},
    {"윈드스톰", "Wind Storm", "ウィンドストーム"},
    {"전설의검", "The Legend of Sword", "伝説の剣"},
    // earth, normal
    {"어스어택", "Earth Attack", "アースアタック"},
    {"어스볼", "Earth Ball", "アースボール"},
    {"어스볼트", "Earth Volt", "アースボルト"},
    {"어스월", "Earth Wall", "アース壁"},
    {"대지의숨결", "Breath of Earth", "大地の息吹"},
    {"갈라지는대지", "Land pronged", "又大地"},
    {"폭발하는대지", "Exploding Earth", "爆発する大地"},
    // earth, special
    {"어스블로우", "Earth blow", "アースブロー"},
    {"어스화이어", "Earth Fire", "アースファイア"},
    {"대지의문양", "Glyph of Earth", "大地の模様"},
    {"어스붐", "Earth Boom", "アースブーム"},
    {"퀘이크", "Quake", "クエイク"},
    // dark, normal
    {"다크어택", "Dark Attack", "ダークアタック"},
    {"다크볼", "Dark Ball", "ダークボール"},
    {"다크볼트", "Dark Bolt", "ダークボルト"},
    {"다크월", "Dark Wall", "ダーク壁"},
    {"어둠의기운", "Aura of Darkness", "闇のオーラ"},
    {"암흑", "Dark", "暗黒"},
    {"블랙홀", "Black Hole", "ブラックホール"},
    // dark, special
    {"검은손", "Black Hand", "黒い手"},
    {"습격", "Attack", "襲撃"},
    {"트리플어택", "Triple Attack", "トリプルアタック"},
    {"두개의검", "Two of Swords", "二つの剣"},
    {"다크엑스", "Dark X", "黒い斧"},
    // blessing, normal
    {"축복의화염", "Blessing of the Flame", "祝福の炎"},
    {"한줄기빛", "Ray of light", "一筋の光"},
    {"온화한미소", "Gentle smile", "穏やかな笑顔"},
    {"홀리볼트", "Holy Bolt", "ホーリーボルト"},
    {"여신의손길", "Hand of the Goddess", "女神の手"},
    {"빛나는일격", "Shining Strike", "輝く一撃"},
    {"홀리웨이브", "Holly Wave", "ホーリーウェーブ"},
    // blessing, special
    {"불사조", "Phoenix", "フェニックス"},
    {"방패어택", "Shield Attack", "シールドアタック"},
    {"홀리라이트", "Holy Light", "ホーリーライト"},
    {"영혼의빛", "The light of the soul", "魂の光"},
    {"홀리워터", "Holy Water", "ホーリーウォーター"},
    // poison, normal
    {"포이즌어택", "Poison Attack", "ポイズンアタック"},
    {"포이즌볼", "Poison Ball", "ポイズンボール"},
    {"포이즌볼트", "Poison Bolt", "ポイズンボルト"},
    {"포이즌월", "Poison Wall", "ポイズン壁"},
    {"포이즌샤워", "Poison Shower", "ポイズンシャワー"},
    {"포이즌스톰", "Poison Storm", "ポイズンストーム"},
    {"일루전", "Illusion", "イリュージョン"},
    // poison, special
    {"독침", "Poisoned Needle", "毒針"},
    {"포이즌그래피티", "Poison Graffiti", "ポイズングラフィティ"},
    {"치명적인독", "Deadly poison", "致命的な毒"},
    {"포이즌스모그", "Poison Smog", "ポイズンスモッグ"},
    {"포이즌스워드", "Poison Sword", "ポイズンソード"},
}}};

} // namespace

// The reference points into a table that lives as long as the program, so callers may keep it.
// Choosing the language is left to them, as all three texts come back together.
const Localized& Skill::name() const
{
    // Relies on number being within the range of its kind. A fire normal skill numbered 8 would
    // have ordinal 8 and quietly get the name of the first special skill.
    return skillNameArray[ordinal()];
}

} // namespace tessaloom::game
