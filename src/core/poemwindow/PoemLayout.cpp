/*
 * Turns a work area and measured poem lines into the reminder window's size, place and text area,
 * and sizes the background photo. ComputePoemLayout sets the margin flags that GetTextMargins
 * reads, and ColumnPositions steps through the resulting area.
 */
#include "core/poemwindow/PoemLayout.h"

#include <algorithm>

LineWidths PickWidestLine(const std::vector<MeasuredBox>& boxes)
{
    LineWidths result;
    float max = 0.0f;
    for (const MeasuredBox& box : boxes)
    {
        // An empty list returns no lengths and an all-zero widest box.
        const float w = ((box.X + box.Width) - box.X) + 1.0f;
        result.layoutLengths.push_back(static_cast<int>(w));
        if (w > max) // on equal widths the first line wins
        {
            max = w;
            result.widest = box;
        }
    }
    return result;
}

PoemWindowLayout ComputePoemLayout(const WorkAreaEdges& area, float fontSize, int lineCount,
                                   const MeasuredBox& widest)
{
    PoemWindowLayout layout;
    const int workWidth = area.right - area.left;
    const int workHeight = area.bottom - area.top;
    layout.width = workWidth;
    layout.height = workHeight;

    const float maxw = (widest.X + widest.Width) - widest.X;
    // A 600 px widest line in a 1040 px work area gives height 648 with end margins; a line
    // shorter than one font size never shrinks the window.
    if (fontSize <= maxw && maxw + 48.0f < static_cast<float>(workHeight))
    {
        layout.height = static_cast<int>(maxw) + 48;
        layout.endMargins = true;
    }

    // Each line takes 2.5 font sizes of width for every two lines (30 n at 24 px).
    const int columns =
        static_cast<int>(static_cast<float>(lineCount) * 0.5f * 2.5f * fontSize) + 100;
    // 12 lines at 24 px give 460 px; in a 1920 px work area that width wins and the window is
    // centred at left + 730.
    if (columns < workWidth)
    {
        layout.width = columns;
        layout.sideMargins = true;
    }

    // Centred in the work area, wherever panels put its left and top edges.
    layout.x = area.left + (workWidth - layout.width) / 2;
    layout.y = area.top + (workHeight - layout.height) / 2;
    return layout;
}

void FitImageRect(PixelBox& box, int imageWidth, int imageHeight)
{
    const float w = static_cast<float>(box.right - box.left);
    const float h = static_cast<float>(box.bottom - box.top);
    const float r = static_cast<float>(imageWidth) / static_cast<float>(imageHeight);
    const int wi = box.right - box.left;
    const int hi = box.bottom - box.top;
    // When the box is relatively taller than the image, its width is kept and the height w / r is
    // centred, so a 1000×1000 box with a 2:1 image gives top 250 and bottom 750.
    if (w / h < r)
    {
        const int f = static_cast<int>(w / r);
        box.top = (hi - f) / 2;
        box.bottom = (hi + f) / 2;
    }
    else
    {
        const int f = static_cast<int>(r * h);
        box.left = (wi - f) / 2;
        box.right = (wi + f) / 2;
    }
}

DecodeSize CoveringDecodeSize(int imageWidth, int imageHeight, int drawnWidth, int drawnHeight)
{
    // A decoder scaled by 1/k gives the size divided by k, rounded up.
    const auto scaled = [](int size, int k) { return (size + k - 1) / k; };
    int k = 8;
    // For 4000×3000 drawn at 800×600, 1/8 gives 500×375, which is too small, so 1/4 gives
    // 1000×750.
    while (k > 1 && (scaled(imageWidth, k) < drawnWidth || scaled(imageHeight, k) < drawnHeight))
        k /= 2;
    return {scaled(imageWidth, k), scaled(imageHeight, k)};
}

void FillPixels(std::uint32_t value, std::uint32_t* pixels, int width, int height)
{
    // Multiplied in size_t, so width × height cannot overflow int.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::fill(pixels, pixels + count, value);
}

TextArea GetTextMargins(int width, int height, bool sideMargins, bool endMargins)
{
    TextArea area;
    area.left = sideMargins ? 50.0f : 0.0f;
    area.right = static_cast<float>(sideMargins ? width - 50 : width - 1);
    area.top = endMargins ? 24.0f : 0.0f;
    area.bottom = static_cast<float>(endMargins ? height - 24 : height - 1);
    return area;
}

std::vector<float> ColumnPositions(const TextArea& area, float fontSize, int lineCount)
{
    std::vector<float> positions;
    float x = area.left;
    // At font size 24 from left 50 the positions run 50, 110, 110, 170: each odd line's x is where
    // the next even line starts.
    for (int i = 0; i < lineCount && x <= area.right; ++i)
    {
        if (i % 2 == 0)
        {
            positions.push_back(x);
            x += 1.5f * fontSize;
        }
        else
        {
            x += fontSize;
            positions.push_back(x);
        }
    }
    return positions;
}
