/*
 * Copies the reminder window's look out of the settings record, turning the photo flag's integer
 * into a bool.
 */
#include "core/poemwindow/PoemLook.h"

#include "core/settings/HealthSetting.h"

PoemLook LookOf(const HealthSetting& setting)
{
    PoemLook look;
    look.background = setting.GetBackgroundColor();
    look.usePhoto = setting.IsUsePhoto() != 0;
    setting.GetPhoto(look.photo);
    look.positionType = setting.GetPositionType();
    return look;
}
