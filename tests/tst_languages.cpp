/*
 * Checks the program in each language it ships: which catalogue the environment or system list
 * picks, that catalogues are installed and give translated texts and dates, and that forms grown
 * for longer texts still fit them. GrowForm is checked on bare rectangles with worked numbers,
 * then FitFormToText and the real windows, measured in the font that language's desktop would use.
 * Each test slot runs between init and cleanup, which share the process objects, the settings
 * sheet, one translator and the saved application font. Helpers read the drawn form files, list
 * the controls a user sees, and check that texts fit and controls do not overlap.
 */
#include "core/control/ControlStatus.h"
#include "core/history/HistoryCommand.h"
#include "core/settings/ConfigManager.h"
#include "core/support/UiLanguage.h"
#include "gui/app/CNotifyDesktopAlertWnd.h"
#include "gui/app/KindrestPropSheet.h"
#include "gui/app/Translations.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/settings/KRMainSettingDlg.h"
#include "gui/support/CKindrestAboutDlg.h"
#include "platform/controls/FormFit.h"
#include "platform/controls/FormGrowth.h"
#include "platform/controls/PropertyPage.h"
#include "platform/services/SystemTray.h"

#include "TestFiles.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <string_view>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

// QFETCH and addColumn need these vector types registered as metatypes.
Q_DECLARE_METATYPE(std::vector<platform::FormItem>)
Q_DECLARE_METATYPE(std::vector<QRect>)

namespace
{
using platform::FormItem;

// The rectangles a form file draws, by object name, and the form's size.
struct DrawnForm
{
    // Geometry of each inner widget, keyed by its object name; a later widget with the same name
    // overwrites the earlier one.
    std::map<QString, QRect> rects;
    // Size from the outermost widget's geometry; stays invalid when the file has none.
    QSize size;
};

// Walks the XML, tracking which widget each geometry property belongs to. If the file cannot be
// opened it returns an empty form, which the caller's size and non-empty checks then fail.
DrawnForm ReadForm(const QString& path)
{
    DrawnForm form;
    QFile file(path);
    // An unopened file yields an empty form and no error here; callers detect that.
    if (!file.open(QIODevice::ReadOnly))
        return form;
    QXmlStreamReader xml(&file);
    // A stack: pushed at each widget start, popped at its end, so last() is the widget whose
    // properties are being read.
    QStringList names; // the widgets being read, outermost first
    while (!xml.atEnd())
    {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget"))
            names << xml.attributes().value(QLatin1String("name")).toString();
        else if (xml.isEndElement() && xml.name() == QLatin1String("widget"))
            names.removeLast();
        else if (xml.isStartElement() && xml.name() == QLatin1String("property") &&
                 xml.attributes().value(QLatin1String("name")) == QLatin1String("geometry"))
        {
            // x, y, width and height, in the order the rect element lists them.
            int values[4] = {};
            for (int& value : values)
            {
                // On the first pass this lands on rect, which the next line steps over to reach x.
                xml.readNextStartElement(); // rect, then x, y, width, height
                if (xml.name() == QLatin1String("rect"))
                    xml.readNextStartElement();
                // readElementText leaves the reader at x's end tag, so the next
                // readNextStartElement finds y, and so on.
                value = xml.readElementText().toInt();
            }
            const QRect rect(values[0], values[1], values[2], values[3]);
            // Only the outermost widget is on the stack, so this geometry is the whole form's size
            // rather than a control's.
            if (names.size() == 1)
                form.size = rect.size();
            else
                form.rects[names.last()] = rect;
        }
    }
    return form;
}

// The font a desktop in that language writes in: the family fontconfig
// takes for the application's font there. A Japanese desktop draws even
// Latin letters in a Japanese font, whose letters and lines are larger than
// those the build machine's locale draws Japanese with.
QFont DesktopFont(QFont font, const QString& language)
{
    // Fontconfig names languages "zh-cn"; the pseudo-language is English.
    const QString lang = language.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    // For example "ja_JP" gives "Family:lang=ja-jp", while "en_XA" and "en_GB" both become
    // "lang=en".
    const QByteArray name = (font.family() + QLatin1String(":lang=") +
                             (lang.startsWith(QLatin1String("en")) ? QStringLiteral("en") : lang))
                                .toUtf8();
    // A null pattern leaves the font unchanged.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.constData()));
    if (pattern == nullptr)
        return font;
    // Config substitution, then defaults, must come before matching so the result is the family
    // fontconfig would really pick for that language.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The match is a new pattern owned here and destroyed below; if nothing matches, the family
    // stays as given.
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result))
    {
        FcChar8* family = nullptr;
        // Index 0 is the best family of the match; when it has none the original family is kept.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            font.setFamily(QString::fromUtf8(reinterpret_cast<const char*>(family)));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return font;
}

// What the user sees of a window: controls showing, with texts.
QList<QWidget*> Shown(QWidget* window)
{
    // Only widgets inside the window itself; child windows are skipped, and isVisibleTo also
    // counts a widget as shown before the window is on screen.
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(window))
            shown << w;
    return shown;
}

// The widget's rectangle in the window's coordinates, found by mapping its origin through all its
// parents.
QRect InWindow(const QWidget* w, const QWidget* window)
{
    return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

// Object name and class, used to name controls in failure messages.
QString Name(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(),
                                         QLatin1String(w->metaObject()->className()));
}

// No text needs more room than it has, nothing stands outside the window,
// and no two controls side by side overlap.
void CheckFits(QWidget* window, const QString& where)
{
    // An empty list fails at once, because a window with nothing shown would otherwise pass every
    // check.
    const QList<QWidget*> shown = Shown(window);
    QVERIFY2(!shown.isEmpty(), qPrintable(where));
    for (QWidget* w : shown)
    {
        const QString what = where + QLatin1String(": ") + Name(w);
        // A negative width or height from TextNeed means no need on that axis, and that check is
        // skipped.
        const QSize need = platform::TextNeed(w);
        if (need.width() >= 0)
            QVERIFY2(w->width() >= need.width(),
                     qPrintable(QStringLiteral("%1 is %2 wide, its text needs %3")
                                    .arg(what)
                                    .arg(w->width())
                                    .arg(need.width())));
        if (need.height() >= 0)
            QVERIFY2(w->height() >= need.height(),
                     qPrintable(QStringLiteral("%1 is %2 high, its text needs %3")
                                    .arg(what)
                                    .arg(w->height())
                                    .arg(need.height())));
        // Compared in window coordinates, so a control that fits its frame but whose frame runs
        // past the window also fails.
        QVERIFY2(window->rect().contains(InWindow(w, window)),
                 qPrintable(what + QLatin1String(" stands outside its window")));
    }
    // A label's text, where its alignment draws it, keeps off the titles of
    // the frames it does not stand in.
    for (QWidget* w : shown)
    {
        // Wrapped and empty labels are skipped: their text height is not one line from sizeHint.
        const auto* label = qobject_cast<QLabel*>(w);
        if (label == nullptr || label->text().isEmpty() || label->wordWrap())
            continue;
        const int textHeight = label->sizeHint().height();
        QRect text = label->geometry();
        // Without AlignTop the text is taken as vertically centred: a label 30 px high with text
        // 16 px high has its text band start 7 px down.
        if (!(label->alignment() & Qt::AlignTop))
            text.translate(0, (text.height() - textHeight) / 2);
        text.setHeight(textHeight);
        for (QWidget* other : shown)
        {
            // Only frames beside the label count, that is with the same parent and not holding the
            // label's geometry; a frame that contains the label is its own frame.
            const auto* frame = qobject_cast<QGroupBox*>(other);
            if (frame == nullptr || frame->parentWidget() != label->parentWidget() ||
                frame->geometry().contains(label->geometry()))
                continue;
            // The title strip is taken to be the frame's top line, one font line high, across its
            // full width.
            const QRect title(frame->x(), frame->y(), frame->width(),
                              frame->fontMetrics().height());
            QVERIFY2(!text.intersects(title),
                     qPrintable(QStringLiteral("%1: the text of %2 runs into the title of %3")
                                    .arg(where, Name(label), Name(frame))));
        }
    }
    // Comparing pointers visits each unordered pair once and skips a widget against itself.
    for (QWidget* a : shown)
        for (QWidget* b : shown)
        {
            // Frames hold other controls; only controls side by side count.
            if (a >= b || a->parentWidget() != b->parentWidget() ||
                qobject_cast<QGroupBox*>(a) != nullptr || qobject_cast<QGroupBox*>(b) != nullptr)
                continue;
            // Intersection is strict, so controls that only touch pass.
            QVERIFY2(
                !a->geometry().intersects(b->geometry()),
                qPrintable(QStringLiteral("%1: %2 and %3 overlap").arg(where, Name(a), Name(b))));
        }
}
} // namespace

// Each slot builds what it needs after init, and cleanup tears it down, so no slot depends on
// another's language or windows.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    // Saves the platform's font before any slot changes it, and makes fresh process objects and
    // reminder settings for every slot.
    void init();
    // Undoes what init, Use and the slots set up, so the next row starts in the platform's font,
    // the system locale and with no catalogue.
    void cleanup();

    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG values, with the catalogue expected from them.
    void languageFromTheLocale_data();
    void languageFromTheLocale();
    // LANG plus the system's list of display languages, with the catalogue expected.
    void languageFromTheSystem_data();
    void languageFromTheSystem();
    void everyLanguageIsShipped();
    void datesInTheLanguageOfTheTexts_data();
    void datesInTheLanguageOfTheTexts();
    // Items as drawn with what their texts need, expected rectangles and window size.
    void formGrowth_data();
    void formGrowth();
    // English plus every shipped language, so each gets the same form checks.
    void formsFitTheirTexts_data();
    void formsFitTheirTexts();
    // A page index, its form file and its drawn size, for the English layout check.
    void englishKeepsTheDrawnForms_data();
    void englishKeepsTheDrawnForms();
    void shorterTextGivesTheRoomBack();
    void hiddenControlClaimsNoRoom();
    void aboutPageLeavesNoTextInEnglish();
    // Strings with the columns a terminal gives them.
    void terminalColumns_data();
    void terminalColumns();
    // Reuses the language rows of formsFitTheirTexts.
    void historyTableLinesUp_data();
    void historyTableLinesUp();
    // A line of verse in each script the poem font lacks.
    void poemsInOtherScripts_data();
    void poemsInOtherScripts();

private:
    // Sets the desktop font for the language and, for any language but English, installs its
    // catalogue; QVERIFY failures abort the calling slot.
    void Use(const QString& language);
    // The sheet's main settings page; valid only after m_sheet is created.
    KRMainSettingDlg* Page() const { return m_sheet->GetMainSettingPage(); }

    // Made fresh in init and dropped last in cleanup.
    std::unique_ptr<testfiles::ProcessObjects> m_process;
    // Created by the slots that show windows; cleanup destroys it before anything else.
    std::unique_ptr<KindrestPropSheet> m_sheet;
    // Set by Use only; removed from the application before it is destroyed in cleanup.
    std::unique_ptr<QTranslator> m_translator;
    QFont m_font; // the application's, as the platform gave it
};

void TestLanguages::init()
{
    // Kept so Use can derive each language's desktop font from it and cleanup can restore it.
    m_font = QApplication::font();
    m_process = std::make_unique<testfiles::ProcessObjects>();
    // Makes the code under test treat a system tray as present.
    platform::SetSystemTrayAvailableOverride(true);
    HealthSetting* s = m_process->config.GetHealthSetting();
    // Reminder interval and window life are set for each slot; formsFitTheirTexts counts its timer
    // ticks up to this same interval.
    QVERIFY(s->SetReminderInterval(40));
    QVERIFY(s->SetReminderWindowLife(3));
}

void TestLanguages::cleanup()
{
    // The sheet goes first, while the translator and process objects it was made with still exist.
    m_sheet.reset();
    // Objects queued with deleteLater are destroyed now, before the translator and settings they
    // were made with go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    // Undoes the C default set in datesInTheLanguageOfTheTexts.
    QLocale::setDefault(QLocale::system());
    QApplication::setFont(m_font);
    // Dropped last, after every window is gone.
    m_process.reset();
}

void TestLanguages::Use(const QString& language)
{
    // Measured as that language's desktop shows it.
    QApplication::setFont(DesktopFont(m_font, language));
    // English is the source text, so only the font changes and no catalogue is loaded.
    if (language == QLatin1String("en"))
        return;
    m_translator = std::make_unique<QTranslator>();
    // Loads the catalogue from the program's resources; a missing one fails the slot before any
    // window is built.
    QVERIFY(m_translator->load(QStringLiteral("kindrest_") + language, QStringLiteral(":/i18n")));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
}

void TestLanguages::languageFromTheLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("taken");

    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the catalogue taken ("": English).
    const auto row = [](const char* name, const char* language, const char* all,
                        const char* messages, const char* lang, const char* taken)
    {
        // Each row is the four variables and the catalogue expected; an empty value stands for an
        // unset variable.
        QTest::newRow(name) << QString::fromUtf8(language) << QString::fromUtf8(all)
                            << QString::fromUtf8(messages) << QString::fromUtf8(lang)
                            << QString::fromUtf8(taken);
    };
    row("nothing set", "", "", "", "", "");
    // Only LANG is set: its language part is used, dropping country and encoding.
    row("LANG", "", "", "", "de_DE.UTF-8", "de");
    row("LANG with modifier", "", "", "", "de_AT.UTF-8@euro", "de");
    row("LC_MESSAGES over LANG", "", "", "fr_FR.UTF-8", "de_DE.UTF-8", "fr");
    row("LC_ALL over both", "", "ja_JP.UTF-8", "fr_FR", "de_DE", "ja");
    row("LANGUAGE over all", "de", "ja_JP.UTF-8", "", "fr_FR", "de");
    row("LANGUAGE alone", "de", "", "", "", "de");
    // LANGUAGE is a colon list tried in order; sv has no catalogue, so fr is taken.
    row("LANGUAGE list, first unknown", "sv:fr:de", "", "", "", "fr");
    // Once LANGUAGE is set but names nothing served, the result is English and LANG is not
    // consulted.
    row("LANGUAGE all unknown: English, not LANG", "sv:fi", "", "", "de_DE", "");
    // English counts as served, so it stops the search before de.
    row("English first in the list", "en_GB:de", "", "", "", "");
    row("LC_ALL=C", "", "C", "", "de_DE", "");
    // LC_ALL of C or POSIX turns LANGUAGE off, while a bare LANG=C.UTF-8 does not.
    row("LC_ALL=C overrides LANGUAGE", "de", "C", "", "ja_JP", "");
    row("LC_MESSAGES=POSIX overrides LANGUAGE", "de", "", "POSIX", "", "");
    row("LANG=POSIX", "", "", "", "POSIX", "");
    row("LANG=C.UTF-8", "", "", "", "C.UTF-8", "");
    row("a bare LANG=C.UTF-8 leaves LANGUAGE", "de", "", "", "C.UTF-8", "de");
    // The catalogues offered include pt_BR and zh_CN by country, so a bare language or another
    // country of it is mapped to those.
    row("language alone takes its country", "pt", "", "", "", "pt_BR");
    row("Portugal takes Brazil's", "", "", "", "pt_PT.UTF-8", "pt_BR");
    row("Simplified Chinese", "", "", "", "zh_CN.UTF-8", "zh_CN");
    row("Singapore writes simplified", "zh_SG", "", "", "", "zh_CN");
    // Traditional Chinese has no catalogue here, so Taiwan, Hong Kong and a named Hant script fall
    // to English or the next entry.
    row("Taiwan does not", "zh_TW", "", "", "", "");
    row("Taiwan, then any Chinese", "zh_TW:zh", "", "", "", "");
    row("Hong Kong, then Japanese", "zh_HK:ja", "", "", "", "ja");
    row("traditional script named", "zh_Hant_TW", "", "", "", "");
    row("a bare zh names no script", "", "", "", "zh", "");
    row("blanks and empty entries", ":: de :", "", "", "", "de");
    row("unknown everywhere", "", "", "", "sv_SE.UTF-8", "");
}

void TestLanguages::languageFromTheLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, taken);
    // Each of the four names maps to its value; an empty string is treated as unset.
    const std::map<QString, QString> environment{{QStringLiteral("LANGUAGE"), language},
                                                 {QStringLiteral("LC_ALL"), all},
                                                 {QStringLiteral("LC_MESSAGES"), messages},
                                                 {QStringLiteral("LANG"), lang}};
    // The lookup answers only these four names; asking for any other makes std::map::at throw
    // out_of_range.
    const QStringList wanted = UiLanguage::Wanted(
        [&](const char* name) { return environment.at(QString::fromLatin1(name)); });
    // The same five catalogues are offered in every row; an empty result means English.
    QCOMPARE(UiLanguage::Pick(wanted, {"de", "fr", "pt_BR", "zh_CN", "ja"}), taken);
}

void TestLanguages::languageFromTheSystem_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("taken");

    // With nothing in the environment, the system list is tried in order like a LANGUAGE list.
    QTest::newRow("nothing set: the display language")
        << "" << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("the first one served") << "" << QStringList{"sv-SE", "fr-FR"} << "fr";
    QTest::newRow("English first") << "" << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("simplified script named") << "" << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("traditional script named") << "" << QStringList{"zh-Hant-TW"} << "";
    // A language set in the environment wins over the system list, and LANG=C is such a setting,
    // giving English.
    QTest::newRow("the environment first") << "ja_JP.UTF-8" << QStringList{"de-DE"} << "ja";
    QTest::newRow("LANG=C is a choice too") << "C" << QStringList{"de-DE"} << "";
    QTest::newRow("none anywhere") << "" << QStringList{} << "";
}

void TestLanguages::languageFromTheSystem()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, system);
    QFETCH(QString, taken);
    // Only LANG is answered; every other variable reads as unset.
    const auto environment = [&](const char* name)
    { return std::string_view(name) == "LANG" ? lang : QString(); };
    // The system list is consulted only when the environment names no language.
    const QStringList wanted = UiLanguage::WantedOrSystem(environment, system);
    QCOMPARE(UiLanguage::Pick(wanted, {"de", "fr", "pt_BR", "zh_CN", "ja"}), taken);
}

void TestLanguages::everyLanguageIsShipped()
{
    // Each expected language, including the en_XA pseudo-language, must be among those shipped.
    const QStringList shipped = ShippedLanguages();
    for (const char* language :
         {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "uk", "zh_CN", "ja", "ko", "en_XA"})
        QVERIFY2(shipped.contains(QLatin1String(language)), language);
    // Installed as the program does it, a catalogue turns the texts.
    QCOMPARE(InstallTranslations(QCoreApplication::instance(), {"de_DE"}), QStringLiteral("de"));
    // A program text must come back changed once the German catalogue is in.
    QVERIFY(QCoreApplication::translate("TrayControl", "E&xit") != QLatin1String("E&xit"));
    // Qt's own, for the standard buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // The installed translators are found as children of the application object, removed and
    // deleted here, as this slot does not use m_translator.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
    {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // With the translators gone, texts are the English source again.
    QCOMPARE(QCoreApplication::translate("TrayControl", "E&xit"), QStringLiteral("E&xit"));
    // A locale with no catalogue installs nothing and reports an empty language.
    QCOMPARE(InstallTranslations(QCoreApplication::instance(), {"sv_SE"}), QString());
}

void TestLanguages::datesInTheLanguageOfTheTexts_data()
{
    QTest::addColumn<QString>("language");
    // The expected status sentence in each language, with %1 the pause's end as day and time.
    QTest::addColumn<QString>("pausedUntil"); // the pause's end, %1 its day and time
    // Seven names, Monday first, matching dayOfWeek minus one.
    QTest::addColumn<QStringList>("days");    // short day names from Monday
    QTest::newRow("German") << "de_DE"
                            << "Angehalten bis %1"
                            << QStringList{"Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So."};
    QTest::newRow("French") << "fr_FR"
                            << "Rappels suspendus jusqu'à %1"
                            << QStringList{"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
    QTest::newRow("Japanese") << "ja_JP"
                              << "%1 まで一時停止中"
                              << QStringList{"月", "火", "水", "木", "金", "土", "日"};
}

// Texts in another language than the system's (English, or C as here): the
// day names around them are in the texts' language, in the pause's end on
// another day as in the Statistics week.
void TestLanguages::datesInTheLanguageOfTheTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, pausedUntil);
    QFETCH(QStringList, days);
    // The default locale is C, unlike every texts' language here, so the day names can only come
    // from installing the translations.
    QLocale::setDefault(QLocale::c());
    // Removes the translators on every exit from the slot, including a failed check.
    auto removeTranslators = qScopeGuard(
        []
        {
            for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
            {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
        });
    // A non-empty result means a catalogue was found for that locale.
    QVERIFY(!InstallTranslations(QCoreApplication::instance(), {language}).isEmpty());

    // Two days ahead, so the sentence shows a weekday and not a bare time.
    const QDateTime until(QDate::currentDate().addDays(2), QTime(15, 30));
    ControlStatus status;
    status.state = QStringLiteral("paused");
    status.pausedUntil = until.toSecsSinceEpoch();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Wednesday picks days[2].
    const QString day = days[until.date().dayOfWeek() - 1];
    // The day and time use the texts' language even though the default locale was set to C.
    QCOMPARE(StatusSentence(status), pausedUntil.arg(day + QLatin1String(" 15:30")));
    // The week's bars are named as the chart names them.
    for (int weekday = 1; weekday <= 7; ++weekday)
        QCOMPARE(QLocale().dayName(weekday, QLocale::ShortFormat), days[weekday - 1]);
}

void TestLanguages::formGrowth_data()
{
    // Each item is a drawn rectangle, what its text needs, and whether it is a frame.
    QTest::addColumn<std::vector<FormItem>>("items");
    // The expected rectangles, in the same order as the items.
    QTest::addColumn<std::vector<QRect>>("grown");
    // The expected window size; every row starts from 260x80.
    QTest::addColumn<QSize>("window");

    // A label with a box 10 px to its right, a line below them, a frame
    // around all three, another frame 20 px to its right; the window leaves
    // 10 px beyond the farthest.
    const QRect label(10, 10, 100, 20);
    // The label ends at x 110 and this box starts at 120, 10 px apart.
    const QRect edit(120, 10, 40, 20);
    // Below the label: label bottom 30, this top 40, a 10 px gap.
    const QRect below(10, 40, 150, 20);
    // The frame spans x 5 to 165 and y 0 to 70, holding the other three.
    const QRect group(5, 0, 160, 70);
    // Starts 20 px after the first frame ends and ends at 250, 10 px inside the window.
    const QRect right(185, 0, 65, 70);
    // The same five items each time, changing only what the label and the first frame need; an
    // empty size needs nothing.
    const auto all = [&](QSize labelNeeds, QSize groupNeeds = {})
    {
        // The frame comes first so its grown rectangle is grown[0] in each row.
        return std::vector<FormItem>{{group, groupNeeds, true},
                                     {label, labelNeeds, false},
                                     {edit, {}, false},
                                     {below, {}, false},
                                     {right, {}, true}};
    };
    // A need within the drawn size changes nothing.
    QTest::newRow("nothing needs more")
        << all({90, 15}) << std::vector<QRect>{group, label, edit, below, right} << QSize(260, 80);
    QTest::newRow("just as large as drawn")
        << all({100, 20}) << std::vector<QRect>{group, label, edit, below, right} << QSize(260, 80);
    // A 104 px label ends at 114, leaving 6 px before the box at 120, so nothing else moves.
    QTest::newRow("the gap to the neighbour is taken first, down to 6 px")
        << all({104, 15})
        << std::vector<QRect>{group, label.adjusted(0, 0, 4, 0), edit, below, right}
        << QSize(260, 80);
    // 105 px would leave 5 px, so the box moves 1 to keep 6 and the frame widens 1 to keep holding
    // it.
    QTest::newRow("one pixel more moves the neighbour and the frame one")
        << all({105, 15})
        << std::vector<QRect>{group.adjusted(0, 0, 1, 0), label.adjusted(0, 0, 5, 0),
                              edit.translated(1, 0), below, right}
        << QSize(260, 80);
    // Label +34 pushes the box and frame +30; the frame then ends at 195, so the right frame moves
    // from 185 to 201, and the window widens to 272 to leave 6 px after 266.
    QTest::newRow("what stands below keeps its place across; the next frame moves")
        << all({134, 15})
        << std::vector<QRect>{group.adjusted(0, 0, 30, 0), label.adjusted(0, 0, 34, 0),
                              edit.translated(30, 0), below, right.translated(16, 0)}
        << QSize(272, 80);
    // Label height 36 ends at 46, so the line below moves 12 to start at 52; the frame grows 8 to
    // 78 and the window to 84, each keeping 6 px.
    QTest::newRow("a taller text moves what is below down, the frame and window grow")
        << all({80, 36})
        << std::vector<QRect>{group.adjusted(0, 0, 0, 8), label.adjusted(0, 0, 0, 16), edit,
                              below.translated(0, 12), right}
        << QSize(260, 84);
    // The frame's title needs 200 px: +40, so the right frame moves 26 to keep 6 px, and the
    // window becomes 276 + 6 = 282; -1 asks for no height.
    QTest::newRow("a frame's own title") << all({}, {200, -1})
                                         << std::vector<QRect>{group.adjusted(0, 0, 40, 0), label,
                                                               edit, below, right.translated(26, 0)}
                                         << QSize(282, 80);
    // Same arithmetic as the 134 px case with no upper bound: label width 100000, and the right
    // frame ends at 100132 for a 100138 window.
    QTest::newRow("a need far beyond the screen is still a width")
        << all({100000, 15})
        << std::vector<QRect>{group.adjusted(0, 0, 99896, 0), label.adjusted(0, 0, 99900, 0),
                              edit.translated(99896, 0), below, right.translated(99882, 0)}
        << QSize(100138, 80);
    // Apart only diagonally as drawn: the box below and right of the label
    // moves down, the shorter way, when the label grows both ways.
    const QRect corner(110, 25, 50, 20);
    // Growing to 200x40 would need the corner box to move right past 200 but only 20 px down, so
    // it moves down, keeping its 5 px gap.
    QTest::newRow("diagonal neighbours stay apart")
        << std::vector<FormItem>{{QRect(0, 0, 100, 20), {200, 40}, false}, {corner, {}, false}}
        << std::vector<QRect>{QRect(0, 0, 200, 40), corner.translated(0, 20)} << QSize(260, 80);
    // Touching is no overlap: a control whose left edge is another's right
    // edge stands right of it, and one that meets it only at a corner
    // stands neither right of nor below it.
    const QRect grows(10, 10, 100, 20);
    // Starts exactly where the 100 px control ends, at x 110.
    const QRect touching(110, 10, 50, 20);
    // Meets the growing control only at its bottom right corner.
    const QRect atCorner(110, 30, 50, 20);
    // The right neighbour moves by the same 30 px, staying touching rather than taking a 6 px gap.
    QTest::newRow("touching on the right moves along, without a gap added")
        << std::vector<FormItem>{{grows, {130, 15}, false}, {touching, {}, false}}
        << std::vector<QRect>{grows.adjusted(0, 0, 30, 0), touching.translated(30, 0)}
        << QSize(260, 80);
    // Growing only downward leaves a touching right neighbour where it is.
    QTest::newRow("touching on the right stays when the other grows down")
        << std::vector<FormItem>{{grows, {90, 30}, false}, {touching, {}, false}}
        << std::vector<QRect>{grows.adjusted(0, 0, 0, 10), touching} << QSize(260, 80);
    // A corner neighbour is neither right of nor below, so growth in either direction leaves it
    // alone.
    QTest::newRow("touching at a corner stays when the other grows across")
        << std::vector<FormItem>{{grows, {130, 15}, false}, {atCorner, {}, false}}
        << std::vector<QRect>{grows.adjusted(0, 0, 30, 0), atCorner} << QSize(260, 80);
    QTest::newRow("touching at a corner stays when the other grows down")
        << std::vector<FormItem>{{grows, {90, 30}, false}, {atCorner, {}, false}}
        << std::vector<QRect>{grows.adjusted(0, 0, 0, 10), atCorner} << QSize(260, 80);
}

// Compares with the worked rows, then checks a rule that holds for every row.
void TestLanguages::formGrowth()
{
    QFETCH(std::vector<FormItem>, items);
    QFETCH(std::vector<QRect>, grown);
    QFETCH(QSize, window);
    // Every row starts from a 260x80 window.
    const platform::FormGeometry result = platform::GrowForm(items, QSize(260, 80));
    QCOMPARE(result.rects, grown);
    QCOMPARE(result.window, window);
    // Whatever stood apart as drawn stands apart grown.
    for (std::size_t a = 0; a < items.size(); ++a)
        for (std::size_t b = a + 1; b < items.size(); ++b)
            if (!items[a].rect.intersects(items[b].rect))
                QVERIFY(!result.rects[a].intersects(result.rects[b]));
}

// The rows are English plus each language ShippedLanguages returns, so a new catalogue is covered
// without editing the test.
void TestLanguages::formsFitTheirTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString& language : ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Builds the real windows in each language's font and catalogue, then checks each state a user can
// reach.
void TestLanguages::formsFitTheirTexts()
{
    QFETCH(QString, language);
    // Font and catalogue are set before any window exists, so every text is made in that language.
    Use(language);
    m_sheet = std::make_unique<KindrestPropSheet>();
    // The alert window is checked before the sheet is shown, as it looks at start-up.
    QVERIFY(m_sheet->Create());
    // The greeting at the start, the preview's alert, the reminder's.
    CheckFits(Page()->GetAlertWindow(), QStringLiteral("start-up alert"));
    m_sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_sheet.get()));
    // Each page is made active in turn, and events processed so it is laid out before measuring it
    // alone and inside the main window.
    for (int index = 0; index < 5; ++index)
    {
        QVERIFY(m_sheet->SetActivePage(index));
        QCoreApplication::processEvents();
        platform::PropertyPage* page = m_sheet->GetPage(index);
        CheckFits(page, page->windowTitle());
        CheckFits(m_sheet.get(), QStringLiteral("main window, page ") + page->windowTitle());
    }
    // The preview replaces the start-up alert's text.
    PreviewCurrentPoem();
    CheckFits(Page()->GetAlertWindow(), QStringLiteral("preview alert"));
    // Timer ticks stand in for minutes, stopping at the first reminder; the bound equals the
    // reminder interval set in init.
    for (int minute = 0; minute < 40 && Page()->GetAlertMode() != AlertMode_Reminder; ++minute)
        Page()->OnTimer(KRMainSettingDlg::kReminderTimerId);
    // Fails when no reminder came within those ticks, so the next check never runs on the wrong
    // alert.
    QCOMPARE(Page()->GetAlertMode(), int(AlertMode_Reminder));
    CheckFits(Page()->GetAlertWindow(), QStringLiteral("reminder alert"));

    // The about page on its own, as the tray's About opens it.
    CKindrestAboutDlg about(true);
    // The standalone about window lays itself out only after this call.
    about.EnsureInitialized();
    CheckFits(&about, QStringLiteral("about window"));
}

void TestLanguages::englishKeepsTheDrawnForms_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    // The page index in the sheet, the form file it is built from, and that form's drawn size.
    QTest::newRow("main settings") << 0 << "MainSettingDlg.ui" << QSize(492, 354);
    QTest::newRow("poem editor") << 1 << "PoemEditorDlg.ui" << QSize(519, 328);
    QTest::newRow("about") << 3 << "AboutDlg.ui" << QSize(501, 310);
}

// In English, with no catalogue installed, every control stands where the form file drew it,
// within 2 px on each side.
void TestLanguages::englishKeepsTheDrawnForms()
{
    QFETCH(int, page);
    QFETCH(QString, form);
    QFETCH(QSize, size);
    // KINDREST_SOURCE_DIR is a string literal joined at compile time; the form files are read from
    // the sources, not from resources.
    const DrawnForm drawn = ReadForm(QStringLiteral(KINDREST_SOURCE_DIR "/res/") + form);
    // Checks the file was read and is the expected form before comparing the page with it.
    QCOMPARE(drawn.size, size);
    QVERIFY(!drawn.rects.empty());
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    QVERIFY(m_sheet->SetActivePage(page));
    platform::PropertyPage* shown = m_sheet->GetPage(page);
    for (const auto& [name, rect] : drawn.rects)
    {
        // Every control named in the form must exist on the page under the same name.
        const QWidget* control = shown->findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        // Links size themselves to their text, as drawn at the start.
        if (control->inherits("platform::LinkCtrl"))
            continue;
        const QRect now = control->geometry();
        // 2 px of slack on each of x, y, width and height, in either direction.
        QVERIFY2(std::abs(now.x() - rect.x()) <= 2 && std::abs(now.y() - rect.y()) <= 2 &&
                     std::abs(now.width() - rect.width()) <= 2 &&
                     std::abs(now.height() - rect.height()) <= 2,
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, drawn at %6,%7 %8x%9")
                                .arg(name)
                                .arg(now.x())
                                .arg(now.y())
                                .arg(now.width())
                                .arg(now.height())
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())));
    }
    // The page's minimum size stays exactly as drawn.
    QCOMPARE(shown->minimumSize(), size);
}

// Growing for a long text and then fitting a short one gives back exactly the drawn geometry, so
// fitting does not start from the last grown layout.
void TestLanguages::shorterTextGivesTheRoomBack()
{
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    QVERIFY(m_sheet->SetActivePage(3));
    platform::PropertyPage* about = m_sheet->GetPage(3);
    auto* label = about->findChild<QLabel*>(QStringLiteral("labelVersion"));
    QVERIFY(label != nullptr);
    const QRect drawn = label->geometry();
    const QSize size = about->minimumSize();
    // 200 wide letters force the label and the page wider.
    label->setText(QString(200, QLatin1Char('W')));
    platform::FitFormToText(about);
    QVERIFY(label->width() > drawn.width());
    QVERIFY(about->minimumSize().width() > size.width());
    label->setText(QStringLiteral("1"));
    platform::FitFormToText(about);
    // Back to a one-character text, the label and page return to the drawn values, not merely
    // smaller ones.
    QCOMPARE(label->geometry(), drawn);
    QCOMPARE(about->minimumSize(), size);
}

// The about page inside the main window hides its OK button: however long
// its text, the page and its other controls stay as drawn.
void TestLanguages::hiddenControlClaimsNoRoom()
{
    m_sheet = std::make_unique<KindrestPropSheet>();
    QVERIFY(m_sheet->Create());
    QVERIFY(m_sheet->SetActivePage(3));
    platform::PropertyPage* about = m_sheet->GetPage(3);
    // The OK button is hidden on the page inside the sheet.
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("buttonOK"));
    QVERIFY(ok != nullptr);
    QVERIFY(ok->isHidden());
    std::map<QWidget*, QRect> drawn;
    // Direct children only, the controls the fit arranges on this page.
    for (QWidget* w : about->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        drawn[w] = w->geometry();
    const QSize size = about->minimumSize();
    // A text that would need far more room if the button were shown.
    ok->setText(QString(200, QLatin1Char('W')));
    platform::FitFormToText(about);
    // A hidden control's need is ignored, so neither the page nor any control changes.
    QCOMPARE(about->minimumSize(), size);
    for (const auto& [w, rect] : drawn)
        QVERIFY2(w->geometry() == rect, qPrintable(Name(w) + QLatin1String(" moved")));
}

// In the pseudo-language every text taken from a catalogue has accented
// letters: one without them never went through one.
void TestLanguages::aboutPageLeavesNoTextInEnglish()
{
    // The pseudo-language's catalogue must be loaded before the window is built.
    Use(QStringLiteral("en_XA"));
    CKindrestAboutDlg about(true);
    about.EnsureInitialized();
    const auto check = [](const QString& what, const QString& text)
    {
        // Text made only of code points below 0x80 has no accented letter, so it was not taken
        // from the catalogue.
        const bool ascii =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        QVERIFY2(!ascii, qPrintable(QStringLiteral("%1 is not translated: %2").arg(what, text)));
    };
    check(QStringLiteral("the title"), about.windowTitle());
    // The version, the address and the web page are no texts of ours.
    const QStringList fixed{QStringLiteral("labelVersion"), QStringLiteral("linkMail"),
                            QStringLiteral("linkWeb")};
    // Counts texts checked, so a window with no matching controls cannot pass.
    int texts = 0;
    for (QWidget* w : Shown(&about))
    {
        QString text;
        // A label's text, a button's text and a frame's title are checked; other widgets give no
        // text and are skipped.
        if (const auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (const auto* box = qobject_cast<QGroupBox*>(w))
            text = box->title();
        if (text.isEmpty() || fixed.contains(w->objectName()))
            continue;
        check(Name(w), text);
        ++texts;
    }
    QVERIFY(texts > 0);
}

void TestLanguages::terminalColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    // An empty string takes no columns.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ASCII") << QStringLiteral("Date") << 4;
    QTest::newRow("accented, precomposed") << QStringLiteral("Pausé") << 5;
    // The combining accent adds no column, so this matches the precomposed form.
    QTest::newRow("accent as a combining mark") << QStringLiteral("Pause\u0301") << 5;
    // East Asian wide letters take two columns each.
    QTest::newRow("Japanese") << QStringLiteral("日付") << 4;
    QTest::newRow("Korean") << QStringLiteral("날짜") << 4;
    QTest::newRow("full-width colon") << QStringLiteral("：") << 2;
    // One character beyond the basic plane, held as two UTF-16 units, still counts as one wide
    // letter of 2 columns.
    QTest::newRow("beyond the first plane") << QString::fromUcs4(U"\U00020000") << 2;
    QTest::newRow("Cyrillic") << QStringLiteral("Дата") << 4;
}

// Each row's text must give the column count a terminal would show it in.
void TestLanguages::terminalColumns()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QCOMPARE(TerminalColumns(text), columns);
}

void TestLanguages::historyTableLinesUp_data()
{
    formsFitTheirTexts_data();
}

// `kindrest history` in a terminal: headings and days in the same columns,
// wide letters counted twice.
void TestLanguages::historyTableLinesUp()
{
    // Same language rows as the form test, so every shipped catalogue's headings are checked.
    QFETCH(QString, language);
    Use(language);
    // Output goes to a temporary file the test reads back.
    QTemporaryFile out;
    QVERIFY(out.open());
    // A duplicate descriptor lets fclose close its own copy while QTemporaryFile keeps its handle
    // open.
    std::FILE* file = fdopen(dup(out.handle()), "w+");
    QVERIFY(file != nullptr);
    // Error output goes to a separate temporary file that is not checked.
    std::FILE* err = std::tmpfile();
    // A fixed day makes the output the same on every run; zero is success.
    QCOMPARE(HistoryCommand({"--days", "3"}, file, err, QDate(2026, 12, 16)), 0);
    std::fclose(err);
    // Closing flushes the stream before the file is read through Qt.
    std::fclose(file);
    // The duplicated descriptor shares the file position with the one written through, so reading
    // starts from the beginning only after this seek.
    out.seek(0);
    const QStringList lines =
        QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One heading line plus one line for each of the three days asked for.
    QCOMPARE(lines.size(), 4);
    // Every line must take as many terminal columns as the heading, counting wide letters twice.
    for (const QString& line : lines)
        QCOMPARE(TerminalColumns(line), TerminalColumns(lines[0]));
}

// One line in each script the poem font lacks, checked for fallback fonts.
void TestLanguages::poemsInOtherScripts_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("Japanese") << QStringLiteral("古池や蛙飛び込む水の音");
    QTest::newRow("Simplified Chinese") << QStringLiteral("床前明月光，疑是地上霜");
    QTest::newRow("Korean") << QStringLiteral("산에는 꽃 피네 꽃이 피네");
    QTest::newRow("Russian") << QStringLiteral("Мороз и солнце; день чудесный!");
    QTest::newRow("Greek") << QStringLiteral("Ἄνδρα μοι ἔννεπε, μοῦσα");
}

// The poem window's font has no such letters; another font that has them
// stands in for each, so no line shows as empty boxes.
void TestLanguages::poemsInOtherScripts()
{
    // Lays the line out in the poem window's font and size, as that window would.
    QFETCH(QString, line);
    QFont font(QString::fromLatin1(CPoemDisplayDlg::kFontFace));
    font.setPixelSize(40);
    // A single line is created and ended so the glyph runs exist.
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    // Each run carries the font that actually drew it, which may be a fallback.
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
        {
            // Glyph index 0 is a font's missing-glyph box, so any run with it lacks a letter of
            // the line.
            QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName() +
                                            QLatin1String(" lacks a letter of ") + line));
            ++glyphs;
        }
    // At least half as many glyphs as UTF-16 units, so a line does not pass by producing next to
    // no glyphs.
    QVERIFY(glyphs >= line.size() / 2);
    // A line that draws nothing at all fails even when no glyph was 0.
    QVERIFY(QFontMetricsF(font).horizontalAdvance(line) > 0);
}

// Builds the application object the widgets need, then runs every slot with init and cleanup
// around each.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
