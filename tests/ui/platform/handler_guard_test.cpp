// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/handler_guard.h"

#include <functional>
#include <new>
#include <stdexcept>

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/ui/support/recording_dialogs.h"
#include "engine/faults.h"
#include "ui/platform/conversions.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"

namespace norvalis {
namespace {

using testing::RecordingDialogs;

TEST(HandlerGuard, EscapedErrorIsShownAndTheProgramGoesOn)
{
    RecordingDialogs dialogs;
    int reached = 0;
    // The first handler throws after counting. The second call still runs, which shows that
    // runGuarded caught the error and did not let it escape.
    runGuarded(dialogs, [&] {
        ++reached;
        throw std::runtime_error("'Ж1' is not a valid integer value");
    });
    runGuarded(dialogs, [&] { ++reached; });
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(dialogs.errors, QStringList({QStringLiteral("'Ж1' is not a valid integer value")}));
}

// The errors the user's input or the system cause keep their exact text; a fault of the
// program itself is told in Russian, with its English details on standard error only.
TEST(HandlerGuard, ProgrammingErrorsAreToldInRussianWithDetailsOnStandardError)
{
    // This is the message that replaces the text of any fault of the program itself, so the user
    // never sees the English wording.
    const QString internal = QStringLiteral(
        "Внутренняя ошибка программы. Введённые данные не потеряны, работу можно продолжить.");
    const struct {
        const char* what;
        std::function<void()> handler;
        QString shown;
        const char* details;  // on standard error, or nullptr for nothing there
    } cases[] = {
        {"conversion", [] { textToInt(QStringLiteral("12a")); }, "'12a' is not a valid integer value", nullptr},
        {"floating-point fault", [] { throwDivisionByZero(); }, "Floating point division by zero", nullptr},
        {"grid", [] { throw GridError("Fixed row count must be less than row count"); },
         "Fixed row count must be less than row count", nullptr},
        {"table index", [] { throw std::out_of_range("table index 0 outside 1..41"); }, internal,
         "table index 0 outside 1..41"},
        {"logic error", [] { throw std::logic_error("The print window is not attached"); }, internal,
         "The print window is not attached"},
        {"out of memory", [] { throw std::bad_alloc(); }, internal, "std::bad_alloc"},
        {"not an exception class", [] { throw 42; }, internal, "unknown type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDialogs dialogs;
        ::testing::internal::CaptureStderr();
        runGuarded(dialogs, c.handler);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(dialogs.errors, QStringList{c.shown});
        // For input and system errors, standard error must stay completely empty. For internal
        // faults it must contain the English details, and "unknown type" when the thrown value is
        // not an exception class.
        if (c.details)
            EXPECT_NE(err.find(c.details), std::string::npos) << err;
        else
            EXPECT_EQ(err, "");
    }
}

TEST(HandlerGuard, ConnectedHandlerErrorsReachTheErrorBox)
{
    RecordingDialogs dialogs;
    QLineEdit field;
    QString seen;
    // The handler runs inside the textChanged signal. Its exception must land in dialogs rather
    // than escape from setText.
    connectHandler(&field, &QLineEdit::textChanged, &field, dialogs, [&] {
        seen = field.text();
        throw std::runtime_error("bad");
    });
    field.setText("a");
    EXPECT_EQ(seen, "a");
    EXPECT_EQ(dialogs.errors, QStringList{"bad"});
}

TEST(HandlerGuard, RadioHandlerRunsOnlyWhenCheckedByUserOrCode)
{
    RecordingDialogs dialogs;
    QWidget group;
    auto* a = new QRadioButton("a", &group);
    auto* b = new QRadioButton("b", &group);
    // b is moved below a so that the click lands on b alone. The group is shown because a mouse
    // click needs a visible widget.
    b->move(0, 30);
    group.show();
    int runsA = 0, runsB = 0;
    connectWhenChecked(a, &group, dialogs, [&] { ++runsA; });
    connectWhenChecked(b, &group, dialogs, [&] { ++runsB; });
    a->setChecked(true);
    EXPECT_EQ(runsA, 1);
    // The second setChecked(true) changes nothing, so the handler does not run again.
    a->setChecked(true);
    EXPECT_EQ(runsA, 1) << "already checked";
    // Clicking b unchecks a through auto-exclusivity, but a's handler does not run on unchecking.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(runsB, 1);
    EXPECT_FALSE(a->isChecked());
    // uncheckRadio clears the only checked button in the group even though auto-exclusivity is
    // still on afterwards.
    uncheckRadio(b);
    EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(b->autoExclusive());
    EXPECT_EQ(runsA + runsB, 2) << "unchecking runs nothing";
}

TEST(Panel, SwitchingSetsStateAndColour)
{
    Panel panel;
    auto* child = new QLineEdit(&panel);
    // Switching the panel off disables its children and paints it with a fixed grey of
    // 128,128,128.
    panel.switchOff();
    EXPECT_FALSE(child->isEnabled());
    EXPECT_EQ(panel.color(), PanelColor::Grey);
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(128, 128, 128));
    panel.switchOn();
    EXPECT_TRUE(child->isEnabled());
    EXPECT_EQ(panel.color(), PanelColor::ButtonFace);
    // When switched on, the panel takes the application's button colour rather than a fixed value.
    EXPECT_EQ(panel.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    // Setting a colour directly changes only the paint and leaves the panel enabled.
    panel.setColor(PanelColor::ApplicationWorkspace);
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(171, 171, 171));
    EXPECT_TRUE(panel.isEnabled());
}

}  // namespace
}  // namespace norvalis
