/*
 * Gathers the text tables into one index from key to the Korean, English and Japanese words, built
 * on the first lookup. Texts with words of their own go in first and repeats second, so a repeat
 * may name a key from any table. A key used twice, or a repeat of an unknown key, throws while the
 * index is being built.
 */
#include "game/texts/catalogue.h"

#include "game/texts/text_table.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace tessaloom::game {

namespace {

constexpr TextTable (*tables[])() = {
    lobbyTexts,      optionsTexts,     skillTexts,        shopTexts,      loadoutTexts, missionTexts,
    shopDialogTexts, skillDialogTexts, noticeDialogTexts, guideCardTexts, tourTexts,    firstBattleTexts,
};

/// All the tables under one index, with their repeats resolved.
class Catalogue {
public:
    Catalogue()
    {
        for (const auto table : tables)
            for (const TextEntry& entry : table())
                if (entry.repeats.empty()) add(entry.key, entry.text);
        // A repeat of another repeat works only if that one was added earlier in this pass, so it
        // is simpler to name the original.
        for (const auto table : tables)
            for (const TextEntry& entry : table())
                if (!entry.repeats.empty()) add(entry.key, repeated(entry));
    }

    const Localized& find(std::string_view key) const
    {
        const auto found = _texts.find(key);
        if (found == _texts.end()) throw std::logic_error("no text has the key " + std::string(key));
        return found->second;
    }

    std::vector<std::string_view> keys() const
    {
        std::vector<std::string_view> all;
        all.reserve(_texts.size());
        // The map is ordered, so the keys come out sorted as text: "10" stands before "2".
        for (const auto& [key, text] : _texts) all.push_back(key);
        return all;
    }

private:
    void add(std::string_view key, const Localized& text)
    {
        if (!_texts.emplace(key, text).second) throw std::logic_error("two texts have the key " + std::string(key));
    }

    Localized repeated(const TextEntry& entry)
    {
        const Localized& original = find(entry.repeats);
        if (!entry.isHighlighted) return original;
        return {highlighted(original.ko), highlighted(original.en), highlighted(original.ja)};
    }

    std::string_view highlighted(std::string_view text)
    {
        // The index holds views only, so the new string needs an owner that lives as long. "Skill"
        // becomes "[[Skill]]", which parseMarkup later turns into the highlight colour.
        return _madeTexts.emplace_back("[[" + std::string(text) + "]]");
    }

    std::map<std::string_view, Localized> _texts;
    std::deque<std::string> _madeTexts; ///< a deque never moves its members, so the views of them hold
};

const Catalogue& catalogue()
{
    static const Catalogue instance;
    return instance;
}

} // namespace

const Localized& languageText(std::string_view key)
{
    return catalogue().find(key);
}

std::vector<std::string_view> allTextKeys()
{
    return catalogue().keys();
}

} // namespace tessaloom::game
