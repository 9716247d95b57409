// Lays the report's document model out on pages: text runs, ruled lines and pictures placed
// in points on an A4 page, measured on fixed-pitch metrics (a half-width character is half an
// em, any other character one em), so preformatted columns line up and the layout is tested
// without any font or screen. The output tool only paints what this gives.
#pragma once

#include "report/markup.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeko::layout {

struct TextRun {
    double x = 0, y = 0; // start of the baseline
    double size = 10;    // em in points
    bool bold = false;
    std::string text; // UTF-8
};

struct Rule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.5;
};

struct Picture {
    double x = 0, y = 0, w = 0, h = 0;
    std::string src; // as the report names it
};

struct Page {
    int number = 1; // runs through the file from 1
    std::vector<TextRun> texts;
    std::vector<Rule> rules;
    std::vector<Picture> pictures;
};

struct Options {
    double pageWidth = 595.276; // A4 portrait, points
    double pageHeight = 841.890;
    double margin = 56.693;  // 20 mm on every side
    double lineFactor = 1.5; // line pitch over the font size
    // A picture's width and height in any unit (only their ratio counts); nothing when the
    // picture is missing, which then shows as a framed box with its name.
    std::function<std::optional<std::pair<double, double>>(const std::string& src)> pictureSize;
    // The text in a missing picture's box; none: the picture's file name.
    std::function<std::string(const std::string& src)> missingPictureText;
    // How many runs a long document's blocks and pages are shared out in, each on a core of
    // its own (the pages are the same whatever the number); 0: one a core for a long document.
    std::size_t runs = 0;
};

// Width in half-width characters of a UTF-8 text.
int HalfWidths(std::string_view utf8);

std::vector<Page> Layout(const markup::Document& doc, const Options& options);

// The file name a picture path ends in, for paths written with "\" or "/".
std::string PictureFileName(std::string_view src);

} // namespace zeko::layout
