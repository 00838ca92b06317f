#pragma once

#include <QWidget>

#include <cstdint>

// The calm fill over a monitor the reminder is not on: borderless, topmost,
// one colour, nothing to read, never the keyboard's. It goes with the
// reminder's windows.
class MonitorVeil final : public QWidget
{
    Q_OBJECT

public:
    explicit MonitorVeil(std::uint32_t color);

    std::uint32_t GetColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t m_color;
};
