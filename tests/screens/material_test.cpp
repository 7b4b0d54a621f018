/*
 * Looks for missing pictures and glyphs without playing the game. One test walks the tree of
 * placed content and then draws the later frames of its symbols; the other gathers names and
 * messages from the game's tables in each language. Both hand what they find to an Inspector.
 */
#include "clip/stage.h"
#include "game/data/skill.h"
#include "game/data/tables/areas.h"
#include "game/data/tables/flavour.h"
#include "game/data/tables/missions.h"
#include "game/data/tables/monsters.h"
#include "game/root/root_look.h"
#include "game/shop/goods.h"
#include "screens/inspector.h"
#include "standins/overlay_look.h"

#include <set>

namespace tessaloom::test {
namespace {

using namespace game;

// The set holds graphics and symbols alike, so that content placed in many spots is checked once.
// It owns what it holds: were it to keep bare addresses, a graphic made by one stage could be
// freed and a new one at the same address would be skipped.
void inspect(Inspector& inspector, const clip::Content& content, std::set<std::shared_ptr<const void>>& seen)
{
    if (content.graphic && seen.insert(content.graphic).second) inspector.checkGraphic(*content.graphic);
    if (!content.symbol || !seen.insert(content.symbol).second) return;
    for (const clip::Content& child : content.symbol->contents()) inspect(inspector, child, seen);

    // A frame's script may set a picture that no placement names.
    clip::Stage stage(content);
    // Frames are numbered from 1, so the last one is frameCount() itself.
    for (int frame = 2; frame <= content.symbol->frameCount(); ++frame) {
        stage.root().gotoAndStop(frame);
        clip::Drawing drawing;
        stage.draw(drawing);
        for (const clip::DrawItem& item : drawing)
            if (seen.insert(item.graphic).second) inspector.checkGraphic(*item.graphic);
    }
}

TEST(Material, EveryFrameOfTheLookHasItsPicturesAndGlyphs)
{
    Inspector inspector;
    std::set<std::shared_ptr<const void>> seen;
    inspect(inspector, rootLook(), seen);
    // Sharing the set with the first look saves checking again what both use.
    inspect(inspector, standins::overlayLook(), seen);
}

TEST(Material, EveryTextOfTheTablesHasItsGlyphs)
{
    std::vector<Localized> texts;
    for (const Skill skill : allSkills()) texts.push_back(skill.name());
    // Monsters are numbered from 1, as are the areas and the goods on a shelf below.
    for (int monster = 1; monster <= monsterCount; ++monster) texts.push_back(monsterRecord(monster).name);
    for (const GameType map : {GameType::Area, GameType::Dungeon})
        for (int area = 1; area <= sizeOf(map).areas; ++area) texts.push_back(areaName(map, area));
    for (const MissionType type : allMissionTypes) texts.push_back(missionName(type));
    for (const FlavourGroup group : enumerators<FlavourGroup, numberOf(FlavourGroup::SkillTrained)>())
        std::ranges::copy(messageList(group), std::back_inserter(texts));
    for (const Shelf& shelf : shelves())
        for (int number = 1; number <= shelf.size(); ++number)
            texts.insert(texts.end(), {shelf.entry(number).name, shelf.entry(number).explanation});

    Inspector inspector;
    for (const Localized& text : texts)
        for (const Language language : allLanguages) inspector.checkText(text[language]);
}

} // namespace
} // namespace tessaloom::test
