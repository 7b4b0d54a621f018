/*
 * Keeps the short lines shown on certain occasions and draws one at random. Each group is an array
 * of its own length; messageListArray gathers them as spans, indexed by FlavourGroup.
 * messageTextProc picks from the group's span, takes the text in the state's language and leaves
 * it in the state.
 */
#include "game/data/tables/flavour.h"

#include "game/data/random.h"
#include "game/data/state.h"

namespace tessaloom::game {

namespace {

constexpr Localized victoryLines[] = {
    {"꿈이면 깨지 말기를...", "If the broken end of a zizod...", "夢であれば、割れ末期を..."},
    {"꿈은 계속된다~", "The zizod continues ~", "夢は続く〜"},
    {"새로운 경험을 해볼까...", "Shall we do with a new experience...", "新しい経験を見ようか..."},
    {"현실에서의 스트레스 날려버려~", "Blew off my stress in the real world~", "現実でのストレス吹き飛ばし〜"},
};

constexpr Localized defeatLines[] = {
    {"제발 꿈이기를...", "Please keep your zizod…", "ご夢であることを..."},
    {"잠에서 깨야하는데...", "Woke up …", "眠りから破らなければする..."},
    {"아.. 내일 일요일인가?", "Oh ... Is tomorrow Sunday?", "あ、明日の日曜日か？"},
    {"현실에서 너무 힘들다...", "In reality, too hard ...", "現実にはとても大変だ..."},
    {"상성에 맞게 공격을하면 공격력 2배!", "When the attack to match the resistance ATK twice!",
     "相性に合わせて攻撃をすると、攻撃力2倍！"},
    {"스킬수련으로 공격력 강화!", "Damage to strengthen skills training!", "スキル修練に攻撃力を強化！"},
    {"아이템을 활용해 보자!", "Let's take advantage of the item!", "アイテムを活用してみよう！"},
};

constexpr Localized dailyBonusLines[] = {
    {"내일은 어떤 보상일까...", "Tomorrow Is any compensation...", "明日はどんな補償なのか..."},
    {"짜~잔!", "Wow~!", "びっくり！"},
};

constexpr Localized levelUpLines[] = {
    {"불끈불끈", "Flare up", "ムラムラ"},
    {"꿈이 아닐거야~", "It's not a zizod ~", "夢ではないだろう〜"},
};

constexpr Localized drawingLines[] = {
    {"스페셜스킬 뽑을수 있을까...", "Special skill, can I pick …", "スペシャルスキルポプウルスだろうか..."},
    {"두근두근", "Pit-a-pat", "ドキドキ"},
};

constexpr Localized skillLearnedLines[] = {
    {"새로운 힘이 생기는군!", "The new military force produced!", "新しい力が生じるくん！"},
    {"아자~ 다 덤벼!", "Come on!", "アザ〜す襲い掛かる！"},
    {"좋았어!", "Great!", "良かった！"},
};

constexpr Localized skillTrainedLines[] = {
    {"강력해지고 있어!", "It's getting stronger!", "強力になっている！"},
    {"허이짜~", "Hurray~", "キャア！"},
};

// The order must follow FlavourGroup, whose Victory is 1 and SkillTrained 7; swapping two entries
// would show one occasion's lines on another. The spans only refer to the arrays above, which last
// for the whole run.
constexpr Numbered<std::span<const Localized>, 7> messageListArray{
    victoryLines, defeatLines, dailyBonusLines, levelUpLines, drawingLines, skillLearnedLines, skillTrainedLines};

} // namespace

std::span<const Localized> messageList(FlavourGroup group)
{
    return messageListArray[group];
}

// The result refers to sMessageText itself, so the next draw changes what an earlier caller still
// holds by reference.
const std::string& messageTextProc(GameState& state, Random& random, FlavourGroup group)
{
    return state.sMessageText = random.pick(messageList(group))[state.language()];
}

} // namespace tessaloom::game
