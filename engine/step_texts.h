// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace norvalis {

// The texts the window's panels hold when a step is taken: they stay texts until the step
// converts them, field by field, with the decimal separator they were typed with.

// The tee side chosen for a section on the second pass.
enum class TeeSide { None, Branch, Passage };  // none, 'o' "Отвод", 'p' "Проход"

// The texts of the set-up panel.
struct SetupTexts {
    std::string totalSections;
    std::string trunkSections;
    std::string branch;
    std::string sectionCount;
    std::string firstSection;
    std::string junctionSection;

    friend bool operator==(const SetupTexts&, const SetupTexts&) = default;
};

// What "СЛЕДУЮЩИЙ" reads: the flow and length on the first pass, the own Σζ and the tee side
// on the second.
struct WalkTexts {
    std::string flow;
    std::string length;
    std::string ownZeta;
    TeeSide tee = TeeSide::None;

    friend bool operator==(const WalkTexts&, const WalkTexts&) = default;
};

// What "ИСПРАВИТЬ" reads.
struct CorrectionTexts {
    enum class Quantity { None, Diameter, Velocity, ExtraLoss };
    Quantity quantity = Quantity::None;
    bool rectangular = false;
    bool flexible = false;
    std::string diameter;
    std::string width;
    std::string height;
    std::string velocity;
    std::string extraLoss;

    friend bool operator==(const CorrectionTexts&, const CorrectionTexts&) = default;
};

// What "Вставить участок" reads: the section it follows, and the new one's flow and length.
struct InsertionTexts {
    int after = 0;
    std::string flow;
    std::string length;

    friend bool operator==(const InsertionTexts&, const InsertionTexts&) = default;
};

// What "Добавить ветку" reads: the section the branch joins and its section count.
struct NewBranchTexts {
    std::string junction;
    std::string count;

    friend bool operator==(const NewBranchTexts&, const NewBranchTexts&) = default;
};

}  // namespace norvalis
