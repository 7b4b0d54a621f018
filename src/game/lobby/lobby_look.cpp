/*
 * Draws the lobby's screen: the world picture, the area spots, the dungeon's gate, the marker, the
 * floating buttons and the two bars. What depends on progress is drawn as frames in the order of
 * SpotFrame and GateFrame, and the lobby's step later picks the frame. Parts added later lie over
 * earlier ones, so the order in lobbyLook matters.
 */
#include "game/lobby/lobby.h"
#include "game/lobby/lobby_bars.h"
#include "game/lobby/lobby_layout.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

/// Where the road of the world map passes through each area.
constexpr Point spots[areaMap.areas] = {{70, 650},  {180, 660}, {290, 640}, {400, 600}, {330, 530},
                                        {210, 540}, {90, 510},  {70, 410},  {180, 390}, {290, 420},
                                        {400, 380}, {340, 290}, {220, 280}, {110, 250}, {200, 160}};

Symbol areaSpot(int area)
{
    // The pictures have to follow the order of SpotFrame, since the enum's value is used as the
    // frame's number.
    Symbol spot = pictureFrames({"map/spot_cleared", "map/spot_locked", "map/spot_current"}, 46);
    // The white number is shown on two frames, cleared and current; a locked spot gets a grey one
    // instead.
    spot.add(text({34, 26}, outlined(18), std::to_string(area)))
        .frame(numberOf(SpotFrame::Cleared))
        .frame(numberOf(SpotFrame::Current));
    spot.add(text({34, 26}, outlined(18, palette::grey), std::to_string(area))).frame(numberOf(SpotFrame::Locked));
    return spot;
}

/// The marker's press area reaches down over the spot that it points at.
Symbol currentAreaMarker()
{
    Symbol marker;
    marker.button().add(picture("map/marker", {52, 65})).at(0, -8).motion(times(6, bob(9, 30)));
    // The area spans -46 to 62 around the marker. The spot lies 40 below and is 46 high, from 17
    // to 63, so a press on it counts as a press on the marker.
    addBlankButton(marker, {64, 108}).at(0, 8);
    return marker;
}

Symbol dungeonGate()
{
    constexpr int locked = numberOf(GateFrame::Locked);
    Symbol gate = pictureFrames({"map/gate_locked", "map/gate_open"}, 100);
    gate.button().add(kit("gauge", {70, 26})).at(0, 52).frame(locked);
    // The level on the plate is fixed text, while the gate opens by dungeonUnlockLevel, so a
    // change to one calls for a change to the other.
    gate.add(text({60, 22}, plain(15), "LV.10")).at(0, 52).frame(locked);
    addBlankButton(gate, {100, 100});
    return gate;
}

/// A button that floats over the sea, with room for a caption under its picture.
Symbol floatingButton(const std::string& icon, ButtonColor color)
{
    Symbol button = buttonFace(color, {62, 62});
    button.add(picture(icon, 48)).at(0, -5);
    return button;
}

constexpr Size floatingCaption{84, 34};

Symbol missionButton()
{
    constexpr int lastFrame = 30;
    Symbol ring(lastFrame);
    // Nothing is drawn on frame 1, where the ring rests, so it stays hidden until it is sent on to
    // a later frame. From then on it loops from 30 back to 2, growing and fading each time.
    ring.stopAt(1).jumpAt(lastFrame, 2);
    ring.add(kit("selection", {72, 72}))
        .frames(2, lastFrame)
        .timeline({{2, {}}, {lastFrame, {.scale = 1.35F, .opacity = 0}, Ease::Out}});
    ring.add(kit("badge", {26, 26})).at(27, -27).frames(2, lastFrame);
    ring.add(text({20, 22}, plain(17), "!")).at(27, -27).frames(2, lastFrame);

    Symbol button = floatingButton("icons/mission", ButtonColor::Wood);
    // Untouchable, so that the ring and its badge don't take presses meant for the button.
    button.add("mc_missionring", std::move(ring)).untouchable();
    addLanguageText(button, "3", floatingCaption, outlined(15)).at(0, 30);
    addBlankButton(button, {66, 70});
    return button;
}

/// Its caption has up to four lines, which would be lost over the map, so it stands on the button itself.
Symbol videoButton()
{
    // No blank button is added: the lobby listens to this clip itself, as it does with the map
    // button.
    Symbol button = buttonFace(ButtonColor::Blue, {72, 120});
    button.add(picture("icons/video", 46)).at(0, -34);
    button.add(currencyIcon(Currency::Zizod, 24)).at(20, -21);
    TextStyle style = outlined(13);
    style.lineHeight = 1.05F;
    addLanguageText(button, "4", {64, 60}, style).at(0, 21);
    return button;
}

Symbol mapButton()
{
    Symbol button = floatingButton("icons/map", ButtonColor::Wood);
    constexpr int lastFrame = 89;
    Symbol caption(lastFrame);
    // Still up to frame 77, up by 5 and larger at 82, and back at 89. The lobby holds the loop at
    // frame 77 while a page or dialog is open, so the shared constant must remain the start of the
    // hop.
    caption.add(text(floatingCaption, outlined(17, palette::gold), "MAP"))
        .timeline({{mapCaptionHopFrame, {}}, {82, {.y = -5, .scale = 1.12F}, Ease::Out}, {lastFrame, {}, Ease::In}});
    button.add("mc_caption", std::move(caption)).at(0, 26);
    return button;
}

} // namespace

Symbol lobbyLook()
{
    Symbol lobby;
    lobby.add(picture("map/world", stageSize)).at(stageCentre);
    for (int area = 1; const Point spot : spots) {
        // Numbering starts at 1, so area 1 stands at spots[0], and the lobby looks the spots up by
        // these numbers.
        lobby.add(numbered("mc_area", area), areaSpot(area)).at(spot);
        ++area;
    }
    lobby.add("mc_dragonunlock", dungeonGate()).at(390, 170);
    // Starts over the first area without a shift, and stays there unless mapAreaSet moves it.
    lobby.add("mc_currentarea", currentAreaMarker()).at(spots[0] + Point{0, -markerHeight});
    // Low enough for the open menu to cover it whole.
    lobby.add("mc_mission", missionButton()).at(lobbyLayout::missionButton.centre());
    lobby.add("rewardvideo_button", videoButton()).at(44, 240);
    lobby.add("btn_map", mapButton()).at(lobbyLayout::mapButton.centre());
    lobby.add(resourceBarLook());
    lobby.add(menuBarLook());
    return lobby;
}

} // namespace tessaloom::game
