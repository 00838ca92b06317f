#pragma once

#include <cstdint>
#include <string>

class HealthSetting;

// What the reminder window draws besides the poem: the settings it needs,
// copied when the window is made, so the window reads no settings itself.
struct PoemLook
{
    std::uint32_t background = 0xFFFFFFFFu; // ARGB
    bool usePhoto = false;
    std::string photo;
    int positionType = 1; // 0 centred with its proportions, 1 stretched

    bool operator==(const PoemLook& other) const
    {
        return background == other.background && usePhoto == other.usePhoto &&
               photo == other.photo && positionType == other.positionType;
    }
};

PoemLook LookOf(const HealthSetting& setting);
