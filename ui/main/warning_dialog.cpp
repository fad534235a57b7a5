#include "ui/main/warning_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/platform/handler_guard.h"

namespace norvalis {

TFo1::TFo1(Dialogs& dialogs, QWidget* parent) : QWidget(parent, Qt::Window), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Fo1"));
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
    const char* names[] = {"Label1", "Label2", "Label3", "Label4"};
    const int tops[] = {12, 32, 60, 80};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(lines[i], this);
        l->setObjectName(QLatin1String(names[i]));
        l->setGeometry(16, tops[i], 368, 18);
        l->setAlignment(i < 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter);
    }
    QLabel* last = findChild<QLabel*>(QStringLiteral("Label4"));
    QPalette teal = last->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        teal.setColor(group, QPalette::WindowText, QColor(0, 128, 128));
    last->setPalette(teal);

    // The icons come with the first showing (showEvent): the style's icon lookup is slow enough
    // to count in the program's start-up, and most sessions never see this dialog.
    BitBtn1 = new QPushButton(QStringLiteral("Да"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAccessibleName(QStringLiteral("Да, пересчитать магистраль"));
    BitBtn1->setGeometry(96, 112, 89, 28);
    BitBtn2 = new QPushButton(QStringLiteral("Нет"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAccessibleName(QStringLiteral("Нет"));
    BitBtn2->setGeometry(216, 112, 89, 28);
    connectHandler(BitBtn1, &QPushButton::clicked, this, dialogs_, [this] { BitBtn1Click(); });
    connectHandler(BitBtn2, &QPushButton::clicked, this, dialogs_, [this] { BitBtn2Click(); });

    setGeometry(223, 146, 400, 169);
}

void TFo1::showEvent(QShowEvent* event)
{
    if (BitBtn1->icon().isNull()) {
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
        BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    }
    QWidget::showEvent(event);
}

void TFo1::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BitBtn1->click();
        return;
    case Qt::Key_Escape:
        BitBtn2->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TFo1::setRestartHandler(std::function<void()> restart)
{
    restart_ = std::move(restart);
}

void TFo1::BitBtn1Click()
{
    // The dialog stays open: the user closes it or answers No.
    if (restart_)
        restart_();
}

void TFo1::BitBtn2Click()
{
    hide();
}

}  // namespace norvalis

#include "moc_warning_dialog.cpp"
