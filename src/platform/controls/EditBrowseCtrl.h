#pragma once

#include <QLineEdit>

class QToolButton;

namespace platform
{

// A line edit with a browse button inside its right edge.
class EditBrowseCtrl : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditBrowseCtrl(QWidget* parent = nullptr);

    // What the browse button does; public so the page's tests can press it.
    virtual void OnBrowse();

    QToolButton* GetBrowseButton() const { return m_pBrowse; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_pBrowse;
};

} // namespace platform
