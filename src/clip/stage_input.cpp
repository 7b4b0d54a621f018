// The stage's pointer and keyboard.

#include "clip/stage.h"

#include <utility>

namespace tessaloom::clip {

Clip* Stage::hitTest(Point point)
{
    return stageRect.contains(point) ? _root->hitTest(point) : nullptr;
}

void Stage::dispatch(Clip* target, Handler Clip::*event)
{
    for (Clip* clip = target ? target : _root.get(); clip; clip = clip->_parent)
        if (const Handler handler = clip->*event; handler && clip->isOnStage()) handler();
}

void Stage::touchDown(Point point)
{
    _touching = true;
    touchMove(point);
    _pressed = hitTest(point);
    if (_pressed && _pressed->_placement._accepts) setFocus(_pressed);
    dispatch(_pressed, &Clip::_onPress);
}

void Stage::touchMove(Point point)
{
    _pointer = point;
    if (_dragged) _dragged->setPosition(_dragArea.clamp(_dragged->toParent(point) + _dragOffset));
    _hovered = _touching ? nullptr : hitTest(point);
}

void Stage::touchUp(Point point)
{
    touchMove(point);
    _touching = false;
    Clip* target = hitTest(point);
    Clip* clicked = std::exchange(_pressed, nullptr);
    while (clicked && !clicked->holds(target)) clicked = clicked->_parent;
    dispatch(target, &Clip::_onRelease);
    if (clicked) dispatch(clicked, &Clip::_onClick);
}

void Stage::startDrag(Clip& clip, Rect area)
{
    if (!clip.isOnStage()) return;
    _dragged = &clip;
    _dragArea = area;
    _dragOffset = clip.position() - clip.toParent(_pointer);
    clip.setPosition(area.clamp(clip.position()));
}

void Stage::setFocus(Clip* field)
{
    _focus = field && field->isOnStage() && field->_placement._accepts ? field : nullptr;
    type({});
}

void Stage::type(std::string_view text)
{
    if (!_focus) return;
    std::string typed = _focus->text().value_or("");
    for (const char c : text)
        if (_focus->_placement._accepts(c)) typed += c;
    setFocusedText(typed);
}

void Stage::eraseCharacter()
{
    if (!_focus) return;
    const std::string typed = _focus->text().value_or("");
    if (!typed.empty()) setFocusedText(typed.substr(0, typed.size() - 1));
}

void Stage::setFocusedText(std::string_view text)
{
    _focus->setText(text);
    auto look = std::get<TextBlock>(*_focus->_graphic);
    look.lines.back().runs.push_back({.text = "|"});
    _focusLook = std::make_shared<Graphic>(std::move(look));
}

} // namespace tessaloom::clip
