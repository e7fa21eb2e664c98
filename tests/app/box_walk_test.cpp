// Every window the menus and other windows open, used as a player who corrects typos uses it: each
// box clicked and typed into, then every other box and button of the window clicked, the window
// closed with Escape and opened again from its menu, box after box; each box on a page left by a
// click on another page's tab; and Enter pressed on each button Tab reaches. Whatever the order, the
// program keeps running: no reaction may start work while a run is under way, and no user event may
// reach an exception that ends the program. A box left by a page switch is confirmed, once.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/golden_window.h"
#include "analysis/statistics/chart_export_window.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/menu_openers.h"
#include "app/window_controls.h"
#include "drawhistory/download_window.h"
#include "formulas/formula_search_window.h"
#include "pillars/varnholt_window.h"
#include "platform/box_reaction.h"
#include "platform/click_label.h"
#include "platform/dialogs.h"
#include "support/fake_platform.h"
#include "support/ui_driver.h"
#include "support/work_dir.h"

namespace {

// ---- What the walk did last, for the report of a walk that ended the program ----

std::deque<std::string>& Trail() {
    static std::deque<std::string> steps;
    return steps;
}

void Step(const QString& text) {
    Trail().push_back(text.toStdString());
    if (Trail().size() > 40)
        Trail().pop_front();
}

std::string TrailText() {
    std::string text;
    for (const std::string& step : Trail())
        text += "  " + step + '\n';
    return text;
}

// An exception that ends the program is reported with the steps that led to it.
void PrintTrailAndAbort() {
    std::cerr << "the program ended; the walk's last steps:\n" << TrailText();
    if (std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& e) {
            std::cerr << "uncaught exception: " << e.what() << '\n';
        } catch (...) {
        }
    }
    std::abort();
}

struct WalkStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Answers every question Yes and every save dialog with a file of the working directory, so the
// walk reaches what lies behind them.
class WalkDialogs final : public Dialogs {
public:
    explicit WalkDialogs(QString saveFile) : saveFile_(std::move(saveFile)) {}
    DialogAnswer messageDialog(const QString&, DialogKind, DialogButtons buttons) override {
        return buttons == DialogButtons::Ok ? DialogAnswer::Ok : DialogAnswer::Yes;
    }
    void showMessage(const QString&) override {}
    QString saveFileName(const SaveFileRequest& request) override {
        return saveFile_ + QLatin1Char('.') +
               (request.defaultSuffix.isEmpty() ? QStringLiteral("txt") : request.defaultSuffix);
    }

private:
    QString saveFile_;
};

// What the box holds, typed again: a value it takes when read as the window opens.
QString HeldText(const QWidget& box) {
    QString text;
    if (const auto* combo = qobject_cast<const QComboBox*>(&box))
        text = combo->currentText();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(&box))
        text = edit->text();
    else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&box))
        text = spin->text();
    return text.isEmpty() ? QStringLiteral("7") : text;
}

// Texts that are a plausible value in one box and a typo in the next: a number with a leading zero,
// a date, a single digit, a digit and a letter.
QString Typo(int round) {
    static const QString typed[] = {QStringLiteral("057"), QStringLiteral("2026/08/18"), QStringLiteral("7"),
                                    QStringLiteral("1x")};
    return typed[round % 4];
}

// Whether a window runs work on a worker now.
bool Busy(QWidget* w) {
    if (auto* formulas = qobject_cast<FormulaSearchWindow*>(w))
        return formulas->searching();
    if (auto* golden = qobject_cast<TForm_rk_gold12*>(w))
        return golden->searching();
    if (auto* pillars = qobject_cast<TForm_varnholt*>(w))
        return pillars->subsetSearchRunning();
    if (auto* charts = qobject_cast<Tform_rk_stk_chart*>(w))
        return charts->busy();
    if (auto* download = qobject_cast<TForm_Download_TxT_from_http*>(w))
        return download->requestRunning();
    return false;
}

bool Idle() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (Busy(w))
            return false;
    return true;
}

// ---- The walk ----

// A window as its opener opens it: by its menu item, or asked for by another window; on one page of
// its page control, or whole.
struct WalkTarget {
    std::string name; // the test's
    const char* window;
    const char* menuItem = nullptr;
    WindowId asked{};
    const char* pageControl = nullptr;
    const char* page = nullptr;
};

// Windows with many boxes on many pages are walked a page at a time, so that ctest runs their
// pages side by side.
struct PagedWindow {
    const char* window;
    const char* pageControl;
    std::vector<const char*> pages;
};
const PagedWindow PagedWindows[] = {
    {"Form_varnholt", "PageC", {"TS2", "TS3", "TS4", "TS5", "TS6", "TS7"}},
    {"Form_rk_moving", "PageControl1", {"TabSheet1", "TabSheet2"}},
};

std::vector<WalkTarget> Targets() {
    std::set<std::string> whole; // windows a menu item opens on no particular page
    for (const MenuOpener& opener : MenuOpeners)
        if (!opener.page)
            whole.insert(opener.window);
    std::vector<WalkTarget> targets;
    for (const MenuOpener& opener : MenuOpeners) {
        if (opener.page && whole.count(opener.window))
            continue; // the walk of the whole window covers the page
        const auto page = [&](const char* pageControl, const char* page) {
            const std::string name = std::string(opener.window) + (page ? std::string("_") + page : "");
            targets.push_back({name, opener.window, opener.item, {}, pageControl, page});
        };
        const auto paged =
            std::find_if(std::begin(PagedWindows), std::end(PagedWindows),
                         [&](const PagedWindow& p) { return p.window == std::string(opener.window); });
        if (opener.page || paged == std::end(PagedWindows))
            page(opener.pageControl, opener.page);
        else
            for (const char* each : paged->pages)
                page(paged->pageControl, each);
    }
    for (const AskedWindow& asked : AskedWindows)
        if (!whole.count(asked.name))
            targets.push_back({asked.name, asked.name, nullptr, asked.window});
    return targets;
}

// Nothing listens there, so a download or an upload fails at once.
ServerUrls ClosedServers() {
    return {"http://127.0.0.1:1", "ftp://walk:walk@127.0.0.1:1/"};
}

class WalkApp : public ::testing::Test {
protected:
    void SetUp() override {
        std::set_terminate(PrintTrailAndAbort);
        Trail().clear();
        dir.copyData(QStringLiteral("TW539.txt"));
        app = std::make_unique<Application>(
            Services{dialogs, platform.clock, platform.clipboard, platform.shower, platform.reportPreview},
            ClosedServers());
        app->start();
    }
    void TearDown() override { app.reset(); }

    TForm_rk_main& main() { return *app->windows().get<TForm_rk_main>(); }

    static QWidget* Shown(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QString::fromUtf8(name) && w->isVisible())
                return w;
        return nullptr;
    }

    // Opens the target's window as its opener does, and waits for the work its showing runs.
    QWidget& open(const WalkTarget& target) {
        Step(QStringLiteral("open %1").arg(QString::fromUtf8(target.window)));
        if (target.menuItem)
            Click(main(), target.menuItem);
        else
            static_cast<WindowLinks&>(main()).open(target.asked);
        QWidget* window = Shown(target.window);
        if (!window)
            throw WalkStopped(std::string(target.window) + " did not open");
        window_ = window;
        // The window system makes a window shown over the main window the active one, while the
        // work its showing started may still run.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            throw WalkStopped(std::string(target.window) + " did not become the active window");
        waitIdle();
        return *window;
    }

    // Waits for every run to end; a run still going after a while is stopped as the player stops it.
    void waitIdle() {
        if (QTest::qWaitFor(Idle, 20000))
            return;
        Step(QStringLiteral("stop the run"));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!Busy(w))
                continue;
            QTest::keyClick(w, Qt::Key_Escape);
            for (QAbstractButton* button : w->findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() &&
                    button->text().contains(QStringLiteral("中斷")))
                    MouseClickAt(*button);
        }
        if (!QTest::qWaitFor(Idle, 60000))
            throw WalkStopped("a run did not stop");
    }

    // After a click: an open drop-down list is closed with Escape, the runs end, and the windows the
    // click opened are closed, as the player closes them to go on.
    void settle(const std::set<QWidget*>& before) {
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        waitIdle();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || before.count(w) || w == window_ || w->windowType() == Qt::Popup ||
                w->windowType() == Qt::ToolTip)
                continue;
            Step(QStringLiteral("close %1").arg(Describe(w)));
            w->close();
            waitIdle();
        }
    }

    static std::set<QWidget*> ShownWindows() {
        std::set<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.insert(w);
        return shown;
    }

    bool onTargetPage(QWidget* w, const WalkTarget& target) const {
        if (!target.pageControl)
            return true;
        for (QWidget* p = w; p && p != window_; p = p->parentWidget()) {
            const auto [tabs, page] = PageOf(p);
            if (tabs && tabs->objectName() == QString::fromUtf8(target.pageControl))
                return page->objectName() == QString::fromUtf8(target.page);
        }
        return true;
    }

    // The boxes and the other controls of the window (of its page, for a target on a page), in the
    // order the window holds them.
    void collect(const WalkTarget& target, std::vector<QPointer<QWidget>>& boxes,
                 std::vector<QPointer<QWidget>>& controls) const {
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (!ShownOnItsPage(w, *window_) || !onTargetPage(w, target))
                continue;
            if (IsBox(w))
                boxes.emplace_back(w);
            if (IsBox(w) || IsClickable(w, *window_))
                controls.emplace_back(w);
        }
    }

    // Brings the pages holding the control to the front by clicking their tabs, outermost first;
    // false when a page cannot be reached now.
    bool bringToFront(QWidget& control) {
        std::vector<std::pair<QTabWidget*, QWidget*>> pages;
        for (QWidget* p = &control; p && p != window_; p = p->parentWidget())
            if (const auto found = PageOf(p); found.first)
                pages.push_back(found);
        for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
            auto [tabs, page] = *it;
            if (tabs->currentWidget() != page && !clickTab(*tabs, tabs->indexOf(page)))
                return false;
        }
        return control.isVisible() && control.isEnabled();
    }

    // Clicks the tab of a page with the mouse; false when the tab cannot be clicked now.
    bool clickTab(QTabWidget& tabs, int index) {
        QTabBar& bar = *tabs.tabBar();
        if (!tabs.isTabEnabled(index) || !bar.isVisible())
            return false;
        Step(QStringLiteral("click the tab %1").arg(tabs.tabText(index)));
        const std::set<QWidget*> before = ShownWindows();
        if (!bar.rect().contains(bar.tabRect(index)))
            bar.setCurrentIndex(index); // scrolls the tab into view first
        MouseClickAt(bar, bar.tabRect(index).center());
        settle(before);
        return true;
    }

    // Opens the window again (as its menu does) when something in it closed it.
    void keepOpen(const WalkTarget& target) {
        if (!window_->isVisible())
            open(target);
    }

    void click(QWidget& control) {
        Step(QStringLiteral("click %1").arg(Describe(&control)));
        const std::set<QWidget*> before = ShownWindows();
        auto* grid = qobject_cast<QAbstractItemView*>(&control);
        MouseClickAt(grid ? *grid->viewport() : control);
        ++clicks;
        settle(before);
    }

    // Clicks the box, selects what it holds and types over it, key by key.
    void typeInto(QWidget& box, const QString& text) {
        click(box);
        Step(QStringLiteral("select all and type %1").arg(text));
        const std::set<QWidget*> before = ShownWindows();
        const auto key = [&box](Qt::Key k, QChar c, Qt::KeyboardModifiers modifiers) {
            QWidget* focused = QApplication::focusWidget();
            QWidget* target = focused && focused->window() == box.window() ? focused : &box;
            const char latin = c.toLatin1();
            if (latin >= 0x20 && latin < 0x7f)
                QTest::keyClick(target, latin, modifiers);
            else if (!c.isNull())
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), modifiers);
            else
                QTest::keyClick(target, k, modifiers);
            QCoreApplication::processEvents(); // what the window does between keys
        };
        key(Qt::Key_A, QChar(), Qt::ControlModifier);
        for (const QChar c : text)
            key(Qt::Key_unknown, c, Qt::NoModifier);
        settle(before);
    }

    // Right-clicks the control and picks each item of the menu it opens in turn. The item is chosen
    // from inside the menu, which may run a loop of its own.
    void useMenu(QWidget& owner) {
        auto* grid = qobject_cast<QAbstractItemView*>(&owner);
        QWidget& target = grid ? *grid->viewport() : owner;
        for (int item = 0;; ++item) {
            int items = 0;
            bool done = false;
            QTimer choose;
            int tries = 0;
            QObject::connect(&choose, &QTimer::timeout, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) {
                    done = ++tries > 100;
                    return;
                }
                choose.stop();
                QList<QAction*> choices;
                for (QAction* action : menu->actions())
                    if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
                        !action->menu())
                        choices << action;
                items = static_cast<int>(choices.size());
                if (item < items) {
                    Step(QStringLiteral("pick %1 from the menu of %2")
                             .arg(choices[item]->text(), Describe(&owner)));
                    menu->setActiveAction(choices[item]);
                    QTest::keyClick(menu, Qt::Key_Return);
                } else {
                    QTest::keyClick(menu, Qt::Key_Escape);
                }
                done = true;
            });
            const std::set<QWidget*> before = ShownWindows();
            choose.start(10);
            RightClickAt(target, target.rect().center());
            if (!QTest::qWaitFor([&] { return done; }))
                throw WalkStopped("the menu of " + Describe(&owner).toStdString() + " did not close");
            choose.stop();
            settle(before);
            if (item >= items || !window_->isVisible())
                return;
        }
    }

    // Escape, as many times as the window takes to close (a run under way stops first).
    void escape() {
        Step(QStringLiteral("Escape"));
        for (int i = 0; i < 3 && window_->isVisible(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            const std::set<QWidget*> before = ShownWindows();
            QTest::keyClick(focused && focused->window() == window_ ? focused : window_.data(),
                            Qt::Key_Escape);
            settle(before);
        }
        if (window_->isVisible()) {
            Step(QStringLiteral("close the window"));
            window_->close();
            waitIdle();
        }
    }

    // A player types into one box and closes the window with Escape, opens it again, types into
    // another box and goes back to the first to correct it: for every two boxes, with a typo left
    // in the first and what the second held typed again.
    void correctAfterReopening(const WalkTarget& target, const std::vector<QPointer<QWidget>>& boxes,
                               const std::vector<QString>& values) {
        const auto type = [&](QWidget* box, const QString& text) {
            keepOpen(target);
            if (box && bringToFront(*box))
                typeInto(*box, text);
        };
        for (std::size_t first = 0; first < boxes.size(); ++first)
            for (std::size_t second = 0; second < boxes.size(); ++second) {
                if (first == second)
                    continue;
                const int typo = static_cast<int>(first + second);
                type(boxes[first], Typo(typo));
                escape();
                type(boxes[second], values[second]);
                type(boxes[first], Typo(typo + 1));
                escape();
            }
    }

    // Each box in turn: clicked and typed into, every other control clicked (and in the first pass
    // every item of every context menu picked); then typed into again and left edited as Escape
    // closes the window, which opens again for the next box. The first
    // pass types what the box holds and leaves a typo, the second the other way round. A window
    // without boxes has its controls clicked once.
    void walk(const WalkTarget& target) {
        open(target);
        std::vector<QPointer<QWidget>> boxes, controls;
        collect(target, boxes, controls);
        std::vector<QString> values; // what each box held as the window first opened
        for (const QPointer<QWidget>& box : boxes)
            values.push_back(HeldText(*box));
        std::vector<QPointer<QWidget>> menus; // the window's and its controls' context menus
        if (HasMenu(*window_))
            menus.emplace_back(window_.data());
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (HasMenu(*w) && ShownOnItsPage(w, *window_) && onTargetPage(w, target))
                menus.emplace_back(w);
        const int rounds = std::max(static_cast<int>(boxes.size()), 1);
        for (int pass = 0; pass < (boxes.empty() ? 1 : 2); ++pass)
            for (int round = 0; round < rounds; ++round) {
                keepOpen(target);
                QWidget* box = boxes.empty() ? nullptr : boxes[round].data();
                if (box && bringToFront(*box)) {
                    typeInto(*box, pass == 0 ? values[round] : Typo(round));
                    ++boxesTyped;
                }
                // The clicks start at the box the last round left edited, as a player goes back to it.
                const QWidget* leftEdited =
                    boxes.empty() ? nullptr : boxes[(round + rounds - 1) % rounds].data();
                const auto start = std::find(controls.begin(), controls.end(), leftEdited);
                std::rotate(controls.begin(), start == controls.end() ? controls.begin() : start,
                            controls.end());
                for (const QPointer<QWidget>& control : controls) {
                    keepOpen(target);
                    if (control && control != box && bringToFront(*control))
                        click(*control);
                }
                for (const QPointer<QWidget>& owner : menus)
                    if (pass == 0 && owner) {
                        keepOpen(target);
                        if (owner == window_ || bringToFront(*owner))
                            useMenu(*owner);
                    }
                keepOpen(target);
                if (box && bringToFront(*box))
                    typeInto(*box, pass == 0 ? Typo(round) : values[round]);
                escape();
            }
        correctAfterReopening(target, boxes, values);
        leaveEachByPageSwitch(target, boxes);
        pressEnterOnEveryButton(target);
        // The program still answers: the window opens again, and closes.
        open(target);
        escape();
    }

    // Each box on a page typed into, then left by a click on another page's tab and come back to:
    // the switch confirms the box as a click elsewhere does, once.
    void leaveEachByPageSwitch(const WalkTarget& target, const std::vector<QPointer<QWidget>>& boxes) {
        for (std::size_t round = 0; round < boxes.size(); ++round) {
            QWidget* box = boxes[round].data();
            QTabWidget* tabs = box ? InnermostPages(*box) : nullptr;
            if (!tabs || !(qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box)))
                continue; // spin and date boxes have no reactions to confirm
            const int confirmed = countConfirmations(*box);
            keepOpen(target);
            if (!bringToFront(*box))
                continue;
            typeInto(*box, Typo(static_cast<int>(round)));
            const int away = OtherTab(*tabs);
            if (!box->isVisible() || away < 0 || !clickTab(*tabs, away))
                continue;
            EXPECT_EQ(confirmations_[box] - confirmed, 1)
                << Describe(box).toStdString() << " left by a page switch\nthe walk's last steps:\n"
                << TrailText();
            keepOpen(target);
            bringToFront(*box);
            EXPECT_EQ(confirmations_[box] - confirmed, 1) << Describe(box).toStdString() << " come back to";
            ++pageSwitches;
        }
    }

    // How often the box has been confirmed so far; counted from its first call on.
    int countConfirmations(QWidget& box) {
        if (!confirmations_.count(&box)) {
            const auto count = [this, &box] { ++confirmations_[&box]; };
            if (auto* combo = qobject_cast<QComboBox*>(&box))
                ConnectBox(*combo, BoxReacts::OnConfirm, dialogs, count);
            else
                ConnectBox(static_cast<QLineEdit&>(box), BoxReacts::OnConfirm, dialogs, count);
            confirmations_[&box] = 0;
        }
        return confirmations_[&box];
    }

    // Tab from the control the window starts on, and Enter on each button Tab reaches, Return and
    // the keypad's in turn, as a keyboard user presses one after the other. What a press opens is
    // closed; a window a press closes is opened again, where Tab starts over.
    void pressEnterOnEveryButton(const WalkTarget& target) {
        std::set<QWidget*> pressed;
        for (bool keypad = false;; keypad = !keypad) {
            keepOpen(target);
            if (QWidget* page =
                    target.page ? window_->findChild<QWidget*>(QString::fromUtf8(target.page)) : nullptr)
                bringToFront(*page);
            window_->activateWindow();
            if (!QTest::qWaitForWindowActive(window_))
                throw WalkStopped(target.name + " did not become the active window");
            QWidget* button = tabToButton(target, pressed);
            if (!button)
                return;
            pressed.insert(button);
            Step(QStringLiteral("Enter on %1").arg(Describe(button)));
            const std::set<QWidget*> before = ShownWindows();
            const QStringList clicked = clickedBy([&] {
                PressKey(*window_, keypad ? Qt::Key_Enter : Qt::Key_Return,
                         keypad ? Qt::KeypadModifier : Qt::NoModifier);
            });
            // A check box or radio button is ticked by Space, and Enter on it presses nothing.
            const bool pushed = !(qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button));
            EXPECT_EQ(clicked.join(QStringLiteral(", ")).toStdString(),
                      pushed ? Describe(button).toStdString() : std::string())
                << "Enter on " << Describe(button).toStdString();
            ++enterPresses;
            settle(before);
        }
    }

    // The buttons of the window, captions acting as buttons included, that `press` clicks.
    QStringList clickedBy(const std::function<void()>& press) {
        QStringList clicked;
        std::vector<QMetaObject::Connection> recorders;
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
            recorders.push_back(QObject::connect(button, &QAbstractButton::clicked,
                                                 [&clicked, button] { clicked << Describe(button); }));
        for (ClickLabel* label : window_->findChildren<ClickLabel*>())
            recorders.push_back(QObject::connect(label, &ClickLabel::clicked,
                                                 [&clicked, label] { clicked << Describe(label); }));
        press();
        for (const QMetaObject::Connection& recorder : recorders)
            QObject::disconnect(recorder);
        return clicked;
    }

    // Presses Tab until the focus is on a button of the target's page not in `pressed`; nullptr once
    // Tab has come round, or moves the focus no more. A date box takes a Tab for each of its fields
    // before it lets the focus go.
    QWidget* tabToButton(const WalkTarget& target, const std::set<QWidget*>& pressed) {
        std::set<QWidget*> passed;
        QWidget* last = nullptr;
        for (int tabs = 0, stayed = 0; tabs < 500; ++tabs) {
            QWidget* focus = window_->focusWidget();
            if (focus && !pressed.count(focus) && onTargetPage(focus, target) &&
                (qobject_cast<QAbstractButton*>(focus) || qobject_cast<ClickLabel*>(focus)))
                return focus;
            if (focus == last ? ++stayed > 5 : !passed.insert(focus).second)
                return nullptr;
            if (focus != last)
                stayed = 0;
            last = focus;
            Step(QStringLiteral("Tab"));
            PressKey(*window_, Qt::Key_Tab);
        }
        throw WalkStopped("Tab did not come round in " + target.name);
    }

    WorkDir dir;
    FakePlatform platform;
    WalkDialogs dialogs{dir.file(QStringLiteral("walk_saved"))};
    std::unique_ptr<Application> app;
    QPointer<QWidget> window_;
    std::map<QWidget*, int> confirmations_; // of the boxes left by a page switch
    int clicks = 0;
    int boxesTyped = 0;
    int pageSwitches = 0;
    int enterPresses = 0;
};

// One test a target, so that ctest runs the windows side by side.
class BoxWalk : public WalkApp {
public:
    explicit BoxWalk(WalkTarget target) : target_(std::move(target)) {}

    void TestBody() override {
        try {
            walk(target_);
        } catch (const std::exception& e) {
            FAIL() << target_.name << ": " << e.what() << "\nthe walk's last steps:\n" << TrailText();
        }
        EXPECT_GT(clicks, 0) << "nothing of " << target_.name << " was clicked";
        RecordProperty("clicks", clicks);
        RecordProperty("boxes", boxesTyped);
        RecordProperty("page switches", pageSwitches);
        RecordProperty("Enter presses", enterPresses);
    }

private:
    WalkTarget target_;
};

const bool WalksRegistered = [] {
    for (const WalkTarget& target : Targets())
        ::testing::RegisterTest("BoxWalk", target.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [target]() -> WalkApp* { return new BoxWalk(target); });
    return true;
}();

} // namespace

// A player corrects a typo in 開 of a double-drag window, closes the window with Escape, opens it
// again from the menu, types a date over 基準日 and goes back to 開: the box left edited must not
// start a second search inside the first.
class DoubleDragTypo : public WalkApp {
protected:
    void correctAfterReopening(const WalkTarget& target) {
        try {
            QWidget& window = open(target);
            typeInto(Find<QWidget>(window, "CB_xx"), QStringLiteral("057"));
            escape();
            open(target);
            typeInto(Find<QWidget>(window, "cb_date"), QStringLiteral("2026/08/18"));
            click(Find<QWidget>(window, "CB_xx"));
            Step(QStringLiteral("type 7"));
            QTest::keyClick(QApplication::focusWidget(), '7');
            waitIdle();
            EXPECT_TRUE(window.isVisible());
            escape();
        } catch (const std::exception& e) {
            FAIL() << e.what() << "\nthe walk's last steps:\n" << TrailText();
        }
    }
};

TEST_F(DoubleDragTypo, DoubleDragTypoAfterReopen) {
    correctAfterReopening({"stk_3xx", "Form_rk_ai2_stk_3xx", "stk_3xx"});
}

TEST_F(DoubleDragTypo, DoubleDragTailsTypoAfterReopen) {
    correctAfterReopening({"stk_T3xx", "Form_rk_ai2_stk_T3xx", "stk_T3xx"});
}
