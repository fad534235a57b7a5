// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/delete_section_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "engine/messages.h"
#include "ui/main/ui_delete_section_dialog.h"

namespace norvalis {

DeleteSectionDialog::DeleteSectionDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::DeleteSectionForm>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("deleteSectionDialog"));
    // Both buttons get Russian texts with an Alt mnemonic, plus object and accessible names; the
    // box must hold Yes and No buttons, as both pointers are dereferenced here.
    QPushButton* yes = ui_->buttonBox->button(QDialogButtonBox::Yes);
    QPushButton* no = ui_->buttonBox->button(QDialogButtonBox::No);
    yes->setText(QStringLiteral("&Да"));
    yes->setObjectName(QStringLiteral("yesButton"));
    yes->setAccessibleName(QStringLiteral("Да"));
    no->setText(QStringLiteral("&Нет"));
    no->setObjectName(QStringLiteral("noButton"));
    no->setAccessibleName(QStringLiteral("Нет"));
    // The section goes only when Да is pressed itself: Enter anywhere keeps it.
    yes->setAutoDefault(false);
    no->setDefault(true);
}

DeleteSectionDialog::~DeleteSectionDialog() = default;

// QFormLayout::removeRow deletes the row's label and combo, so the pointers kept in rejoinCombos_
// are dropped with them; rows are taken from the top until none are left.
void DeleteSectionDialog::clearRejoinRows()
{
    while (ui_->fieldsLayout->rowCount() > 0)
        ui_->fieldsLayout->removeRow(0);
    rejoinCombos_.clear();
}

// Called before each showing: the previous rows go, then one labelled combo is added per branch
// that branchesToRejoin names, so a section without such branches shows only the question.
void DeleteSectionDialog::setUp(const Network& net, int section)
{
    section_ = section;
    const QString title = QStringLiteral("Удалить участок №%1").arg(section);
    setWindowTitle(title);
    setAccessibleName(title);
    clearRejoinRows();
    const std::vector<int> branches = branchesToRejoin(net, section);
    QString question = QString::fromUtf8(message::window::kDeleteQuestion).arg(section);
    if (!branches.empty())
        question += QLatin1Char('\n') + QString::fromUtf8(message::window::kRejoinBranches);
    ui_->noteLabel->setText(question);
    for (const int b : branches) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("rejoinCombo%1").arg(b));
        combo->setAccessibleName(QStringLiteral("Ветка №%1 присоединяется к участку").arg(b));
        // Offered first: the section after the one deleted, where its air went on.
        int preferred = -1;
        // Candidates run from section 2 to lastSection, as mayRejoin allows. Example: deleting 4
        // with 2, 3 and 5 allowed lists 2, 3, 5 and preselects 5, the first above 4; with none
        // above 4 the first item is chosen.
        for (int j = 2; j <= net.lastSection; ++j)
            if (mayRejoin(net, b, j, section)) {
                combo->addItem(QString::number(j), j);
                if (preferred < 0 && j > section)
                    preferred = combo->count() - 1;
            }
        combo->setCurrentIndex(preferred >= 0 ? preferred : 0);
        auto* label = new QLabel(QStringLiteral("Ветка №%1 присоединится к участку №:").arg(b), this);
        label->setBuddy(combo);
        ui_->fieldsLayout->addRow(label, combo);
        rejoinCombos_.emplace_back(b, combo);
    }
    ui_->buttonBox->button(QDialogButtonBox::No)->setFocus();
    adjustSize();
}

// One entry per branch row, in the order the rows were added, each with the section number stored
// as the chosen item's data.
std::vector<Rejoin> DeleteSectionDialog::rejoins() const
{
    std::vector<Rejoin> rejoins;
    for (const auto& [b, combo] : rejoinCombos_)
        rejoins.push_back({b, combo->currentData().toInt()});
    return rejoins;
}

// Without a taker the dialog closes at once; with one it closes only when the taker returns true.
void DeleteSectionDialog::accept()
{
    if (!taker_ || taker_(section_, rejoins()))
        QDialog::accept();
}

}  // namespace norvalis

#include "moc_delete_section_dialog.cpp"
