#pragma once

#include "game/data/numbered.h"

#include <string_view>

namespace tessaloom::game {

/// The ring of elements, in the order of every tab and page. Only the skeletons have none.
enum class Element { None, Fire, Water, Tree, Wind, Earth, Dark, Blessing, Poison };

inline constexpr int elementCount = 8;
/// Fire to poison.
inline constexpr auto allElements = enumerators<Element, elementCount>();

template <class T>
using PerElement = Numbered<T, elementCount>;

/// The word that begins the element's store keys and picture names, such as "fire"; "none" for no element.
constexpr std::string_view wordOf(Element element)
{
    constexpr PerElement<std::string_view> words{"fire",  "water", "tree",     "wind",
                                                 "earth", "dark",  "blessing", "poison"};
    return element == Element::None ? "none" : words[element];
}

/// The element's letter in a skill code.
constexpr char letterOf(Element element)
{
    return PerElement<char>{'F', 'W', 'T', 'N', 'A', 'D', 'B', 'P'}[element];
}

/// The element after this one on the ring, which deals double damage to it.
constexpr Element next(Element element)
{
    return static_cast<Element>(numberOf(element) % elementCount + 1);
}

} // namespace tessaloom::game
