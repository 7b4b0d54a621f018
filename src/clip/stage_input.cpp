// The stage's pointer and keyboard.

#include "clip/stage.h"

#include <functional>
#include <utility>

namespace tessaloom::clip {

Clip* Stage::hitTest(Point point)
{
    return stageRect.contains(point) ? _root->hitTest(point) : nullptr;
}

void Stage::dispatch(Clip* target, Handler Clip::*event)
{
    // Each step asks isOnStage anew, so a clip that an earlier handler took off the stage is
    // passed over. The handler is copied, so it stays alive even if it replaces itself while
    // running.
    for (Clip* clip = target ? target : _root.get(); clip; clip = clip->_parent)
        if (const Handler handler = clip->*event; handler && clip->isOnStage()) handler();
}

void Stage::touchDown(Point point)
{
    // Set before touchMove, which then clears the hover instead of looking for one.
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
    // The click goes to the nearest of the pressed clip and its ancestors that holds the release
    // target: press a button's icon, release on its label, and the button is clicked.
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
    // Measured in the parent's coordinates, before the clamp: a clip at x 100 grabbed at 110 keeps
    // -10, so a pointer at 150 puts it at 140.
    _dragOffset = clip.position() - clip.toParent(_pointer);
    clip.setPosition(area.clamp(clip.position()));
}

void Stage::setFocus(Clip* field)
{
    _focus = field && field->isOnStage() && field->_placement._accepts ? field : nullptr;
    // The empty edit leaves the text as it is but builds the look with the caret.
    if (_focus) editFocused([](std::vector<TextLine>&) {});
}

void Stage::type(std::string_view text)
{
    if (!_focus) return;
    std::string typed;
    for (const char c : text)
        if (_focus->_placement._accepts(c)) typed += c;
    editFocused([&typed](std::vector<TextLine>& lines) { appendTyped(lines, typed); });
}

void Stage::eraseCharacter()
{
    if (_focus) editFocused(eraseLast);
}

/// Edits the field's lines where they stand, so that its runs keep their colours, and puts the caret after them.
void Stage::editFocused(const std::function<void(std::vector<TextLine>&)>& edit)
{
    std::vector<TextLine> lines = std::get<TextBlock>(*_focus->_graphic).lines;
    edit(lines);
    _focus->setLines(std::move(lines));
    // The caret goes into a separate copy, so it never becomes part of the field's own text.
    auto look = std::get<TextBlock>(*_focus->_graphic);
    // An empty field may have no line, and back() needs one.
    if (look.lines.empty()) look.lines.emplace_back();
    look.lines.back().runs.push_back({.text = "|"});
    _focusLook = std::make_shared<Graphic>(std::move(look));
}

} // namespace tessaloom::clip
