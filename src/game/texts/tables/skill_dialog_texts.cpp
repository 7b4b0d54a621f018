/*
 * Supplies the captions, questions and results of the dialogs for learning a skill, training one
 * and training a special skill. A key either holds its own Korean, English and Japanese text or
 * names another key whose text it shares.
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

// An alias stores just the other key's name, so 98 may stand before 103, whose text it repeats.
// Point an alias at a key with a text of its own, not at another alias.
constexpr TextEntry entries[] = {
    // Learning
    {"90", {"스킬을 배우시겠어요?", "Do you want to learn a skill?", "スキルを学びいただけますか？"}},
    {"91", {"스킬\n배우기", "Learn \na skill", "スキルを\n学ぶ"}},
    alias("92", "91"),
    {"93", {"스킬배우기 완료!", "Skill learning completed!", "スキルを学ぶ完了！"}},

    // Training
    {"94", {"스킬수련을 하시겠어요?", "Do you want to train for a skill?", "スキル修練をしますか？"}},
    {"95", {"스킬\n수련", "Train for \na skill", "スキル\n修練"}},
    alias("96", "95"),
    {"97", {"스킬수련 완료!", "Skill training completed!", "スキル修練完了！"}},
    alias("98", "103"),

    // Training a special skill
    {"99",
     {"스페셜 스킬수련을 하시겠어요?", "Do you want to train for a \nspecial skill?",
      "スペシャルスキル修練をしますか？"}},
    alias("100", "95"),
    alias("101", "95"),
    {"102", {"스페셜 스킬수련 완료!", "Special skill training completed!", "スペシャルスキル修練完了！"}},
    {"103", {"기본 공격력 상승!", "Basic offense power increased!", "基本攻撃力上昇！"}},

    // The reward for using a skill
    {"107", {"젬 30획득!", "30 gem earned!", "ジェム30獲得！"}},
};

} // namespace

TextTable skillDialogTexts()
{
    return entries;
}

} // namespace tessaloom::game
