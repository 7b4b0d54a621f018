/*
 * Starts an Xvfb server, reads its number and puts it into this process's environment, where SDL
 * and the programs started later find it. Pictures are read from the file in which the server
 * keeps its screen, and clicks go through xdotool.
 */
#include "benchmark/display.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tessaloom::benchmark {
namespace {

using std::to_string;

constexpr int pixelBytes = 4;
constexpr std::streamoff rowBytes = std::streamoff{Display::width} * pixelBytes;

} // namespace

Display::Display()
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-br", "-fbdir", _folder.path(), "-screen", "0",
               to_string(width) + "x" + to_string(height) + "x24"})
{
    std::string number;
    // An empty line ends the loop too, as it holds no character that is not a digit, and then
    // counts as a failed start.
    do number = _server.line();
    while (number.find_first_not_of("0123456789") != std::string::npos); // its warnings come the same way
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
}

Display::~Display()
{
    _server.stop(SIGTERM);
}

/// The server keeps its screen in a file, which ends with the pixels.
std::string Display::rows(int first, int count) const
{
    std::string bytes(static_cast<std::size_t>(count * rowBytes), '\0');
    // Counting from the end skips the file's header, whatever its length. Row 540 begins (540 -
    // 1080) * 7680 = -4,147,200 bytes from the end.
    std::ifstream file(_folder.file("Xvfb_screen0"), std::ios::binary);
    if (!file.seekg((first - height) * rowBytes, std::ios::end).read(bytes.data(), count * rowBytes))
        throw std::runtime_error("cannot read the display");
    return bytes;
}

std::string Display::picture() const
{
    return rows(0, height);
}

bool Display::isBlack() const
{
    // One row is much cheaper to read than the picture, which matters to a caller that polls. The
    // fourth byte of a pixel is left out of the comparison.
    const std::string row = rows(height / 2, 1);
    for (std::size_t pixel = 0; pixel < row.size(); pixel += pixelBytes)
        if (row[pixel] != 0 || row[pixel + 1] != 0 || row[pixel + 2] != 0) return false;
    return true;
}

void Display::click(clip::Point pixel) const
{
    const auto whole = [](float value) { return to_string(static_cast<int>(value)); };
    test::Program({"xdotool", "mousemove", whole(pixel.x), whole(pixel.y), "click", "1"}).wait();
}

} // namespace tessaloom::benchmark
