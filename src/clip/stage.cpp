/*
 * Runs a tree of clips tick by tick and looks after the clips that leave it. Each tick frees the
 * clips retired before it, advances the clock, and then lets arrivals, timers and timelines act in
 * that order. A handler may remove clips while raw pointers to them are in use, so retire keeps
 * them alive until the next tick begins.
 */
#include "clip/stage.h"

#include "clip/symbol.h"

namespace tessaloom::clip {

Stage::Stage(Content root) : _rootPlacement({}, std::move(root))
{
    _root = std::make_shared<Clip>(*this, nullptr, _rootPlacement);
    _root->enterFrame();
}

void Stage::tick(const Handler& arrivals)
{
    _retired.clear();
    std::erase_if(_timers, [](const auto& timer) { return timer.expired(); });
    ++_now;

    if (arrivals) arrivals();
    // By index, and only those that were there before: a tick may make more timers.
    for (std::size_t i = 0, count = _timers.size(); i < count; ++i)
        if (const auto timer = _timers[i].lock()) timer->passFrame();

    // Gathered in full first, so that the walk over the children is over before a clip changes
    // frame.
    std::vector<Clip*> timelines;
    collectTimelines(*_root, timelines);
    for (Clip* clip : timelines) clip->advance();
}

void Stage::collectTimelines(Clip& clip, std::vector<Clip*>& timelines)
{
    if (!clip.symbol()) return;
    if (clip.symbol()->frameCount() > 1) timelines.push_back(&clip);
    for (const auto& child : clip._children) collectTimelines(*child, timelines);
}

void Stage::draw(Drawing& drawing) const
{
    _root->draw(drawing, {}, {.scissor = stageRect});
}

void Stage::setLanguageFrame(int frame)
{
    _languageFrame = frame;
    std::vector<Clip*> timelines;
    collectTimelines(*_root, timelines);
    for (Clip* clip : timelines)
        if (clip->symbol()->_isLocalized) clip->gotoAndStop(frame);
}

void Stage::retire(std::shared_ptr<Clip> clip)
{
    // This comes first because the loop below drops held pointers by asking isOnStage.
    clip->leaveStage();
    for (Clip** held : {&_pressed, &_hovered, &_dragged, &_focus})
        if (*held && !(*held)->isOnStage()) *held = nullptr;
    _retired.push_back(std::move(clip));
}

} // namespace tessaloom::clip
