// Writes a labelled contact sheet of each folder of pictures, drawn as the game draws them, and sheets of
// every screen in each language.

#include "desktop/graphics/screenshots.h"
#include "desktop/graphics/svg.h"
#include "driver/driver.h"
#include "game/data/language.h"
#include "support/temp_folder.h"
#include "tour/tour.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace {

using namespace tessaloom;
namespace fs = std::filesystem;

constexpr float sheetWidth = 1280, gap = 8, labelHeight = 18, narrowestCell = 96;
constexpr float largestPicture = 400;
/// Skills must be told apart at this size without their colours.
constexpr float greySkillSize = 66;
constexpr clip::Color paper = clip::rgb(0x5b5566);

// A drawing with the size it needs, which is known only once everything is laid out.
struct Sheet {
    clip::Drawing drawing;
    clip::Size size;
};

clip::DrawItem itemAt(clip::Graphic graphic, clip::Point centre)
{
    // The box is measured before the graphic is moved from. It also serves as the scissor, so
    // nothing shows outside the graphic's own size.
    const clip::Rect box = clip::Rect::around(centre, clip::sizeOf(graphic));
    return {.graphic = std::make_shared<const clip::Graphic>(std::move(graphic)),
            .transform = {.tx = centre.x, .ty = centre.y},
            .scissor = box};
}

/// Sets pictures in rows, each at its own size or shrunk to `largest`, over its name.
Sheet layOut(const desktop::Assets& assets, const std::vector<std::string>& names, float largest)
{
    clip::Drawing drawing;
    clip::Point corner{gap, gap};
    float bottom = 0;
    for (const std::string& name : names) {
        const clip::Size own = desktop::Svg(assets, name).size();
        // Pictures are never enlarged: with a largest side of 400, one of 800 by 400 is halved to
        // 400 by 200, and one of 50 by 50 stays as it is.
        const float scale = std::min(1.F, largest / std::max(own.width, own.height));
        const clip::Size size{own.width * scale, own.height * scale};
        const float width = std::max(size.width, narrowestCell);
        // A cell that would cross the right edge starts a new row below the lowest cell so far.
        // Cells 400 wide start at 8, 416 and 824; a fourth at 1232 would not fit, so it wraps.
        if (corner.x + width + gap > sheetWidth) corner = {gap, bottom};

        const clip::TextBlock label{
            {width, labelHeight}, {.size = 12}, clip::plainLines(fs::path(name).filename().string())};
        drawing.push_back(itemAt(clip::Picture{name, size}, corner + clip::Point{width / 2, size.height / 2}));
        drawing.push_back(itemAt(label, corner + clip::Point{width / 2, size.height + labelHeight / 2}));
        // The tallest cell decides where the next row starts. Rounding up keeps the sheet's height
        // a whole number.
        bottom = std::max(bottom, std::ceil(corner.y + size.height + labelHeight + gap));
        corner.x += width + gap;
    }
    // The paper goes in last, when the height is known, but at the front of the list, so that it
    // lies under the pictures.
    drawing.insert(drawing.begin(), itemAt(clip::Fill{{sheetWidth, bottom}, paper}, {sheetWidth / 2, bottom / 2}));
    return {std::move(drawing), {sheetWidth, bottom}};
}

desktop::Bitmap draw(const desktop::Assets& assets, const std::vector<std::string>& names, float largest)
{
    const Sheet sheet = layOut(assets, names, largest);
    return desktop::Screenshots(assets, sheet.size, 1).take(sheet.drawing);
}

desktop::Bitmap inGrey(desktop::Bitmap bitmap)
{
    for (desktop::Pixel& pixel : bitmap.values) {
        // The weights add up to 1, so the result fits a byte; pure red gives 0.3 * 255, cut to 76.
        const auto luma =
            static_cast<std::uint8_t>(0.3 * (pixel >> 16 & 0xff) + 0.59 * (pixel >> 8 & 0xff) + 0.11 * (pixel & 0xff));
        pixel = desktop::pixelOf({luma, luma, luma});
    }
    return bitmap;
}

/// Sets the tour's screens over their names, two rows to a sheet.
void writeScreenSheets(const fs::path& folder, const std::string& language)
{
    constexpr int columns = 5, rows = 2;
    constexpr clip::Size stage = clip::stageRect.size(), cell{stage.width + gap, stage.height + 2 * labelHeight};
    std::vector<clip::Drawing> sheets;
    int count = 0;
    const auto add = [&](const std::string& name, driver::Driver& driver) {
        // Places count from 0 to 9 and then start over: the eighth screen has place 7, so row 1
        // and column 2, and the eleventh opens a new sheet.
        const int place = count++ % (columns * rows), row = place / columns;
        const clip::Matrix move{.tx = cell.width * static_cast<float>(place % columns),
                                .ty = cell.height * static_cast<float>(row)};
        clip::Drawing& sheet = place == 0 ? sheets.emplace_back() : sheets.back();
        // The scissor is in sheet coordinates like the transform, so both must move; otherwise a
        // screen would be cut off at the place it had before.
        for (clip::DrawItem item : driver.drawing()) {
            item.transform = move * item.transform;
            item.scissor = move(item.scissor);
            sheet.push_back(std::move(item));
        }
        const clip::TextBlock label{{stage.width, 2 * labelHeight}, {}, clip::plainLines(name)};
        sheet.push_back(itemAt(label, move(clip::Point{stage.width / 2, stage.height + labelHeight})));
    };
    // A fresh folder for each language keeps one tour from finding the saves of another. It must
    // outlast the tour.
    const test::TempFolder saves;
    tour::takeTour({.dataDir = saves.path(), .language = language, .onScreen = add});

    // All sheets have the full size, so one renderer serves them all; a last sheet with fewer
    // screens leaves its other places empty.
    desktop::Screenshots screenshots({}, {columns * cell.width, rows * cell.height}, 1);
    for (int number = 1; const clip::Drawing& sheet : sheets)
        screenshots.write(sheet, folder / ("screens-" + language + "-" + std::to_string(number++) + ".png"));
}

void writeSheets(const fs::path& folder)
{
    const desktop::Assets assets;
    std::map<std::string, std::vector<std::string>> families;
    for (const std::string& name : assets.pictureNames()) {
        const std::size_t slash = name.find('/');
        // The part before the first slash names the sheet: "skills/a" goes to "skills", and a name
        // without a slash goes to "art".
        families[slash == std::string::npos ? "art" : name.substr(0, slash)].push_back(name);
    }

    fs::create_directories(folder);
    for (const auto& [family, names] : families)
        desktop::writePng(draw(assets, names, largestPicture), folder / (family + ".png"));
    // The skills are laid out and drawn again at the smaller size before they lose their colours.
    // Without a "skills" folder, at() throws and main reports it.
    desktop::writePng(inGrey(draw(assets, families.at("skills"), greySkillSize)), folder / "skills-grey.png");
    for (const game::Language language : game::allLanguages)
        writeScreenSheets(folder, std::string(game::languageCodes[language]));
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // A leading dash is refused, so that an option such as --help shows the usage instead of
        // making a folder of that name.
        if (argc != 2 || argv[1][0] == '-') throw std::runtime_error("usage: tessaloom-sheets OUT_DIR");
        writeSheets(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
