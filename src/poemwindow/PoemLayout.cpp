#include "poemwindow/PoemLayout.h"

LineWidths PickWidestLine(const std::vector<MeasuredBox>& boxes)
{
    LineWidths result;
    float max = 0.0f;
    for (const MeasuredBox& box : boxes)
    {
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
    if (fontSize <= maxw && maxw + 48.0f < static_cast<float>(workHeight))
    {
        layout.height = static_cast<int>(maxw) + 48;
        layout.endMargins = true;
    }

    // Each line takes 2.5 font sizes of width for every two lines (30 n at 24 px).
    const int columns =
        static_cast<int>(static_cast<float>(lineCount) * 0.5f * 2.5f * fontSize) + 100;
    if (columns < workWidth)
    {
        layout.width = columns;
        layout.sideMargins = true;
    }

    // Centred in a box of the work area's size at the screen origin.
    layout.x = (area.right - layout.width - area.left) / 2;
    layout.y = (area.bottom - area.top - layout.height) / 2;
    return layout;
}
