// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/section_fittings_dialog.h"

#include <QHeaderView>
#include <QPushButton>

#include "engine/fitting_catalogue.h"
#include "engine/typed_numbers.h"
#include "ui/main/ui_section_fittings_dialog.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialog_buttons.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

namespace {

// The form holds three parameter labels and edits, and this count walks them.
constexpr int kParameterRows = 3;

// The table's columns in order; the values serve as column indices.
enum Column { ItemColumn, ParametersColumn, CountColumn, ZetaColumn, ProductColumn };

// Catalogue numbers start at 1, so item n sits at index n − 1.
const ReferenceFitting& catalogueItem(int number)
{
    return FittingCatalogue()[static_cast<std::size_t>(number - 1)];
}

const FittingVariant& variantOf(const SectionFitting& f)
{
    return catalogueItem(f.item).variants[static_cast<std::size_t>(f.variant)];
}

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString fittingText(const SectionFitting& f)
{
    return utf8(fittingName(f));
}

// A typed fitting shows no parameters; a catalogue one pairs each parameter's symbol and unit with
// its value, up to the shorter of the two lists, joined by "; ".
QString parametersText(const SectionFitting& f)
{
    if (f.isTyped())
        return {};
    QStringList parts;
    const std::vector<FittingParameter>& shown = variantOf(f).parameters;
    for (std::size_t i = 0; i < shown.size() && i < f.parameters.size(); ++i)
        parts << QStringLiteral("%1 = %2%3").arg(utf8(shown[i].symbol), currencyText(f.parameters[i]), utf8(shown[i].unit));
    return parts.join(QStringLiteral("; "));
}

// Gives "name symbol (min–max unit):", with "…" after the maximum when the parameter is held above
// it.
QString parameterCaption(const FittingParameter& p)
{
    const char separator = localeDecimalSeparator().toLatin1();
    const QString upper = p.heldAboveMax ? QStringLiteral("…") : QString();
    return QStringLiteral("%1 %2 (%3–%4%5%6):")
        .arg(utf8(p.name), utf8(p.symbol), utf8(p.min.text(separator)), utf8(p.max.text(separator)), upper, utf8(p.unit));
}

// The tooltip repeats the text so a cut-off cell can still be read; number cells are
// right-aligned.
QTableWidgetItem* cellItem(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

// The item list's data holds each catalogue number; any parameter edit recomputes the ζ preview,
// and chooseItem at the end fills the variants for the first item.
SectionFittingsDialog::SectionFittingsDialog(Dialogs& dialogs, RulesVersion rules, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SectionFittingsForm>()), dialogs_(dialogs), rules_(rules)
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("sectionFittingsDialog"));
    nameOkCancelButtons(*ui_->buttonBox);
    QHeaderView* header = ui_->fittingsTable->horizontalHeader();
    header->setSectionResizeMode(ItemColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(ParametersColumn, QHeaderView::Stretch);
    for (int c : {CountColumn, ZetaColumn, ProductColumn})
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    for (const ReferenceFitting& item : FittingCatalogue())
        ui_->itemCombo->addItem(utf8(item.name), item.number);

    connect(ui_->itemCombo, &QComboBox::currentIndexChanged, this, [this] { chooseItem(); });
    connect(ui_->variantCombo, &QComboBox::currentIndexChanged, this, [this] { chooseVariant(); });
    for (int i = 0; i < kParameterRows; ++i)
        connect(parameterEdit(i), &QLineEdit::textChanged, this, [this] { showZetaOfChoice(); });
    connect(ui_->addItemButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<SectionFitting> f = chosenItem(true))
            addFitting(*f);
    });
    connect(ui_->addTypedButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<SectionFitting> f = typedFitting())
            addFitting(*f);
    });
    connect(ui_->removeButton, &QPushButton::clicked, this, [this] { removeChosen(); });
    chooseItem();
}

SectionFittingsDialog::~SectionFittingsDialog() = default;

QLineEdit* SectionFittingsDialog::parameterEdit(int index) const
{
    // Index 0 to 2 picks one of the form's three parameter edits.
    QLineEdit* edits[kParameterRows] = {ui_->parameterEdit1, ui_->parameterEdit2, ui_->parameterEdit3};
    return edits[index];
}

void SectionFittingsDialog::setFittings(int section, std::vector<SectionFitting> fittings)
{
    const QString title = QStringLiteral("Местные сопротивления участка №%1").arg(section);
    setWindowTitle(title);
    setAccessibleName(title);
    fittings_ = std::move(fittings);
    showFittings();
    ui_->itemCombo->setFocus();
}

// Refills the variants for the new item, clears the parameters typed for the old one, then shows
// the first variant.
void SectionFittingsDialog::chooseItem()
{
    const ReferenceFitting& item = catalogueItem(ui_->itemCombo->currentData().toInt());
    {
        // The blocker stops each clear and add from calling chooseVariant; it is called once at
        // the end instead.
        const QSignalBlocker quiet(ui_->variantCombo);
        ui_->variantCombo->clear();
        for (const FittingVariant& v : item.variants)
            ui_->variantCombo->addItem(utf8(v.name));
    }
    // A single variant has no name of its own: there is nothing to choose.
    const bool choice = item.variants.size() > 1;
    ui_->variantLabel->setVisible(choice);
    ui_->variantCombo->setVisible(choice);
    for (int i = 0; i < kParameterRows; ++i)
        parameterEdit(i)->clear();
    chooseVariant();
}

// An empty variant list gives index -1 and no parameter rows; adding stays disabled when the item
// has no variants.
void SectionFittingsDialog::chooseVariant()
{
    const ReferenceFitting& item = catalogueItem(ui_->itemCombo->currentData().toInt());
    const int variant = ui_->variantCombo->currentIndex();
    const std::vector<FittingParameter> none;
    const std::vector<FittingParameter>& shown =
        variant >= 0 ? item.variants[static_cast<std::size_t>(variant)].parameters : none;
    QLabel* labels[kParameterRows] = {ui_->parameterLabel1, ui_->parameterLabel2, ui_->parameterLabel3};
    for (int i = 0; i < kParameterRows; ++i) {
        const bool used = i < static_cast<int>(shown.size());
        labels[i]->setVisible(used);
        parameterEdit(i)->setVisible(used);
        if (used) {
            labels[i]->setText(parameterCaption(shown[static_cast<std::size_t>(i)]));
            parameterEdit(i)->setAccessibleName(utf8(shown[static_cast<std::size_t>(i)].name));
        }
    }
    ui_->addItemButton->setEnabled(!item.variants.empty());
    showZetaOfChoice();
}

// Only a valid choice updates the preview; on failure chosenItem has already written the reason or
// an empty text into the label.
void SectionFittingsDialog::showZetaOfChoice()
{
    if (const std::optional<SectionFitting> f = chosenItem(false))
        ui_->zetaLabel->setText(QStringLiteral("ζ = %1").arg(currencyText(zetaOfOne(*f, rules_))));
}

// With sayWhy false, as for the preview, a failure only shows in the label; with it true, as for
// the add button, a message is shown and the failing field is focused.
std::optional<SectionFitting> SectionFittingsDialog::chosenItem(bool sayWhy)
{
    SectionFitting f;
    f.item = ui_->itemCombo->currentData().toInt();
    f.variant = std::max(0, ui_->variantCombo->currentIndex());
    f.count = ui_->countSpin->value();
    const std::size_t needed =
        catalogueItem(f.item).variants.empty() ? 0 : variantOf(f).parameters.size();
    for (std::size_t i = 0; i < needed; ++i) {
        QLineEdit* edit = parameterEdit(static_cast<int>(i));
        try {
            f.parameters.push_back(fieldCurrency(edit->accessibleName().toStdString(), edit->text().toStdString()));
        } catch (const ConversionError& e) {
            // An empty field clears the label instead of showing an error while the user has typed
            // nothing.
            ui_->zetaLabel->setText(edit->text().trimmed().isEmpty() ? QString() : utf8(e.what()));
            if (sayWhy)
                refuse(utf8(e.what()), edit);
            return std::nullopt;
        }
    }
    // ζ is worked out here only to check the choice; a refusal naming no parameter (index -1) puts
    // the focus on the item list.
    const FittingZeta zeta =
        zetaOfFitting(f.item, f.variant, f.parameters, rules_, localeDecimalSeparator().toLatin1());
    if (!zeta.zeta) {
        ui_->zetaLabel->setText(utf8(zeta.refusal));
        if (sayWhy)
            refuse(utf8(zeta.refusal), zeta.parameter >= 0 ? static_cast<QWidget*>(parameterEdit(zeta.parameter)) : ui_->itemCombo);
        return std::nullopt;
    }
    return f;
}

// A typed fitting needs a name and a ζ that reads as a number; the count comes from its own spin
// box.
std::optional<SectionFitting> SectionFittingsDialog::typedFitting()
{
    SectionFitting f;
    f.name = ui_->typedNameEdit->text().trimmed().toStdString();
    if (f.name.empty()) {
        refuse(QStringLiteral("Введите название сопротивления."), ui_->typedNameEdit);
        return std::nullopt;
    }
    try {
        f.typedZeta = fieldCurrency("ζ сопротивления", ui_->typedZetaEdit->text().toStdString());
    } catch (const ConversionError& e) {
        refuse(utf8(e.what()), ui_->typedZetaEdit);
        return std::nullopt;
    }
    f.count = ui_->typedCountSpin->value();
    return f;
}

void SectionFittingsDialog::refuse(const QString& why, QWidget* field)
{
    dialogs_.showMessage(why);
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

// The new fitting is last, so its row is selected.
void SectionFittingsDialog::addFitting(const SectionFitting& fitting)
{
    fittings_.push_back(fitting);
    showFittings();
    ui_->fittingsTable->selectRow(static_cast<int>(fittings_.size()) - 1);
}

// After removal the same row stays selected, or the last one: removing row 2 of rows 0–2 selects
// row 1; removing the only row selects row -1, which is none.
void SectionFittingsDialog::removeChosen()
{
    const int row = ui_->fittingsTable->currentRow();
    if (row < 0 || row >= static_cast<int>(fittings_.size())) {
        dialogs_.showMessage(QStringLiteral("Выберите в списке сопротивление, которое нужно удалить."));
        return;
    }
    fittings_.erase(fittings_.begin() + row);
    showFittings();
    ui_->fittingsTable->selectRow(std::min(row, static_cast<int>(fittings_.size()) - 1));
}

// Each row shows ζ of one fitting and that ζ times the count, rounded; the total comes from
// sumOfFittings over the whole list.
void SectionFittingsDialog::showFittings()
{
    QTableWidget& table = *ui_->fittingsTable;
    table.setRowCount(static_cast<int>(fittings_.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const SectionFitting& f = fittings_[static_cast<std::size_t>(row)];
        const Currency each = zetaOfOne(f, rules_, localeDecimalSeparator().toLatin1());
        table.setItem(row, ItemColumn, cellItem(fittingText(f), false));
        table.setItem(row, ParametersColumn, cellItem(parametersText(f), false));
        table.setItem(row, CountColumn, cellItem(QString::number(f.count), true));
        table.setItem(row, ZetaColumn, cellItem(currencyText(each), true));
        table.setItem(row, ProductColumn, cellItem(currencyText((each * Currency::fromInt(f.count)).rounded()), true));
    }
    ui_->sumLabel->setText(currencyText(sumOfFittings(fittings_, rules_)));
    // With no rows, removing is disabled.
    ui_->removeButton->setEnabled(!fittings_.empty());
}

// Runs the dialog modally; only OK returns the edited list, and Cancel or closing returns nullopt.
std::optional<std::vector<SectionFitting>> editSectionFittings(QWidget* parent, Dialogs& dialogs, int section,
                                                              std::vector<SectionFitting> fittings, RulesVersion rules)
{
    SectionFittingsDialog dialog(dialogs, rules, parent);
    if (parent)
        keyboardReturnsAfter(dialog, *parent->window());
    dialog.setFittings(section, std::move(fittings));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.fittings();
}

// A zero sum gives an empty list; any other sum becomes a single typed entry carrying it, with the
// default count.
std::vector<SectionFitting> typedSumAsFittings(Currency sum)
{
    if (sum == Currency{})
        return {};
    SectionFitting f;
    f.name = "Σζ, введённая вручную";
    f.typedZeta = sum;
    return {f};
}

}  // namespace norvalis

#include "moc_section_fittings_dialog.cpp"
