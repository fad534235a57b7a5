#include "ui/main/warning_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/platform/handler_guard.h"

namespace norvalis {

WarningDialog::WarningDialog(Dialogs& dialogs, QWidget* parent) : QWidget(parent, Qt::Window), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("warningDialog"));
    setWindowTitle(QStringLiteral("ВНИМАНИЕ!"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, QColor(0, 0, 128));
        pal.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
    }
    setPalette(pal);

    const QString lines[] = {
        QStringLiteral("На  этой  ветке  невязка  положительна  , т.е. "),
        QStringLiteral("магистральный  путь  выбран  неправильно !"),
        QStringLiteral("Будете  пересчитывать"),
        QStringLiteral("магистраль ?"),
    };
    const char* names[] = {"positiveImbalanceLabel", "wrongTrunkLabel", "recalculateLabel", "trunkQuestionLabel"};
    const int tops[] = {12, 32, 60, 80};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(lines[i], this);
        l->setObjectName(QLatin1String(names[i]));
        l->setGeometry(16, tops[i], 368, 18);
        l->setAlignment(i < 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter);
    }
    QLabel* last = findChild<QLabel*>(QStringLiteral("trunkQuestionLabel"));
    QPalette teal = last->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        teal.setColor(group, QPalette::WindowText, QColor(0, 128, 128));
    last->setPalette(teal);

    // The icons come with the first showing (showEvent): the style's icon lookup is slow enough
    // to count in the program's start-up, and most sessions never see this dialog.
    yesButton = new QPushButton(QStringLiteral("Да"), this);
    yesButton->setObjectName(QStringLiteral("yesButton"));
    yesButton->setAccessibleName(QStringLiteral("Да, пересчитать магистраль"));
    yesButton->setGeometry(96, 112, 89, 28);
    noButton = new QPushButton(QStringLiteral("Нет"), this);
    noButton->setObjectName(QStringLiteral("noButton"));
    noButton->setAccessibleName(QStringLiteral("Нет"));
    noButton->setGeometry(216, 112, 89, 28);
    connectHandler(yesButton, &QPushButton::clicked, this, dialogs_, [this] { answerYes(); });
    connectHandler(noButton, &QPushButton::clicked, this, dialogs_, [this] { answerNo(); });

    setGeometry(223, 146, 400, 169);
}

void WarningDialog::showEvent(QShowEvent* event)
{
    if (yesButton->icon().isNull()) {
        yesButton->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
        noButton->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    }
    QWidget::showEvent(event);
}

void WarningDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        yesButton->click();
        return;
    case Qt::Key_Escape:
        noButton->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void WarningDialog::setRestartHandler(std::function<void()> restart)
{
    restart_ = std::move(restart);
}

void WarningDialog::answerYes()
{
    // The dialog stays open: the user closes it or answers No.
    if (restart_)
        restart_();
}

void WarningDialog::answerNo()
{
    hide();
}

}  // namespace norvalis

#include "moc_warning_dialog.cpp"
