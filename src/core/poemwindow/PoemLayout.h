#pragma once

#include <cstdint>
#include <vector>

// Size and place of the reminder window, from the work area and the measured
// poem lines. Single-precision arithmetic, truncating conversions and integer
// halvings, so the same poem lands on the same pixels everywhere.

struct MeasuredBox
{
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};

struct LineWidths
{
    std::vector<int> layoutLengths; // trunc(width + 1) of each line
    MeasuredBox widest;             // box of the first of the widest lines
};

struct PoemWindowLayout
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool sideMargins = false; // narrower than the work area: 50 px left and right
    bool endMargins = false;  // lower than the work area: 24 px top and bottom
};

// Work area as left, top, right, bottom (right and bottom exclusive).
struct WorkAreaEdges
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

LineWidths PickWidestLine(const std::vector<MeasuredBox>& boxes);

PoemWindowLayout ComputePoemLayout(const WorkAreaEdges& area, float fontSize, int lineCount,
                                   const MeasuredBox& widest);

// An integer box given by its edges, as the photo is placed with them.
struct PixelBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Shrinks the box (which starts at 0, 0) to the image's proportions, centred:
// by height when the image is relatively wider, else (also when equal) by width.
void FitImageRect(PixelBox& box, int imageWidth, int imageHeight);

// The size to decode a photo at, for a reader that scales by 1/2, 1/4 or 1/8
// while decoding (JPEG): the smallest of those, or the full size, that still
// covers the drawn size, so only a smooth downscale remains.
struct DecodeSize
{
    int width = 0;
    int height = 0;
};
DecodeSize CoveringDecodeSize(int imageWidth, int imageHeight, int drawnWidth, int drawnHeight);

// Sets every one of width x height 32-bit pixels to value.
void FillPixels(std::uint32_t value, std::uint32_t* pixels, int width, int height);

// The area the poem lines are drawn in: 50 px side margins and 24 px end
// margins when the window was made narrower or lower than the work area.
struct TextArea
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

TextArea GetTextMargins(int width, int height, bool sideMargins, bool endMargins);

// The x of each line that gets drawn: even lines stand on their column's left
// edge and advance x by 1.5 f after drawing, odd lines advance x by f first
// and hang from their column's right edge. Drawing stops at the first line
// that starts right of `right`.
std::vector<float> ColumnPositions(const TextArea& area, float fontSize, int lineCount);
