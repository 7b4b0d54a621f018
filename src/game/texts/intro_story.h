#pragma once

#include "game/data/language.h"

namespace tessaloom::game {

/// The prologue that a new player reads: one sentence a line.
inline constexpr Localized introStory{
    "오늘도 눈코 뜰 새 없는 하루였습니다.\n\n"
    "바쁜 나날에 소년은 지칠 대로 지쳤지요.\n\n"
    "무거운 몸을 끌고 침대에 눕습니다.\n\n"
    "어느새 스르르 잠이 들고...\n\n\n"
    "꿈속에서 신비한 모험이 시작됩니다.\n\n"
    "그 끝에는 무엇이 기다리고 있을까요?\n\n",

    "Day after busy day had worn the boy out.\n\n"
    "After the hardest yet, he fell into bed.\n\n"
    "Sleep came softly, like a tide of stars.\n\n"
    "And in his dream, a strange journey began.\n\n"
    "What could be waiting at its end?\n",

    "今日も、目が回るような一日でした。\n\n"
    "忙しい毎日に、少年はもうくたくた。\n\n"
    "重いからだで、ベッドにもぐりこみます。\n\n"
    "いつしか、深い眠りのなかへ…\n\n"
    "夢の中で、ふしぎな冒険が始まります。\n\n"
    "その果てには、何が待っているのでしょう？\n",
};

} // namespace tessaloom::game
