#pragma once

#include "clip/drawing.h"
#include "clip/motion.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaloom::clip {

class Placement;
class Stage;
class Symbol;

using Handler = std::function<void()>;

/// A placement come to life. Graphics and hit areas are clips too, of one frame and with no children.
///
/// A clip that leaves the stage goes quiet, but stays in memory until the next tick begins, so a handler may
/// remove the clip it runs on. Whatever can come later than that looks the clip up again or uses `whileAlive`.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip(Stage& stage, Clip* parent, const Placement& placement);

    // The tree.

    const std::string& name() const;
    bool isOnStage() const { return _onStage; }
    /// The descendant at a path of instance names joined by dots, or null.
    Clip* find(std::string_view path);
    /// The same for one that must be there; a missing one is a programming error and throws.
    Clip& operator[](std::string_view path);
    /// The member of a numbered family: `child("mc_block", 7)` is mc_block7.
    Clip& child(std::string_view family, int number);

    // The timeline. A move makes the frame's children and runs its scripts before it returns.

    int frame() const { return _frame; }
    /// The label of the frame that shows, or the empty text.
    std::string_view label() const;
    bool isPlaying() const { return _playing; }
    void play() { _playing = true; }
    void stop() { _playing = false; }
    void gotoAndPlay(int frame) { moveTo(frame, true); }
    void gotoAndStop(int frame) { moveTo(frame, false); }
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);

    // Place and look. Motions come on top of these and never change them.

    Point position() const { return _position; }
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    void setPosition(Point position) { _position = position; }
    void setX(float x) { _position.x = x; }
    void setVisible(bool visible) { _visible = visible; }
    /// Whether it and all its ancestors are visible.
    bool isVisible() const;
    /// Replaces the pose it was placed with.
    void setPose(const Pose& pose) { _pose = pose; }
    /// Starts a motion now, in place of the one it was placed with.
    void animate(Motion motion);
    /// Its upright bounds on the stage, less what is hidden or untouchable in it.
    Rect box() const;
    /// A point of the stage in the units that its position is given in.
    Point toParent(Point onStage) const;

    // Graphics. Using these on a clip of another kind is a programming error and throws.

    void setText(std::string_view text);
    void setLines(std::vector<TextLine> lines);
    void setPicture(std::string name);
    /// The text it shows, or those of the clips in it, joined by line breaks; nothing when it holds no text.
    std::optional<std::string> text() const;

    // Handlers. Each event has one place, so registering again replaces and never doubles.

    void onFrame(int frame, Handler handler) { _frameHandlers[frame] = std::move(handler); }
    /// A touch went down on it or on something in it.
    void onPress(Handler handler) { _onPress = std::move(handler); }
    void onRelease(Handler handler) { _onRelease = std::move(handler); }
    /// A touch both went down and came up on it.
    void onClick(Handler handler) { _onClick = std::move(handler); }

    /// Wraps a callback so that it does nothing once this clip has left the stage.
    template <typename Callback>
    auto whileAlive(Callback callback)
    {
        return [self = weak_from_this(), callback = std::move(callback)](const auto&... arguments) {
            if (const auto clip = self.lock(); clip && clip->isOnStage()) callback(arguments...);
        };
    }

private:
    friend class Stage;

    const Symbol* symbol() const;
    Clip* findChild(std::string_view name);
    bool holds(const Clip* other) const;

    void moveTo(int frame, bool playing);
    void advance();
    std::vector<Clip*> placeChildren();
    void enterFrame();
    void leaveStage();

    Pose pose() const;
    Matrix transform(const Pose& pose) const;
    Matrix toStage() const;
    std::optional<Rect> bounds(const Matrix& transform) const;
    Clip* hitTest(Point inParent);
    void draw(Drawing& drawing, const Matrix& outer, DrawItem item) const;

    Stage& _stage;
    Clip* _parent;
    const Placement& _placement;
    std::vector<std::shared_ptr<Clip>> _children;
    std::shared_ptr<const Graphic> _graphic;

    int _frame = 1;
    bool _playing = true;
    bool _onStage = true;
    bool _visible;
    std::int64_t _movedAt, _motionStart;
    Point _position;
    Pose _pose;
    std::optional<Motion> _motion;

    std::map<int, Handler> _frameHandlers;
    Handler _onPress, _onRelease, _onClick;
};

} // namespace tessaloom::clip
