/*
 * Paints drawings into bitmaps and checks their pixels, with small SVG pictures written to a
 * temporary folder as the art. A test builds draw items, hands them to paint, and then reads the
 * shot through at and ink. Positions in drawings are stage units and those in shots are pixels, so
 * a unit is two pixels. The last tests go to the rasteriser directly, and the very last one uses
 * the real art.
 */
#include "desktop/graphics/screenshots.h"

#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace tessaloom::desktop {
namespace {

constexpr Pixel black = 0x000000, white = 0xffffff, red = 0xff0000, blue = 0x0000ff;
constexpr clip::Rect stage{0, 0, 100, 100};

/// Blending may round each channel by a little.
MATCHER_P(Shows, color, "")
{
    // Compares the three colour channels and ignores the bits above them. The channels become
    // signed first, as an unsigned difference below zero would wrap to a huge number.
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xff) - static_cast<int>(color >> shift & 0xff)) <= 3;
    });
}

// Graphics are centred on their origin, so the default transform puts the middle of the graphic on
// the middle of the stage, pixel (100, 100).
clip::DrawItem item(clip::Graphic graphic, clip::Matrix transform = {.tx = 50, .ty = 50})
{
    return {
        .graphic = std::make_shared<const clip::Graphic>(std::move(graphic)), .transform = transform, .scissor = stage};
}

/// Paints on a stage of 100 units, at two pixels a unit.
class PainterTest : public testing::Test {
protected:
    PainterTest()
    {
        std::filesystem::create_directory(folder.file("art"));
        addPicture("halves",
                   "<rect width='10' height='20' fill='#f00'/><rect x='10' width='10' height='20' fill='#00f'/>");
        addPicture("frame",
                   "<rect width='20' height='20' fill='#f00'/><rect x='4' y='4' width='12' height='12' fill='#00f'/>");
        addPicture("disc", "<circle cx='10' cy='10' r='8' fill='#fff'/>");
    }

    void addPicture(const std::string& name, const std::string& shapes)
    {
        folder.write("art/" + name + ".svg", "<svg viewBox='0 0 20 20'>" + shapes + "</svg>");
    }

    void paint(const clip::Drawing& drawing) { shot = screenshots.take(drawing); }
    Pixel at(int x, int y) const { return shot.row(y)[x] & colorBits; }

    /// The bounds of the pixels that are not black.
    SDL_Rect ink() const
    {
        // A union with an empty rectangle gives the other one, so the first inked pixel sets the
        // bounds. A wholly black shot leaves them at zero size.
        SDL_Rect bounds{};
        for (SDL_Rect pixel{0, 0, 1, 1}; pixel.y < shot.height; ++pixel.y)
            for (pixel.x = 0; pixel.x < shot.width; ++pixel.x)
                if (at(pixel.x, pixel.y) != black) SDL_UnionRect(&bounds, &pixel, &bounds);
        return bounds;
    }

    // Has to come before the screenshots, whose initialiser asks for its path. The art is written
    // later still, in the constructor's body, so pictures must be read when they are painted.
    test::TempFolder folder;
    Screenshots screenshots{Assets(folder.path()), stage.size(), 2};
    Bitmap shot;
};

TEST_F(PainterTest, ARestingPictureFillsItsSizeSharplyAndCanBeMirroredOrTurned)
{
    const clip::Picture halves{"halves", {60, 10}};
    // The 0.2 units are 0.4 of a pixel and must be rounded away. 60 by 10 units are 120 by 20
    // pixels around (100, 100), hence the corner at (40, 90) and the change of colour exactly
    // between columns 99 and 100.
    paint({item(halves, {.tx = 50.2F, .ty = 50.2F})});
    EXPECT_THAT(ink(), testing::FieldsAre(40, 90, 120, 20));
    EXPECT_THAT(at(99, 90), Shows(red));
    EXPECT_THAT(at(100, 109), Shows(blue));

    paint({item(halves, clip::Matrix::place({50, 50}, -1, 1, 0, {}))});
    EXPECT_THAT(at(99, 90), Shows(blue));
    // A quarter turn brings the left, red half to the top, so the colours now meet at row 100.
    paint({item(halves, clip::Matrix::place({50, 50}, 1, 1, 90, {}))});
    EXPECT_THAT(at(100, 50), Shows(red));
    EXPECT_THAT(at(100, 150), Shows(blue));
}

TEST_F(PainterTest, FilteringIsSmoothAndLeavesNoDarkFringe)
{
    const auto disc = item(clip::Picture{"disc", {20, 20}}, clip::Matrix::place({50, 50}, 3.3F, 3.3F, 20, {}));
    // White on white shows a fringe at once: if the colour of transparent pixels leaked into the
    // filtered rim, it would come out darker than its surroundings.
    paint({item(clip::Fill{stage.size(), clip::rgb(white)}), disc});
    EXPECT_THAT(shot.values, testing::Each(Shows(white)));

    paint({disc});
    // The middle row crosses the rim of the disc twice, and at least four greys between black and
    // white show that the edge is smoothed.
    EXPECT_GE(std::count_if(shot.row(100), shot.row(101), [](Pixel p) { return (p & 0xff) > 8 && (p & 0xff) < 247; }),
              4);
}

TEST_F(PainterTest, PicturesAndFillsTakeOpacityTintFlashAndScissorAlike)
{
    for (const clip::Graphic& graphic : {clip::Graphic(clip::Picture{"disc", {80, 80}}), {clip::Fill{{80, 80}}}}) {
        clip::DrawItem shaded = item(graphic);
        shaded.tint = clip::rgb(0xff8000);
        // Tint turns white into ff8000, a flash of half the way to white gives ffc080, and half
        // opacity over black leaves 806040.
        shaded.flash = shaded.opacity = 0.5F;
        // Lies wholly inside the disc as well as the fill, so both must show the same 20 by 40
        // pixels.
        shaded.scissor = {45, 40, 10, 20};
        paint({shaded});
        EXPECT_THAT(at(100, 100), Shows(0x806040));
        EXPECT_THAT(ink(), testing::FieldsAre(90, 80, 20, 40));
    }
}

TEST_F(PainterTest, AStretchedPictureKeepsItsRimAndShowsNoSeams)
{
    // The box reaches from pixel (10, 40) to (190, 160). The rim is 4 units in the picture and
    // stays 4 units, or 8 pixels, however far the middle is stretched: blue begins at column 18
    // and ends before 182.
    clip::DrawItem frame = item(clip::Picture{"frame", {90, 60}, true});
    paint({frame});
    EXPECT_THAT(at(17, 47), Shows(red));
    EXPECT_THAT(at(18, 48), Shows(blue));
    EXPECT_THAT(at(181, 151), Shows(blue));
    EXPECT_THAT(at(182, 152), Shows(red));

    frame.opacity = 0.5F;
    // An odd scale puts the joins between the stretched parts at fractions of a pixel. At half
    // opacity an overlap would show brighter and a gap darker than the even 000080.
    frame.transform = clip::Matrix::place({50, 50}, 1.07F, 1.07F, 0, {});
    paint({frame});
    EXPECT_THAT(std::vector(shot.row(100) + 16, shot.row(100) + 184), testing::Each(Shows(0x000080)));

    paint({item(clip::Picture{"frame", {90, 10}, true})});
    EXPECT_THAT(at(13, 100), Shows(red)) << "a box of half the height has a rim of half the width";
    EXPECT_THAT(at(14, 100), Shows(blue));
}

TEST_F(PainterTest, TextOfBothFacesIsCentredAndRimmed)
{
    for (const char* text : {"H", "한", "戦"}) {
        const clip::TextStyle style{.size = 40, .color = clip::rgb(red), .outline = 3, .outlineColor = clip::rgb(blue)};
        paint({item(clip::TextBlock{{90, 90}, style, clip::plainLines(text)})});
        const SDL_Rect bounds = ink();
        EXPECT_NEAR(bounds.x + bounds.w / 2., 100, 4) << text;
        EXPECT_NEAR(bounds.y + bounds.h / 2., 100, 4) << text;
        EXPECT_THAT(shot.values, testing::Contains(Shows(red))) << text;
        // The outline is 3 units or 6 pixels wide, so the fourth row of ink still lies within the
        // top rim.
        EXPECT_THAT(std::vector(shot.row(bounds.y + 3), shot.row(bounds.y + 4)), testing::Contains(Shows(blue)))
            << text;
    }
}

TEST_F(PainterTest, TheCacheKnowsGraphicsByContentAndDropsTheLongestUnused)
{
    const auto picture = [](const char* name) { return item(clip::Picture{name, {50, 50}}); };
    paint({picture("halves"), picture("frame")});
    // From here on a picture can be painted only if the cache still holds it.
    std::filesystem::remove_all(folder.file("art"));

    // Each round builds its graphics anew, so "frame" is found by its content and not by its
    // address. Being used every time keeps it, while 200 different texts push out "halves", which
    // then has to be read from the removed folder.
    for (int score = 0; score < 200; ++score)
        paint(
            {picture("frame"), item(clip::TextBlock{{90, 90}, {.size = 40}, clip::plainLines(std::to_string(score))})});
    EXPECT_THAT([&] { paint({picture("halves")}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("halves.svg is missing")));
}

TEST_F(PainterTest, OnlyWhatCoversTheWholeStageHidesWhatLiesBehind)
{
    const clip::Picture backdrop{"halves", stage.size()};
    clip::DrawItem faded = item(backdrop);
    faded.opacity = 0.9F;
    // Three fronts that nearly hide the stage: a disc with transparent corners, a backdrop one
    // unit aside, and one at less than full opacity.
    const clip::Drawing mayShowThrough{item(clip::Picture{"disc", stage.size()}), item(backdrop, {.tx = 51, .ty = 50}),
                                       faded};
    // Has no file and throws when painted, which tells whether the painter skipped what lies
    // behind.
    const clip::DrawItem missing = item(clip::Picture{"missing", {9, 9}});

    // Painting the fronts by themselves first shows that the exceptions expected below don't come
    // from them.
    paint(mayShowThrough);
    EXPECT_NO_THROW(paint({missing, item(backdrop)}));
    for (const clip::DrawItem& front : mayShowThrough) EXPECT_THROW(paint({missing, front}), std::runtime_error);
}

TEST_F(PainterTest, ABackdropDrawnInStripsShowsNoJoins)
{
    addPicture(
        "sky",
        "<linearGradient id='g' gradientUnits='userSpaceOnUse' x2='0' y2='20'><stop offset='0' stop-color='#000'/>"
        "<stop offset='1' stop-color='#00f'/></linearGradient><rect width='20' height='20' fill='url(#g)'/>");
    // The height of 510 rows makes the blue grow by one every two rows, so row 100 has to show 50.
    // A row repeated or left out at a join would put the rows after it off.
    const Bitmap sky = Rasteriser(Assets(folder.path())).rasterise(clip::Picture{"sky", {301, 510}}, 1).bitmap;
    for (int y = 0; y < sky.height; ++y) {
        ASSERT_THAT(sky.row(y)[150], Shows(y / 2)) << y;
        // The last column of an odd width, where a size rounded down would leave the edge partly
        // transparent.
        ASSERT_GE(alphaOf(sky.row(y)[300]), 254U) << y;
    }
}

TEST(Art, EveryPictureDrawsSomething)
{
    const Assets assets;
    Rasteriser rasteriser(assets);
    // Keeps the loop from passing on an empty list when the art isn't found.
    ASSERT_THAT(assets.pictureNames(), testing::Contains("icon"));
    for (const std::string& name : assets.pictureNames())
        EXPECT_TRUE(std::ranges::any_of(rasteriser.rasterise(clip::Picture{name, {48, 48}}, 1).bitmap.values, alphaOf))
            << name;
}

} // namespace
} // namespace tessaloom::desktop
