#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

namespace platform
{

// Up and down arrows with a range and a position of their own (no buddy
// box). A press first reports (position, step); the arrows then take the new
// position, kept within their range, unless the handler refuses.
class SpinArrows final : public QWidget
{
    Q_OBJECT

public:
    // Returns false to keep the arrows where they are.
    using DeltaPosHandler = std::function<bool(int iPos, int iDelta)>;

    explicit SpinArrows(QWidget* parent = nullptr);

    void SetRange(int lower, int upper);
    void SetPos(int pos);
    int GetPos() const { return m_nPos; }
    void SetDeltaPosHandler(DeltaPosHandler handler) { m_handler = std::move(handler); }

    // What a press of the up (+1) or down (-1) arrow does.
    void Step(int delta);

private:
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    DeltaPosHandler m_handler;
};

} // namespace platform
