/*
 * Holds the words of the options page, with its two tabs and the player's own data. The title
 * repeats the menu button "7" from the lobby's table.
 */
#include "game/texts/text_table.h"

namespace tessaloom::game {

namespace {

// Closing line breaks count: "23" ends with two in each language, so its one sentence becomes
// three lines, the last two of them empty.
constexpr TextEntry entries[] = {
    // The page's title, its tabs and its copy button
    alias("17", "7"),
    {"17_1", {"내정보", "My Info", "私の情報"}},
    selected("17_2", "17_1"),
    {"17_3", {"옵션", "Option", "オプション"}},
    selected("17_4", "17_3"),
    {"17_5", {"복사", "copy", "コピー"}},

    // My info
    {"18", {"바이탈", "Vital", "バイタル"}},
    {"19", {"현재위치", "Current \nlocation", "現在の位置"}},
    {"20", {"Vexmire 전적", "Vexmire \nentirely", "Vexmire完全"}},
    {"21", {"쿠폰아이템받기", "Get coupons \nitems", "クーポン\nアイテム取得"}},
    {"23",
     {"※ 앱을 삭제하면 데이터가 초기화됩니다!!\n\n",
      "※ When you delete the application, all data will be deleted!!\n\n",
      "※アプリを削除すると、データが初期化され！\n\n"}},
    {"24",
     {"※ 앱 삭제전에 sKey값을 메모 및 메일로 연락 부탁드립니다!!\n",
      "※ Before you delete the application, please contact us with the sKey value via memo or email!!",
      "※アプリの削除前にsKey値をメモやメールにてご連絡お願いいたします！\n"}},
};

} // namespace

TextTable optionsTexts()
{
    return entries;
}

} // namespace tessaloom::game
