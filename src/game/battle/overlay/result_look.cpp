/*
 * Builds the victory and defeat pages and the area-clear banner. A result is a run of overlay
 * frames: the hero and the heading play in the middle of the stage, rise over the last nine steps,
 * and the panel with rewards, record and buttons appears on the final frame. A helper class works
 * out those frames from a ResultPage, so both results share their timing. The values are left as
 * empty fields, named from `resultFields` and the page's suffix.
 */
#include "game/battle/overlay/overlay_look.h"
#include "game/battle/overlay/tile_wipe.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

#include <cmath>

namespace tessaloom::game {
namespace {

// The distance from a segment's first frame to its last, so victory runs from 42 to 76 and defeat
// from 77 to 111. Together they fill the timeline after the cards on 41; a larger value would make
// each run into the part before it.
constexpr int segmentLength = 34;
constexpr Size heroSize{187, 204};
constexpr Point heroFeet{240, 292}, headingPlace{240, 322}, panelPlace{240, 544};
constexpr float columnStep = 128;

struct ValueLook {
    const char* caption;
    const char* icon;
    clip::Color color;
};

/// In the order of `resultFields`.
constexpr std::array<ValueLook, resultFields.size()> valueLooks{{
    {"EXP", "icons/exp", palette::green},
    {"GOLD", "icons/gold", palette::gold},
    {"GEM", "icons/gem", palette::of(Element::Water)},
    {"AROUND", "icons/swords", palette::white},
    {"WIN", "icons/crown", palette::white},
    {"LOSE", "icons/skull", palette::white},
}};

Symbol rewardCard(const ValueLook& look, std::string field, int delay)
{
    Symbol card;
    card.add(kit("card", {120, 152}));
    card.add(picture("effects/glow", 104)).at(0, -32).posed({.opacity = 0.55F, .tint = look.color});
    card.add(picture(look.icon, 62))
        .at(0, -32)
        .motion({{{delay, {.scale = 1.9F, .rotation = -25, .flash = 1}}, {delay + 10, {}, Ease::Back}}});
    card.add(text({100, 24}, outlined(17, palette::highlight), look.caption)).at(0, 14);
    card.add(kit("well", {102, 38})).at(0, 47);
    card.add(std::move(field), text({90, 34}, outlined(26, look.color))).at(0, 47);
    return card;
}

Symbol recordCell(const ValueLook& look, std::string field)
{
    Symbol cell;
    cell.add(kit("well", {120, 64}));
    cell.add(picture(look.icon, 32)).at(-37, 0);
    cell.add(text({72, 20}, plain(14, palette::tan), look.caption)).at(17, -14);
    cell.add(std::move(field), text({72, 28}, plain(22, look.color))).at(17, 10);
    return cell;
}

Symbol resultPanel(const ResultPage& page)
{
    constexpr std::size_t columns = 3;
    Symbol panel;
    panel.add(kit("panel", {444, 452}));
    for (std::size_t column = 0; column < columns; ++column) {
        // Values 0 to 2 are the rewards and 3 to 5 the record, so column 1 shows value 1 above
        // value 4. The suffix keeps the names of the two pages apart: `txt_gold` for victory,
        // `txt_gold2` for defeat.
        const auto field = [&](std::size_t value) { return std::string(resultFields[value]).append(page.fieldSuffix); };
        // The columns stand at -128, 0 and 128, and start at steps 3, 7 and 11.
        const float x = (static_cast<float>(column) - 1) * columnStep;
        const int delay = 3 + 4 * static_cast<int>(column);
        panel.add(rewardCard(valueLooks[column], field(column), delay)).at(x, -100).motion(popIn(delay));
        panel.add(recordCell(valueLooks[columns + column], field(columns + column))).at(x, 18).motion(fadeIn(8, 12));
    }
    panel.add("txt_messagetext", text({376, 60}, wrapping(plain(20, palette::highlight))))
        .at(0, 91)
        .motion(fadeIn(8, 14));
    panel.add(numbered("btn_post", page.buttonNumber), labelButton("SHARE", {140, 62})).at(-112, 164);
    panel.add(numbered("btn_ok", page.buttonNumber), labelButton("OK", {212, 62})).at(76, 164);
    return panel;
}

/// Sparks in the elements' colours, which burst from the origin and flutter down.
Symbol confetti()
{
    constexpr int count = 40, burst = 12;
    // In radians, about 137.5 degrees. Turning by it from piece to piece spreads the sparks evenly
    // without visible rows, while `reach` grows from 110 to 305.
    constexpr float goldenAngle = 2.39996F;
    Symbol shower;
    for (int piece = 0; piece < count; ++piece) {
        const auto step = static_cast<float>(piece);
        const float reach = 110 + 5 * step, turn = piece % 2 == 0 ? 200 : -200;
        const float x = reach * std::cos(step * goldenAngle), y = reach * std::sin(step * goldenAngle) - 60;
        // A spark flies out until step 15, then falls and fades until step 48 plus its number.
        // They vanish one by one, the last at step 87.
        shower.add(picture(piece % 3 == 0 ? "effects/shard" : "effects/spark", 28))
            .posed({.tint = palette::of(allElements[static_cast<std::size_t>(piece % elementCount)])})
            .motion({{{3, {.scale = 0.2F, .opacity = 0}},
                      {3 + burst, {.x = x, .y = y, .rotation = turn}, Ease::Out},
                      {48 + piece,
                       {.x = x * 1.2F, .y = y + 260, .scale = 0.6F, .rotation = 3 * turn, .opacity = 0},
                       Ease::In}}});
    }
    return shower;
}

Symbol cheeringHero()
{
    // Begins and ends in the rest pose, so that repeats join without a jump. The pivot is at the
    // feet, so squashing and stretching leave them on the ground.
    const clip::Motion hop{{{0, {}},
                            {3, {.scaleX = 1.06F, .scaleY = 0.92F}},
                            {10, {.y = -22, .scaleX = 0.97F, .scaleY = 1.04F}, Ease::Out},
                            {16, {}, Ease::In}}};
    Symbol hero;
    hero.add(picture("hero/cheer", heroSize)).pivot(0, heroSize.height / 2).motion(times(6, hop));
    return hero;
}

Symbol sadHero()
{
    Symbol hero;
    hero.add(picture("hero/sad", heroSize)).pivot(0, heroSize.height / 2).motion(times(3, breathe(56)));
    return hero;
}

Symbol heading(std::string_view ribbon, const Localized& words, clip::Color color)
{
    Symbol sign;
    sign.add(kit(ribbon, {400, 80}));
    sign.add(textClip(words, {320, 56}, outlined(38, color))).at(0, -4);
    return sign;
}

/// Plays a result's segment: what it adds appears in the middle of the stage, and rises to make room for the panel.
class Segment {
public:
    // Keeps references to the overlay and the page, so both must outlive it. The label goes on the
    // first frame, where the result has to start playing.
    Segment(Symbol& overlay, const ResultPage& page) : _overlay(overlay), _page(page)
    {
        overlay.label(first(), std::string(page.label));
    }

    Placement& addStill(clip::Content content) { return _overlay.add(std::move(content)).frames(first(), last()); }
    Placement& addRising(clip::Content content)
    {
        // The content stands 150 below its place until nine frames before the end and then rises,
        // for victory from frame 67 to 76. It lets touches through, because the heading and the
        // confetti lie in front of the panel with its buttons.
        return addStill(std::move(content)).timeline({{last() - 9, {.y = 150}}, {last(), {}}}).untouchable();
    }
    // The panel is on the last frame alone, so its fields and buttons are not there while the
    // segment still plays.
    void addPanel() { _overlay.add(resultPanel(_page)).at(panelPlace).frame(last()).motion(popIn()); }

private:
    int last() const { return numberOf(_page.frame); }
    int first() const { return last() - segmentLength; }

    Symbol& _overlay;
    const ResultPage& _page;
};

constexpr Point heroHeart = heroFeet + Point{0, -100};

void addVictory(Symbol& overlay)
{
    Segment segment(overlay, victoryPage);
    segment.addStill(tileWipeShort(clip::rgb(0x55327a)));
    segment.addRising(picture("effects/rays", 620))
        .at(heroHeart)
        .posed({.opacity = 0.85F, .tint = palette::gold})
        .motion({{{0, {.scale = 0.2F, .opacity = 0}},
                  {10, {.rotation = 12}, Ease::Linear},
                  {190, {.rotation = 90}, Ease::Out}}});
    // Added before the hero, so the hero stands in front of the landscape.
    overlay.add("mc_areaclearclip", areaClearLook()).at(240, 186).frame(numberOf(victoryPage.frame)).motion(popIn(4));
    segment.addRising(cheeringHero()).at(heroFeet).motion({{{2, {.scale = 0.3F, .opacity = 0}}, {11, {}, Ease::Back}}});
    segment.addPanel();
    segment.addRising(heading("ribbon", {"승리!", "VICTORY!", "勝利！"}, palette::gold))
        .at(headingPlace)
        .motion({{{0, {.scale = 2.2F, .opacity = 0}},
                  {6, {.scale = 0.92F, .flash = 0.7F}, Ease::In},
                  {13, {}, Ease::Back}}});
    segment.addRising(confetti()).at(heroHeart);
}

void addDefeat(Symbol& overlay)
{
    Segment segment(overlay, defeatPage);
    segment.addStill(tileWipeShort(clip::rgb(0x252a48)));
    segment.addRising(picture("effects/glow", 420))
        .at(heroHeart)
        .posed({.opacity = 0.55F, .tint = clip::rgb(0x93a0d2)})
        .motion(fadeIn(20));
    segment.addRising(sadHero()).at(heroFeet).motion(fadeIn(16, 2));
    segment.addPanel();
    segment.addRising(heading("ribbon_blue", {"패배", "DEFEAT", "敗北"}, palette::white))
        .at(headingPlace)
        .motion({{{0, {.y = -40, .opacity = 0}}, {16, {}, Ease::Out}}});
}

} // namespace

Symbol areaClearLook()
{
    // Frame 1 stays empty, the areas start on frame 2 and the dungeon floors follow the last area,
    // so the frame of the last floor is also the frame count.
    Symbol pictures(mapPictureFrame(GameType::Dungeon, dungeonMap.areas));
    pictures.stopEverywhere();
    for (const GameType map : {GameType::Area, GameType::Dungeon})
        for (int area = 1; area <= sizeOf(map).areas; ++area)
            pictures.add(landscapeWindow(map, area, {420, 216})).frame(mapPictureFrame(map, area));

    Symbol prize;
    prize.add(kit("bubble", {120, 116}));
    prize.add(picture("items/gem2", 68)).at(0, -20);
    addLanguageText(prize, "127", {110, 40}, wrapping(plain(14))).at(0, 29);

    Symbol banner;
    banner.add("mc_map", std::move(pictures));
    banner.add(kit("ribbon_gold", {476, 64})).at(0, -128);
    banner.add("txt_areaname", text({412, 40}, outlined(25))).at(0, -131);
    banner.add(std::move(prize)).at(145, 30).motion(popIn(18));
    return banner;
}

void addResultPages(Symbol& overlay)
{
    // The two segments share no frames, so neither covers the other, whatever the order of these
    // calls.
    addVictory(overlay);
    addDefeat(overlay);
}

} // namespace tessaloom::game
