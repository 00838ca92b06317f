#pragma once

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
