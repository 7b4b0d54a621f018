#pragma once

#include "game/data/element.h"
#include "game/ui/widgets.h"

namespace tessaloom::game {

/// The mark by which the player knows an element on every screen.
inline clip::Picture elementEmblem(Element element, float side)
{
    return picture("elements/" + std::string(wordOf(element)), side);
}

} // namespace tessaloom::game
