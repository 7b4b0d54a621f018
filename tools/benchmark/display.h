#pragma once

#include "clip/geometry.h"
#include "support/program.h"
#include "support/temp_folder.h"

namespace tessaloom::benchmark {

/// A virtual full-HD display, on which this program and all that it starts open their windows.
class Display {
public:
    static constexpr int width = 1920, height = 1080;

    Display();
    ~Display();

    /// The bytes of all pixels.
    std::string picture() const;
    /// Whether no window shows anything on the middle row.
    bool isBlack() const;
    void click(clip::Point pixel) const;

private:
    std::string rows(int first, int count) const;

    test::TempFolder _folder;
    test::Program _server;
};

} // namespace tessaloom::benchmark
