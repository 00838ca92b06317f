#pragma once

#include "core/poemwindow/PoemLook.h"

#include "core/poemwindow/MonitorPlan.h"
#include "core/poemwindow/PoemLayout.h"
#include "platform/controls/Accessibility.h"
#include "platform/files/Files.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KRMainSettingDlg;
class Poem;
class QLabel;
class QPainter;

// The reminder window: borderless, topmost, centred, showing one poem. It
// tells its owner page when it dies, whoever deletes it.
class CPoemDisplayDlg final : public QWidget, public platform::AlertText
{
    Q_OBJECT

public:
    static constexpr float kFontSize = 24.0f;
    static constexpr const char* kFontFace = "Times New Roman";

    // When the poem is read: now, as it is to be shown, or ahead of its
    // showing, then logging and writing nothing until it is shown.
    enum class PoemReading
    {
        Now,
        Ahead,
    };

    // Loads the poem; creates no window yet. The owner page learns of the
    // window's end from its destroyed signal. followPointer: placed on the
    // pointer's monitor, else on the primary one.
    CPoemDisplayDlg(KRMainSettingDlg* owner, const std::string& poemFile, PoemLook look,
                    bool followPointer, PoemReading reading = PoemReading::Now);
    // A window for another monitor, showing a poem already read and
    // measured by the reminder's own window: it reads and logs nothing.
    CPoemDisplayDlg(const Poem& poem, PoemLook look);
    ~CPoemDisplayDlg() override;

    // Composes the picture ahead of time, the window still hidden, so that
    // CreateAndShow has only to show it.
    void Prepare();
    // Whether a prepared window shows that poem with that look and placement,
    // read ahead from the poem file and photo that are there now.
    bool IsPreparedFor(const std::string& poemFile, const PoemLook& look, bool followPointer) const;
    // At the tick that shows a prepared window: logs what reading the poem
    // ahead held back, or does a load that had files to write now (composing
    // again should its lines come out otherwise).
    // True when the poem came out otherwise and the picture was composed again.
    bool SettleReading();
    // Sizes and places the window for its poem, composes its picture unless
    // one of that size is ready, then shows and activates it.
    void CreateAndShow();
    // What Escape does: the window goes at once, the object right after.
    void CloseAtOnce();

    // Composes the picture at the device pixels of the monitor it is laid
    // out on, not at one pixel for each of the desktop's.
    void SetScaledToScreen(bool on) { m_bScaledToScreen = on; }
    // The monitor it was last laid out on; null before, or once it is gone.
    QScreen* GetPlacedScreen() const { return m_pPlacedScreen; }
    const MeasuredBox& GetWidestLine() const { return m_rcWidestLine; }
    float GetFontSize() const { return m_fFontSize; }
    float GetScale() const { return m_fScale; }
    bool IsScaledToScreen() const { return m_bScaledToScreen; }
    bool FollowsPointer() const { return m_bFollowPointer; }
    const PoemLook& GetLook() const { return m_look; }
    std::uint32_t GetBackground() const { return m_crBackground; }
    // Where it was laid out, as a plan for one monitor would put it.
    MonitorWindowPlan GetPlan() const;
    // Takes a place worked out for it on that monitor; its picture is then
    // composed or taken from a window composed alike.
    void PlaceAt(QScreen* screen, const MonitorWindowPlan& plan);
    PictureKey GetPictureKey() const;
    bool HasPictureFor() const { return !m_picture.isNull() && m_pictureKey == GetPictureKey(); }
    void Compose() { UpdateLayeredImage(); }
    void TakePicture(const CPoemDisplayDlg& from);
    // What Escape does instead of closing this window alone.
    void SetEscapeHandler(std::function<void()> handler) { m_onEscape = std::move(handler); }
    // One line along the bottom edge over the poem (empty: none).
    void SetNote(const QString& note);
    QString GetNote() const;

    const Poem* GetPoem() const { return m_pPoem.get(); }
    // The picture the window shows, composed once when it was created.
    const QImage& GetPicture() const { return m_picture; }
    bool HasSideMargins() const { return m_bSideMargins; }
    bool HasEndMargins() const { return m_bEndMargins; }

    // The poem's lines in reading order, one a line, for screen readers;
    // the window's accessible name is the poem's name.
    QString AccessibleAlertText() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Init();
    void ComputeLayout();
    void MeasureLines();

    // Composes the picture: white, then the photo or the background colour,
    // then the lines, then every pixel made opaque.
    void UpdateLayeredImage();
    // True only when the settings' photo was drawn.
    bool DrawBackgroundPhoto(QPainter& painter, int width, int height);
    void DrawPoemText(QPainter& painter);
    void GetTextMargins(float& left, float& top, float& right, float& bottom) const;

    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bDragMove = true;
    bool m_bFollowPointer;
    PoemLook m_look;
    std::uint32_t m_crBackground;
    float m_fFontSize = kFontSize;
    QColor m_textColor{0, 0, 0, 255};
    QFont m_font;
    std::string m_strPoemFile;
    std::unique_ptr<Poem> m_pPoem;
    MeasuredBox m_rcWidestLine;
    bool m_bSideMargins = false;
    bool m_bEndMargins = false;

    QImage m_picture;
    PictureKey m_pictureKey;
    bool m_bScaledToScreen = false;
    float m_fScale = 1.0f;
    QPointer<QScreen> m_pPlacedScreen;
    std::function<void()> m_onEscape;
    QLabel* m_pNote = nullptr; // made with the first note

    // A poem read ahead: the files as they were then, and its log lines.
    bool m_bReadAhead = false;
    bool m_bReadComplete = true;
    std::vector<std::string> m_heldLog;
    platform::FileStamp m_poemStamp;
    platform::FileStamp m_photoStamp;
};
