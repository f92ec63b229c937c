// The windows' language: the language of the environment or of Settings.ini, the English
// windows without Russian texts of their own, today's Russian texts by default, and files that
// are the same bytes in both languages. Run once with the environment's language English and
// once with none; each run checks what its language shows.
#include <deque>
#include <map>
#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <qcustomplot.h>

#include "GoalProgressText.h"
#include "GridView.h"
#include "Language.h"
#include "OverviewTable.h"
#include "OverviewWindow.h"
#include "Settings.h"
#include "TextCodec.h"
#include "Texts.h"
#include "TranslatedText.h"
#include "StatsToDovin.h"
#include "SummaryPanel.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WindowLanguage.h"

namespace {

class RecordingDialogs : public dovin::ui::Dialogs {
  public:
    std::deque<QString> saves;
    QStringList infos, errors, started;
    QString openPath;

    bool executeOpen(QWidget*, dovin::ui::FileDialogSettings& s) override {
        s.fileName = openPath;
        return true;
    }
    bool executeSave(QWidget*, dovin::ui::FileDialogSettings& s) override {
        if (saves.empty())
            return false;
        s.fileName = saves.front();
        saves.pop_front();
        return true;
    }
    void information(QWidget*, const QString& text) override { infos << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    void startProgram(const QString& path, const QString&) override { started << path; }
};

bool HasCyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// The texts a window shows, one line each, named by the widget's object name (or its class):
// buttons, labels, group boxes, tab titles, combo box items, column headers, chart axes, their
// tick labels and series. Widgets named in `skipped` (and what they hold) are left out. The
// texts the core makes are told apart: the tables' headers, the summary panel's captions and
// values, the options of a career table and the accuracy tab's periods.
class ShownTexts {
  public:
    explicit ShownTexts(QStringList skipped) : skipped_(std::move(skipped)) {}

    void collect(const QWidget* window) {
        add(QStringLiteral("title"), window->windowTitle());
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window) || isSkipped(widget, window))
                continue;
            const QString name = Name(widget);
            core_ = IsCoreMade(widget);
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                add(name, button->text());
            else if (const auto* label = qobject_cast<const QLabel*>(widget))
                add(name, label->text());
            else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
                add(name, box->title());
            else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    add(name, tabs->tabText(i));
            else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    add(name, combo->itemText(i));
            else if (const auto* grid = qobject_cast<const dovin::ui::GridView*>(widget))
                for (int c = 0; c < grid->model()->columnCount(); ++c)
                    add(name, grid->model()->headerData(c, Qt::Horizontal).toString());
            else if (auto* plot = qobject_cast<QCustomPlot*>(const_cast<QWidget*>(widget)))
                collectPlot(name, plot);
        }
    }

    const QStringList& lines() const { return lines_; }
    // The lines of the texts the windows make themselves.
    const QStringList& ownLines() const { return own_; }

  private:
    static QString Name(const QWidget* widget) {
        return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                              : widget->objectName();
    }

    static bool IsCoreMade(const QWidget* widget) {
        if (qobject_cast<const dovin::ui::GridView*>(widget) != nullptr ||
            widget->objectName() == QStringLiteral("periodKind"))
            return true;
        const bool option = qobject_cast<const QComboBox*>(widget) != nullptr || qobject_cast<const QLabel*>(widget);
        for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
            if (qobject_cast<const dovin::ui::SummaryPanel*>(w) != nullptr)
                return widget->objectName() != QStringLiteral("lblFile");
            if (option && qobject_cast<const dovin::ui::OverviewTable*>(w) != nullptr)
                return true;
        }
        return false;
    }

    bool isSkipped(const QWidget* widget, const QWidget* window) const {
        for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget())
            if (skipped_.contains(w->objectName()))
                return true;
        return false;
    }

    void collectPlot(const QString& name, QCustomPlot* plot) {
        plot->replot();
        for (QCPAxisRect* rect : plot->axisRects())
            for (const QCPAxis::AxisType side : {QCPAxis::atLeft, QCPAxis::atBottom, QCPAxis::atRight, QCPAxis::atTop})
                for (QCPAxis* axis : rect->axes(side)) {
                    add(name, axis->label());
                    for (const QString& tick : axis->tickVectorLabels())
                        add(name, tick);
                }
        for (int i = 0; i < plot->plottableCount(); ++i)
            add(name, plot->plottable(i)->name());
    }

    void add(const QString& name, const QString& text) {
        if (text.isEmpty())
            return;
        // The sample's folder differs from machine to machine.
        QString shown = text;
        shown.replace(QStringLiteral(DOVIN_SAMPLES_DIR), QStringLiteral("SAMPLES"));
        lines_ << name + QStringLiteral(": ") + shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        if (!core_)
            own_ << lines_.back();
    }

    QStringList skipped_;
    QStringList lines_;
    QStringList own_;
    bool core_ = false;
};

// The main window on a file, analysed, with its overview opened.
struct OpenedWindows {
    explicit OpenedWindows(const QString& settings)
        : form1(QStringList(), dialogs, settings), form2(&form1, dialogs), form3(&form1, dialogs) {
        form1.setSecondaryWindows(&form2, &form3);
        form1.show();
    }
    bool open(const QString& path) {
        dialogs.openPath = path;
        form1.btn1Click();
        QCoreApplication::processEvents();
        return dialogs.errors.isEmpty() && form1.btn1->isHidden();
    }
    dovin::ui::OverviewWindow* overview() {
        form1.btn8->click();
        QCoreApplication::processEvents();
        return form1.overviewWindow();
    }

    RecordingDialogs dialogs;
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
};

const QString kSample = QStringLiteral(DOVIN_SAMPLES_DIR "/normal.csv");

// Every text of the main window before and after opening the file, and of each overview tab;
// with `own`, only those the windows make themselves.
QStringList WindowTexts(OpenedWindows& windows, const QStringList& skipped, bool own = false) {
    QStringList texts;
    const auto take = [&](const QString& heading, const QWidget* window) {
        ShownTexts shown(skipped);
        shown.collect(window);
        texts << heading << (own ? shown.ownLines() : shown.lines());
    };
    take(QStringLiteral("[start]"), &windows.form1);
    if (!windows.open(kSample))
        return texts << QStringLiteral("[not opened] ") + windows.dialogs.errors.join(QLatin1Char('|'));
    take(QStringLiteral("[result]"), &windows.form1);
    dovin::ui::OverviewWindow* overview = windows.overview();
    if (overview == nullptr)
        return texts << QStringLiteral("[no overview]");
    for (int tab = 0; tab < overview->tabs()->count(); ++tab) {
        overview->tabs()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        take(QStringLiteral("[overview tab %1]").arg(tab), overview);
    }
    return texts;
}

QStringList WithCyrillic(const QStringList& lines) {
    QStringList found;
    for (const QString& line : lines)
        if (HasCyrillic(line))
            found << line;
    return found;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

class TestWindowLanguage : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // As the program starts: the environment's language, Settings.ini choosing none.
        language_ = dovin::ui::StartLanguage(std::nullopt);
        QVERIFY2(dovin::ui::ApplyLanguage(language_), "the translation of the environment's language is missing");
        QCOMPARE(dovin::ShownLanguage(), language_);
    }

    // [Language] Shown in Settings.ini: "ru" and "en" choose, anything else leaves the environment's.
    void settingsKeepTheChoice_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("expected");  // -1: none, else a dovin::Language
        QTest::newRow("ru") << QStringLiteral("ru") << static_cast<int>(dovin::Language::Russian);
        QTest::newRow("en") << QStringLiteral("en") << static_cast<int>(dovin::Language::English);
        QTest::newRow("blanks around") << QStringLiteral(" en ") << static_cast<int>(dovin::Language::English);
        QTest::newRow("another language") << QStringLiteral("de") << -1;
        QTest::newRow("a locale") << QStringLiteral("en_GB.UTF-8") << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void settingsKeepTheChoice() {
        QFETCH(QString, written);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Settings.ini"));
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Language]\nShown=" + written.toUtf8() + "\n");
        ini.close();
        const std::optional<dovin::Language> read = dovin::ui::Settings(file).language();
        QCOMPARE(read ? static_cast<int>(*read) : -1, expected);
        // Kept again and read back, the choice is the same.
        {
            dovin::ui::Settings settings(file);
            settings.keepLanguage(read);
            QVERIFY(settings.write());
        }
        const std::optional<dovin::Language> again = dovin::ui::Settings(file).language();
        QCOMPARE(again ? static_cast<int>(*again) : -1, expected);
    }

    // A choice made in the windows wins over the environment.
    void theChoiceOverridesTheEnvironment() {
        QCOMPARE(dovin::ui::StartLanguage(dovin::Language::Russian), dovin::Language::Russian);
        QCOMPARE(dovin::ui::StartLanguage(dovin::Language::English), dovin::Language::English);
        QCOMPARE(dovin::ui::StartLanguage(std::nullopt), dovin::LanguageOfEnvironment());
    }

    // The noun after a count: Russian's three forms, English's two.
    void countFormsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<int>("form");
        const int ru = static_cast<int>(dovin::Language::Russian), en = static_cast<int>(dovin::Language::English);
        const int one = static_cast<int>(dovin::CountForm::One), few = static_cast<int>(dovin::CountForm::Few),
                  many = static_cast<int>(dovin::CountForm::Many);
        QTest::newRow("ru 1") << ru << qint64(1) << one;
        QTest::newRow("ru 3") << ru << qint64(3) << few;
        QTest::newRow("ru 11") << ru << qint64(11) << many;
        QTest::newRow("ru 21") << ru << qint64(21) << one;
        QTest::newRow("en 1") << en << qint64(1) << one;
        QTest::newRow("en 0") << en << qint64(0) << many;
        QTest::newRow("en 3") << en << qint64(3) << many;
        QTest::newRow("en 21") << en << qint64(21) << many;
    }
    void countFormsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(qint64, count);
        QFETCH(int, form);
        dovin::SetShownLanguage(static_cast<dovin::Language>(language));
        const dovin::CountForm got = dovin::CountFormOf(count);
        dovin::SetShownLanguage(language_);
        QCOMPARE(static_cast<int>(got), form);
    }

    // A figure of the core as the windows show it: in English a duration takes English unit letters,
    // a known text its English, a grouped number commas; in Russian every text stays as it is.
    void valuesFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        const int ru = static_cast<int>(dovin::Language::Russian), en = static_cast<int>(dovin::Language::English);
        QTest::newRow("en all units") << en << QStringLiteral("1 д 0 ч 17 м 9 с") << QStringLiteral("1 d 0 h 17 m 9 s");
        QTest::newRow("en minutes") << en << QStringLiteral("16 м 4 с") << QStringLiteral("16 m 4 s");
        QTest::newRow("en seconds") << en << QStringLiteral("0 с") << QStringLiteral("0 s");
        QTest::newRow("en a word") << en << QStringLiteral("5 дней") << QStringLiteral("5 days");
        QTest::newRow("en no number") << en << QStringLiteral("Дм Чс") << QStringLiteral("Дм Чс");
        QTest::newRow("en a number") << en << QStringLiteral("12 345") << QStringLiteral("12,345");
        QTest::newRow("ru duration") << ru << QStringLiteral("1 д 0 ч 17 м 9 с") << QStringLiteral("1 д 0 ч 17 м 9 с");
    }
    void valuesFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        dovin::SetShownLanguage(static_cast<dovin::Language>(language));
        const QString asValue = dovin::ui::ShownValue(dovin::ui::ToCp1251(value));
        const QString asCell = dovin::ui::ShownCell(dovin::ui::ToCp1251(value), dovin::ui::FileEncoding::Cp1251);
        dovin::SetShownLanguage(language_);
        QCOMPARE(asValue, shown);
        QCOMPARE(asCell, shown);
    }

    // The figures the windows write themselves follow the language: a goal's minutes with the
    // language's decimal mark, its races with the language's count forms.
    void goalProgressFollowsTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QString>("shown");
        const int ru = static_cast<int>(dovin::Language::Russian), en = static_cast<int>(dovin::Language::English);
        const int minutes = static_cast<int>(dovin::GoalKind::Minutes), races = static_cast<int>(dovin::GoalKind::Races);
        QTest::newRow("ru tenths") << ru << minutes << qint64(714) << qint64(20) << QStringLiteral("11,9 из 20 мин");
        QTest::newRow("en tenths") << en << minutes << qint64(714) << qint64(20) << QStringLiteral("11.9 of 20 min");
        QTest::newRow("en whole") << en << minutes << qint64(720) << qint64(20) << QStringLiteral("12 of 20 min");
        QTest::newRow("ru of 21") << ru << races << qint64(1) << qint64(21) << QStringLiteral("1 из 21 заезда");
        QTest::newRow("en of 21") << en << races << qint64(1) << qint64(21) << QStringLiteral("1 of 21 races");
        QTest::newRow("en of 1") << en << races << qint64(0) << qint64(1) << QStringLiteral("0 of 1 race");
    }
    void goalProgressFollowsTheLanguage() {
        QFETCH(int, language);
        QFETCH(int, kind);
        QFETCH(qint64, done);
        QFETCH(qint64, target);
        QFETCH(QString, shown);
        useLanguage(static_cast<dovin::Language>(language));
        dovin::DailyGoal goal;
        goal.kind = static_cast<dovin::GoalKind>(kind);
        goal.amount = target;
        dovin::GoalProgress progress;
        progress.done = done;
        progress.target = target;
        const QString text = dovin::ui::GoalProgressText(goal, progress);
        useLanguage(language_);
        QCOMPARE(text, shown);
    }

    // The start state's "Язык / Language" keeps the choice and starts the program afresh in it,
    // leaving the place an analysis opens in as it was, not the start state's small window.
    void theLanguageMenuKeepsTheChoiceAndRestarts() {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("Settings.ini"));
        {
            QSettings ini(settings, QSettings::IniFormat);
            ini.setValue(QStringLiteral("Position/H"), 640);
        }
        OpenedWindows windows(settings);
        QPushButton* button = windows.form1.btn10;
        QVERIFY(button->isVisibleTo(&windows.form1));
        QCOMPARE(button->text(), QStringLiteral("Язык / Language"));
        QVERIFY(button->geometry().left() > windows.form1.btn9->geometry().right());
        QVERIFY(button->geometry().right() < windows.form1.pnl3->width());
        const QList<QAction*> actions = button->menu()->actions();
        QCOMPARE(actions.size(), 3);
        QVERIFY(actions[0]->isChecked());  // nothing chosen yet: the system's
        QCOMPARE(actions[2]->text(), QStringLiteral("English"));
        actions[2]->trigger();
        QCOMPARE(dovin::ui::Settings(settings).language(), std::optional(dovin::Language::English));
        QCOMPARE(windows.dialogs.started.size(), 1);
        QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("Position/H")).toInt(), 640);
        actions[0]->trigger();
        QCOMPARE(dovin::ui::Settings(settings).language(), std::nullopt);
        // After an analysis the choice is gone, as the merge button is: "Заново" leads back to it.
        QVERIFY(windows.open(kSample));
        QVERIFY(!button->isVisibleTo(&windows.form1));
    }

    // In English no window text of the program's own is Russian; the language choice names
    // the languages in their own words, and the source table's header is the file's.
    void englishWindowsShowNoRussian() {
        if (language_ != dovin::Language::English)
            QSKIP("the environment's language is not English");
        const QStringList skipped = {QStringLiteral("btn10"), QStringLiteral("strngrd1")};
        QTemporaryDir dir;
        OpenedWindows own(dir.filePath(QStringLiteral("Settings.ini")));
        const QStringList ownTexts = WindowTexts(own, skipped, true);
        QVERIFY2(ownTexts.filter(QStringLiteral("[not opened]")).isEmpty(), qPrintable(ownTexts.join(QLatin1Char('\n'))));
        QVERIFY(ownTexts.size() > 100);
        // A window text shown as its Russian source, though it has a translation.
        QStringList untranslated;
        for (const QString& line : WithCyrillic(ownTexts)) {
            const QString shown = line.mid(line.indexOf(QStringLiteral(": ")) + 2);
            if (QCoreApplication::translate(dovin::ui::kTranslationContext, shown.toUtf8().constData()) != shown)
                untranslated << line;
        }
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(QStringLiteral("untranslated window texts:\n") + untranslated.join(QLatin1Char('\n'))));
        // Nor is any text the core gives the windows: table headers, captions, options.
        QTemporaryDir dir2;
        OpenedWindows all(dir2.filePath(QStringLiteral("Settings.ini")));
        const QStringList allRussian = WithCyrillic(WindowTexts(all, skipped));
        QVERIFY2(allRussian.isEmpty(), qPrintable(QStringLiteral("Russian texts:\n") + allRussian.join(QLatin1Char('\n'))));
        // And no figure keeps the Russian decimal comma ("20,14"); "1,234" groups thousands.
        const QRegularExpression decimalComma(QStringLiteral("\\d,\\d{1,2}(?!\\d)"));
        const QStringList commas = WindowTexts(all, skipped).filter(decimalComma);
        QVERIFY2(commas.isEmpty(), qPrintable(QStringLiteral("decimal commas:\n") + commas.join(QLatin1Char('\n'))));
    }

    // With no language set the windows show today's texts, each one.
    void russianWindowsShowTodaysTexts() {
        if (language_ != dovin::Language::Russian)
            QSKIP("the environment's language is not Russian");
        QTemporaryDir dir;
        OpenedWindows windows(dir.filePath(QStringLiteral("Settings.ini")));
        const QStringList texts = WindowTexts(windows, {QStringLiteral("btn10")});
        QFile expectedFile(QStringLiteral(DOVIN_UI_EXPECTED_DIR "/window-texts-ru.txt"));
        QVERIFY(expectedFile.open(QIODevice::ReadOnly));
        const QStringList expected = QString::fromUtf8(expectedFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (texts != expected) {
            const QString actual = QDir::temp().filePath(QStringLiteral("window-texts-ru.actual.txt"));
            QFile out(actual);
            if (out.open(QIODevice::WriteOnly))
                out.write((texts.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            for (qsizetype i = 0; i < std::min(texts.size(), expected.size()); ++i)
                QVERIFY2(texts[i] == expected[i],
                         qPrintable(QStringLiteral("line %1: \"%2\", expected \"%3\"; all in %4")
                                        .arg(i + 1)
                                        .arg(texts[i], expected[i], actual)));
            QCOMPARE(texts.size(), expected.size());
        }
    }

    // The report, the collection, the day table and every overview table are saved with the same
    // bytes whichever language the windows speak.
    void filesAreTheSameInBothLanguages() {
        QTemporaryDir dir;
        std::map<dovin::Language, QList<QByteArray>> saved;
        QStringList errors;
        for (const dovin::Language language : {dovin::Language::Russian, dovin::Language::English}) {
            useLanguage(language);
            OpenedWindows windows(dir.filePath(QStringLiteral("Settings.ini")));
            if (windows.open(kSample))
                if (dovin::ui::OverviewWindow* overview = windows.overview())
                    saved[language] = saveEverything(windows, *overview, dir, language);
            errors << windows.dialogs.errors;
        }
        useLanguage(language_);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QVERIFY(saved[dovin::Language::Russian].size() > 3);
        QVERIFY(!saved[dovin::Language::Russian].contains(QByteArray("<missing>")));
        QCOMPARE(saved[dovin::Language::English], saved[dovin::Language::Russian]);
    }

  private:
    void useLanguage(dovin::Language language) {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
        dovin::ui::ApplyLanguage(language);
    }

    static QList<QByteArray> saveEverything(OpenedWindows& windows, dovin::ui::OverviewWindow& overview,
                                            const QTemporaryDir& dir, dovin::Language language) {
        const QString prefix = dir.filePath(language == dovin::Language::English ? QStringLiteral("en-")
                                                                                   : QStringLiteral("ru-"));
        QStringList paths;
        const auto next = [&](const QString& name) {
            paths << prefix + name;
            windows.dialogs.saves.push_back(paths.back());
        };
        next(QStringLiteral("report.csv"));
        windows.form1.btn3Click();
        const std::pair<QDialog*, QString> tableWindows[] = {{&windows.form2, QStringLiteral("collection.csv")},
                                                             {&windows.form3, QStringLiteral("days.csv")}};
        for (const auto& [window, name] : tableWindows) {
            next(name);
            // The window is modal: once it shows, its save button is pressed and it is closed.
            auto* poll = new QTimer(window);
            QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
                if (!window->isVisible())
                    return;
                poll->stop();
                poll->deleteLater();
                window->findChild<QPushButton*>(QStringLiteral("btn3"))->click();
                window->reject();
            });
            poll->start(20);
            window == &windows.form2 ? windows.form1.btn7Click() : windows.form1.Button1Click();
        }
        for (int tab = 0; tab < overview.tabs()->count(); ++tab) {
            overview.tabs()->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            const QList<QPushButton*> saves =
                overview.tabs()->widget(tab)->findChildren<QPushButton*>(QStringLiteral("saveTable"));
            for (qsizetype i = 0; i < saves.size(); ++i) {
                next(QStringLiteral("tab%1-%2.csv").arg(tab).arg(i));
                saves[i]->click();
            }
        }
        QList<QByteArray> bytes;
        for (const QString& path : paths)
            bytes << ReadBytes(path);
        return bytes;
    }

    dovin::Language language_ = dovin::Language::Russian;
};

QTEST_MAIN(TestWindowLanguage)
#include "test_window_language.moc"
