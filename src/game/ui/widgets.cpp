/*
 * Makes the basic pieces that screens are put together from: pictures, text styles, text blocks
 * and small ready-made clips. Texts in several languages become one clip with a frame for each
 * language, and lists of pictures or skills likewise become clips whose frame picks what is seen.
 * Most functions return a new value for the caller to place, while the `add` functions place their
 * piece in the given owner and return the placement for further settings.
 */
#include "game/ui/widgets.h"

#include "game/data/skill.h"
#include "game/texts/catalogue.h"
#include "game/texts/markup.h"
#include "game/ui/motions.h"

#include <algorithm>

namespace tessaloom::game {

std::string numbered(std::string_view family, int number)
{
    return std::string(family) + std::to_string(number);
}

clip::Picture picture(std::string name, Size size)
{
    const bool isLight = name == "effects/glow" || name == "effects/rays";
    return {.name = std::move(name), .size = size, .soft = isLight};
}

clip::Picture picture(std::string name, float side)
{
    // Goes through the overload above, so a square glow or rays picture is marked soft too.
    return picture(std::move(name), {side, side});
}

clip::Picture kit(std::string_view piece, Size size)
{
    return {"kit/" + std::string(piece), size, true};
}

clip::Picture currencyIcon(Currency currency, float side)
{
    // Indexed by currency, so the order has to follow the numbering of `Currency`.
    constexpr Numbered<const char*, currencyCount> icons{"icons/zizod", "icons/gold", "icons/gem", "icons/life"};
    return picture(icons[currency], side);
}

TextStyle plain(float size, clip::Color color, Align align)
{
    return {.size = size, .color = color, .align = align};
}

TextStyle outlined(float size, clip::Color color, Align align)
{
    // The rim is an eighth of the letter size within limits: size 18 gets 2.25, size 12 gets 1.8
    // instead of 1.5, and size 40 gets 4 instead of 5.
    return {.size = size, .color = color, .align = align, .outline = std::clamp(size / 8, 1.8F, 4.F)};
}

TextStyle wrapping(TextStyle style)
{
    style.wraps = true;
    return style;
}

clip::TextBlock text(Size box, const TextStyle& style, std::string_view content)
{
    return {box, style, clip::plainLines(content)};
}

namespace {

Symbol localizedBlocks(const Localized& markup, Size box, const TextStyle& style, LineStyler styler,
                       Placement::CharacterFilter typing)
{
    Symbol frames(allLanguages.size());
    frames.localized();
    for (const Language language : allLanguages) {
        clip::TextBlock block{box, style, parseMarkup(markup[language])};
        // The styler changes the parsed lines, so it must run after the parsing and before the
        // block is moved into the clip. It runs once for each language.
        if (styler) styler(block.lines);
        // A language's number is its frame, so the numbers must run from 1 to the count of
        // languages.
        Placement& placed = frames.add(std::move(block)).frame(numberOf(language));
        if (typing) placed.input(typing);
    }
    return frames;
}

} // namespace

Symbol textClip(const Localized& markup, Size box, const TextStyle& style, LineStyler styler)
{
    return localizedBlocks(markup, box, style, styler, nullptr);
}

Symbol editableTextClip(const Localized& markup, Size box, const TextStyle& style)
{
    return localizedBlocks(markup, box, style, nullptr, clip::isPrintable);
}

Placement& addLanguageText(Symbol& owner, std::string_view key, Size box, const TextStyle& style, LineStyler styler)
{
    // The key becomes part of the instance name: key 46 is placed as `mc_languagetext46`. Code
    // that looks a text up by name depends on this form.
    return owner.add("mc_languagetext" + std::string(key), textClip(languageText(key), box, style, styler));
}

Symbol pictureFrames(const std::vector<std::string>& names, float side)
{
    Symbol frames(static_cast<int>(names.size()));
    frames.stopEverywhere();
    for (int frame = 1; const std::string& name : names) frames.add(picture(name, side)).frame(frame++);
    return frames;
}

Symbol skillFrames(float side, int frameCount)
{
    // One frame more than there are skills, because frame 1 stays blank. A larger `frameCount`
    // adds blank frames after the last skill, and a smaller one has no effect.
    Symbol frames(std::max(frameCount, skillCount + 1));
    frames.stopAt(1);
    for (const Skill skill : allSkills()) {
        // The skill with ordinal 5 stands on frame 6, under its code as label. Label and picture
        // must use the same offset.
        frames.label(skill.ordinal() + 1, skill.code());
        frames.add(picture(skill.picture(), side)).frame(skill.ordinal() + 1);
    }
    return frames;
}

Placement& addScrim(Symbol& owner, float opacity)
{
    return owner.add(clip::Fill{stageSize, palette::night}).at(stageCentre).posed({.opacity = opacity});
}

Symbol loadingSign()
{
    // Spinner and words share an inner clip, so that the fade covers both while the spinner keeps
    // its own turning motion. The fade starts at frame 6 and ends at frame 12.
    Symbol parts;
    parts.add(picture("icons/spinner", 56)).at(0, -20).motion(spin(30));
    parts.add(text({240, 34}, outlined(22), "LOADING...")).at(0, 34);
    Symbol sign;
    sign.add(std::move(parts)).motion(fadeIn(6, 6));
    return sign;
}

Symbol prizeRays(float side, clip::Color color)
{
    // One turn of 150 degrees over 240 frames, slowing towards its end. No loop flag is set, so
    // the rays then stand still.
    const clip::Motion windDown{{{0, {}}, {240, {.rotation = 150}, Ease::Out}}};
    Symbol rays;
    rays.add(picture("effects/rays", side)).posed({.opacity = 0.7F, .tint = color}).motion(windDown).untouchable();
    return rays;
}

} // namespace tessaloom::game
