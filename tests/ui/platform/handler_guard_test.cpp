#include "ui/platform/handler_guard.h"

#include <stdexcept>

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/ui/support/recording_dialogs.h"
#include "ui/platform/panel.h"

namespace norvalis {
namespace {

using testing::RecordingDialogs;

TEST(HandlerGuard, EscapedErrorIsShownAndTheProgramGoesOn)
{
    RecordingDialogs dialogs;
    int reached = 0;
    runGuarded(dialogs, [&] {
        ++reached;
        throw std::runtime_error("'Ж1' is not a valid integer value");
    });
    runGuarded(dialogs, [&] { ++reached; });
    runGuarded(dialogs, [] { throw 42; });
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(dialogs.errors, QStringList({QStringLiteral("'Ж1' is not a valid integer value"), "Unknown error"}));
}

TEST(HandlerGuard, ConnectedHandlerErrorsReachTheErrorBox)
{
    RecordingDialogs dialogs;
    QLineEdit field;
    QString seen;
    connectHandler(&field, &QLineEdit::textChanged, &field, dialogs, [&] {
        seen = field.text();
        throw std::invalid_argument("bad");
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
    b->move(0, 30);
    group.show();
    int runsA = 0, runsB = 0;
    connectWhenChecked(a, &group, dialogs, [&] { ++runsA; });
    connectWhenChecked(b, &group, dialogs, [&] { ++runsB; });
    a->setChecked(true);
    EXPECT_EQ(runsA, 1);
    a->setChecked(true);
    EXPECT_EQ(runsA, 1) << "already checked";
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(runsB, 1);
    EXPECT_FALSE(a->isChecked());
    uncheckRadio(b);
    EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(b->autoExclusive());
    EXPECT_EQ(runsA + runsB, 2) << "unchecking runs nothing";
}

TEST(Panel, SwitchingSetsStateAndColour)
{
    Panel panel;
    auto* child = new QLineEdit(&panel);
    panel.switchOff();
    EXPECT_FALSE(child->isEnabled());
    EXPECT_EQ(panel.color(), PanelColor::Grey);
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(128, 128, 128));
    panel.switchOn();
    EXPECT_TRUE(child->isEnabled());
    EXPECT_EQ(panel.color(), PanelColor::ButtonFace);
    EXPECT_EQ(panel.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    panel.setColor(PanelColor::ApplicationWorkspace);
    EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(171, 171, 171));
    EXPECT_TRUE(panel.isEnabled());
}

}  // namespace
}  // namespace norvalis
