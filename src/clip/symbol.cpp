/*
 * Collects the description of a kind of clip, which Clip and Stage read as friends. The setters
 * return the symbol so that calls chain, while add returns the new placement for setters of its
 * own. Stops and jumps at single frames are stored as scripts, whereas stopEverywhere is a flag
 * and leaves the script slots free.
 */
#include "clip/symbol.h"

#include "clip/clip.h"

#include <stdexcept>

namespace tessaloom::clip {

Placement& Symbol::add(std::string name, Content content)
{
    // A deque keeps references to earlier placements valid while more are added.
    return _placements.emplace_back(std::move(name), std::move(content));
}

Symbol& Symbol::label(int frame, std::string name)
{
    _labels.insert_or_assign(std::move(name), frame);
    return *this;
}

Symbol& Symbol::script(int frame, Script script)
{
    // A frame holds one script: jumpAt(5, 1) after stopAt(5) replaces the stop.
    _scripts.insert_or_assign(frame, std::move(script));
    return *this;
}

Symbol& Symbol::stopAt(int frame)
{
    return script(frame, [](Clip& clip) { clip.stop(); });
}

Symbol& Symbol::stopEverywhere()
{
    _stopsEverywhere = true;
    return *this;
}

Symbol& Symbol::jumpAt(int frame, int target)
{
    return script(frame, [target](Clip& clip) { clip.gotoAndPlay(target); });
}

Symbol& Symbol::button()
{
    _isButton = true;
    return *this;
}

Symbol& Symbol::mask(Rect window)
{
    _mask = window;
    return *this;
}

Symbol& Symbol::localized()
{
    _isLocalized = true;
    return stopEverywhere();
}

std::vector<Content> Symbol::contents() const
{
    std::vector<Content> all;
    all.reserve(_placements.size());
    for (const Placement& placement : _placements) all.push_back(placement._content);
    return all;
}

int Symbol::frameOf(std::string_view label) const
{
    const auto found = _labels.find(label);
    if (found == _labels.end()) throw std::logic_error("no frame is labelled " + std::string(label));
    return found->second;
}

std::string_view Symbol::labelOf(int frame) const
{
    // If several labels share the frame, the first in sorted order is returned.
    for (const auto& [name, labelled] : _labels)
        if (labelled == frame) return name;
    return {};
}

} // namespace tessaloom::clip
