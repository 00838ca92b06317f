/*
 * Keeps the extra windows of one reminder in step with its own poem window, one entry per other
 * monitor. Prepare or Show records the main window and calls Replan. Show also connects to screens
 * being added or removed and to each screen's geometry and dots-per-inch signals, and every one of
 * these calls Replan again. Replan turns the screens into monitor areas, takes a plan per monitor
 * from PlanMonitorWindows, re-places the main window when its monitor or place changed, drops or
 * creates entries, and shows them only while m_bShown is set. End disconnects every watch and
 * destroys the entries.
 */
#include "gui/poemwindow/ReminderWindows.h"

#include "core/poems/Poem.h"
#include "core/settings/BreakRules.h"
#include "core/support/LogFile.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/poemwindow/MonitorVeil.h"
#include "platform/services/TaskbarHint.h"
#include "platform/services/WorkArea.h"

#include <QGuiApplication>

#include <algorithm>

namespace
{
// Edges with right and bottom exclusive: a rect at x 0 that is 1920 wide gives right 1920, not the
// 1919 of QRect::right().
WorkAreaEdges EdgesOf(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// Replan leaves a window untouched when its new plan passes this test: same kind, the layout
// fields compared here, and the same scale.
bool SamePlace(const MonitorWindowPlan& a, const MonitorWindowPlan& b)
{
    const PoemWindowLayout& x = a.layout;
    const PoemWindowLayout& y = b.layout;
    return a.kind == b.kind && x.x == y.x && x.y == y.y && x.width == y.width &&
           x.height == y.height && x.sideMargins == y.sideMargins && x.endMargins == y.endMargins &&
           a.scale == b.scale;
}

void LogPlace(const char* what, const PoemWindowLayout& layout)
{
    WriteLog("INFO:%s at:%d,%d,width=%d,height=%d", what, layout.x, layout.y, layout.width,
             layout.height);
}
} // namespace

ReminderWindows::ReminderWindows(QObject* parent) : QObject(parent) {}

// Ends like End: the watches are disconnected and the extra windows destroyed, while the main
// window is left alone.
ReminderWindows::~ReminderWindows()
{
    End();
}

// With kPointerMonitor chosen it returns right after End, so nothing is recorded or composed.
// Otherwise Replan runs with m_bShown false, so the windows are made and composed but stay hidden.
void ReminderWindows::Prepare(CPoemDisplayDlg* main)
{
    End();
    if (main == nullptr || m_nChoice == BreakRules::kPointerMonitor)
        return;
    m_pMain = main;
    Replan();
}

// A different main window from the one prepared drops what was prepared; the same one keeps the
// entries Prepare composed, so Replan mostly has them to show.
void ReminderWindows::Show(CPoemDisplayDlg* main)
{
    if (main == nullptr)
        return;
    if (m_pMain != main)
        End();
    m_pMain = main;
    m_bShown = true;
    // Old watches go first, so a repeated Show does not connect each signal twice and run Replan
    // twice per change.
    StopWatching();
    auto* app = qGuiApp;
    // The new screen is watched before the replan, so later changes of its geometry or scale reach
    // Replan too.
    m_watches.push_back(connect(app, &QGuiApplication::screenAdded, this,
                                [this](QScreen* screen)
                                {
                                    Watch(screen);
                                    Replan();
                                }));
    // The removed screen is passed in, so Replan leaves it out even if screens() still lists it
    // when the signal comes.
    m_watches.push_back(connect(app, &QGuiApplication::screenRemoved, this,
                                [this](QScreen* screen) { Replan(screen); }));
    for (QScreen* screen : QGuiApplication::screens())
        Watch(screen);
    Replan();
}

// Each connection joins m_watches, so StopWatching can undo it together with the application-wide
// ones.
void ReminderWindows::Watch(QScreen* screen)
{
    const auto replan = [this] { Replan(); };
    m_watches.push_back(connect(screen, &QScreen::geometryChanged, this, replan));
    m_watches.push_back(connect(screen, &QScreen::availableGeometryChanged, this, replan));
    // A new scale comes with new dots per inch.
    m_watches.push_back(connect(screen, &QScreen::logicalDotsPerInchChanged, this, replan));
    m_watches.push_back(connect(screen, &QScreen::physicalDotsPerInchChanged, this, replan));
}

void ReminderWindows::StopWatching()
{
    for (const QMetaObject::Connection& watch : m_watches)
        disconnect(watch);
    m_watches.clear();
}

// Only hides: entries, plans and watches stay, and only End destroys the windows.
void ReminderWindows::Hide()
{
    m_bShown = false;
    for (Entry& entry : m_entries)
        entry.window->hide();
}

// Clearing the entries destroys their windows through their unique_ptr; the main window is only
// forgotten, never destroyed here.
void ReminderWindows::End()
{
    StopWatching();
    m_entries.clear();
    m_pMain = nullptr;
    m_bShown = false;
}

// m_pMain is a QPointer, so once the main window is destroyed it reads as null and matches no
// window passed in.
bool ReminderWindows::IsFor(const CPoemDisplayDlg* main) const
{
    return main != nullptr && m_pMain.data() == main;
}

// The pointers stay owned by the entries and last only until the next Replan or End drops them.
std::vector<QWidget*> ReminderWindows::GetWindows() const
{
    std::vector<QWidget*> windows;
    for (const Entry& entry : m_entries)
        windows.push_back(entry.window.get());
    return windows;
}

// Does nothing without a main window that holds a poem. The screen list is read fresh, minus
// going, and an index into it is also the index of that monitor's plan for the whole pass.
void ReminderWindows::Replan(const QScreen* going)
{
    CPoemDisplayDlg* main = m_pMain;
    if (main == nullptr || main->GetPoem() == nullptr)
        return;
    QList<QScreen*> screens = QGuiApplication::screens();
    // The const_cast only matches removeAll's element type; the screen is compared, not changed.
    screens.removeAll(const_cast<QScreen*>(going));

    // The reminder stays on its monitor; when that one is gone, it goes
    // where a reminder would go now, never off every screen.
    QScreen* mainScreen = main->GetPlacedScreen();
    if (mainScreen == nullptr || !screens.contains(mainScreen))
    {
        mainScreen = platform::GetReminderScreen(main->FollowsPointer());
        // When even the reminder's usual screen is not in the list, the first screen is taken;
        // with no screens at all, every entry goes.
        if (!screens.contains(mainScreen))
            mainScreen = screens.isEmpty() ? nullptr : screens.first();
    }
    if (mainScreen == nullptr)
    {
        m_entries.clear();
        return;
    }

    // One area per screen in list order, with its full geometry, work area and device pixel ratio,
    // so plans[i] belongs to screens[i].
    std::vector<MonitorArea> monitors;
    for (QScreen* screen : screens)
        monitors.push_back({EdgesOf(screen->geometry()), EdgesOf(platform::GetWorkAreaOf(screen)),
                            static_cast<float>(screen->devicePixelRatio())});
    // mainIndex is never negative here, since mainScreen was checked to be in screens.
    const int mainIndex = static_cast<int>(screens.indexOf(mainScreen));
    std::vector<MonitorWindowPlan> plans = PlanMonitorWindows(
        monitors, mainIndex, m_nChoice, main->GetFontSize(), main->GetPoem()->GetLineCount(),
        main->GetWidestLine(), platform::ProgramPlacesWindows());

    // The reminder's own window, re-placed when its monitor changed; on the
    // pointer's monitor alone only when that is gone, as it always stood.
    MonitorWindowPlan& mainPlan = plans[static_cast<std::size_t>(mainIndex)];
    // A main window not scaled to its screen is planned at scale 1, with its picture key
    // recomputed for that scale, before it is compared or placed.
    if (!main->IsScaledToScreen())
    {
        mainPlan.scale = 1.0f;
        mainPlan.picture = PictureKeyOf(mainPlan.layout, 1.0f);
    }
    // Only while shown: a prepared, hidden main window is never moved here. After PlaceAt the
    // window is composed again only when it has no picture for its new place.
    if (m_bShown && mainPlan.kind == MonitorWindowKind::Poem &&
        (main->GetPlacedScreen() != mainScreen ||
         (m_nChoice != BreakRules::kPointerMonitor && !SamePlace(main->GetPlan(), mainPlan))))
    {
        main->PlaceAt(mainScreen, mainPlan);
        if (!main->HasPictureFor())
            main->Compose();
        LogPlace("Poem window placed again", mainPlan.layout);
    }

    // Windows of monitors that are gone, or that are to show nothing now.
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry)
                       {
                           // An index below zero means the entry's screen is gone. The main
                           // monitor's index drops it too, and so does a changed kind, since one
                           // window cannot turn from veil to poem window or back.
                           const int i = static_cast<int>(screens.indexOf(entry.screen));
                           return i < 0 || i == mainIndex ||
                                  plans[static_cast<std::size_t>(i)].kind != entry.plan.kind;
                       }),
        m_entries.end());

    // Every other screen with something to show gets an entry: a missing one is made, an existing
    // one with an unchanged plan is skipped, and any other is re-placed.
    for (int i = 0; i < static_cast<int>(screens.size()); ++i)
    {
        const MonitorWindowPlan& plan = plans[static_cast<std::size_t>(i)];
        if (i == mainIndex || plan.kind == MonitorWindowKind::None)
            continue;
        QScreen* screen = screens[i];
        auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                  [screen](const Entry& entry) { return entry.screen == screen; });
        if (found == m_entries.end())
        {
            Entry entry;
            entry.screen = screen;
            if (plan.kind == MonitorWindowKind::Veil)
                entry.window = std::make_unique<MonitorVeil>(VeilColor(main->GetBackground()));
            else
            {
                // A copy of the main window's poem and look. Escape there is passed on as
                // escapePressed, and the window shows without taking the keyboard from the main
                // window.
                auto window = std::make_unique<CPoemDisplayDlg>(*main->GetPoem(), main->GetLook());
                window->SetEscapeHandler([this] { emit escapePressed(); });
                platform::KeepOffTaskbar(window.get());
                window->setAttribute(Qt::WA_ShowWithoutActivating);
                entry.window = std::move(window);
            }
            m_entries.push_back(std::move(entry));
            // push_back may move the elements, so the iterator is taken afresh, pointing at the
            // new last entry.
            found = m_entries.end() - 1;
        }
        else if (SamePlace(found->plan, plan))
            continue;
        found->plan = plan;

        if (plan.kind == MonitorWindowKind::Veil)
        {
            found->window->setGeometry(plan.layout.x, plan.layout.y, plan.layout.width,
                                       plan.layout.height);
            // Where the compositor places windows, full screen is how one asks
            // for a monitor.
            if (!platform::ProgramPlacesWindows())
            {
                found->window->setScreen(screen);
                found->window->setWindowState(Qt::WindowFullScreen);
            }
        }
        else
        {
            auto* window = static_cast<CPoemDisplayDlg*>(found->window.get());
            window->PlaceAt(screen, plan);
            // Composed once for each size: equal windows share one picture.
            const CPoemDisplayDlg* source = nullptr;
            // sharesPictureWith names a monitor's index, negative for none. The source is the main
            // window or a poem entry on that screen, and its picture is taken only when its key
            // equals this window's; otherwise this window composes its own if it has none.
            if (plan.sharesPictureWith == mainIndex)
                source = main;
            else if (plan.sharesPictureWith >= 0)
            {
                QScreen* other = screens[plan.sharesPictureWith];
                for (const Entry& entry : m_entries)
                    if (entry.screen == other && entry.plan.kind == MonitorWindowKind::Poem)
                        source = static_cast<const CPoemDisplayDlg*>(entry.window.get());
            }
            if (source != nullptr && source->HasPictureFor() &&
                source->GetPictureKey() == window->GetPictureKey())
                window->TakePicture(*source);
            else if (!window->HasPictureFor())
                window->Compose();
        }
        // Marks the entry as placed anew, so the loop below shows, raises and logs it again.
        found->onScreen = false;
    }
    // While only prepared, the windows stay hidden; the Replan that Show runs puts them on screen.
    if (!m_bShown)
        return;
    for (Entry& entry : m_entries)
    {
        if (entry.onScreen)
            continue;
        LogPlace(entry.plan.kind == MonitorWindowKind::Veil ? "Monitor dimmed"
                                                            : "Poem window on another monitor",
                 entry.plan.layout);
        entry.window->show();
        entry.window->raise();
        entry.onScreen = true;
    }
}
