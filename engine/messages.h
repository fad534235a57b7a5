// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every text the engine and the window show the user as a message: boxes, refusals, the status
// texts of steps. Rewording one is one line here. Control labels live in the forms.
//
// A version-2 calculation file logs each step's outcome with its message, and opening the file
// compares them: a step's message reworded here no longer matches the files that logged it, so
// those texts stay as they stand (version-3 files hold no messages).
namespace norvalis::message {

namespace detail {
inline std::string n(std::int64_t number)
{
    return std::to_string(number);
}
inline std::string quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}
}  // namespace detail

// ---- Typed numbers -----------------------------------------------------------------------

// A typed text a field refuses: "Расход участка 3: «abc» — не число.".
inline std::string fieldRefusal(std::string_view field, std::string_view text, std::string_view allowed)
{
    return std::string(field) + ": " + detail::quoted(text) + " — " + std::string(allowed) + ".";
}
inline constexpr const char* kNotInteger = "не целое число";
inline constexpr const char* kNotNumber = "не число";
inline constexpr const char* kNeedPositive = "нужно число больше нуля";
// What the program that logged steps before fields were named said of a text that did not convert.
inline std::string formerNotInteger(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}
inline std::string formerNotFloat(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// The fields a step's refusal names.
namespace field {
inline constexpr const char* kTotalSections = "Общее количество участков в сети";
inline constexpr const char* kTrunkSections = "Количество участков в магистрали";
inline constexpr const char* kBranchNumber = "Номер ветки";
inline constexpr const char* kBranchSectionCount = "Количество участков в ответвлении";
inline constexpr const char* kBranchFirstSection = "Номер начального участка в ответвлении";
inline constexpr const char* kJunctionSection = "Участок, следующий за ответвлением";
inline constexpr const char* kMinVelocity = "Скорость MIN";
inline constexpr const char* kMaxVelocity = "Скорость MAX";
inline constexpr const char* kSectionNumber = "Номер участка";
inline constexpr const char* kAngle = "Угол α";
inline std::string flow(int s) { return "Расход участка " + detail::n(s); }
inline std::string length(int s) { return "Длина участка " + detail::n(s); }
inline std::string ownZeta(int s) { return "Σζ участка " + detail::n(s); }
inline std::string diameter(int s) { return "Диаметр участка " + detail::n(s); }
inline std::string width(int s) { return "Ширина участка " + detail::n(s); }
inline std::string height(int s) { return "Высота участка " + detail::n(s); }
inline std::string velocity(int s) { return "Скорость участка " + detail::n(s); }
inline std::string extraLoss(int s) { return "Дополнительное сопротивление участка " + detail::n(s); }
inline std::string material(int s) { return "Материал участка " + detail::n(s); }
}  // namespace field
inline constexpr const char* kMaterialCodes = "допускается код от 1 до 8";

// ---- The set-up of a path ----------------------------------------------------------------

// The program's own refusals, kept as the first line.
inline constexpr const char* kTooManySections = "Слишком много участков!   Я вам столько не посчитаю!";
inline constexpr const char* kTrunkCountsWrong = "ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР";
inline constexpr const char* kBranchDataWrong = "ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР";
// The lines under them that say what is allowed.
inline std::string sectionLimit(int most)
{
    return "В одном расчёте может быть не больше " + detail::n(most) + " участков.";
}
inline std::string networkSectionRange(int most)
{
    return "В сети может быть от 1 до " + detail::n(most) + " участков.";
}
inline std::string trunkSectionRange(int most)
{
    return "В магистрали может быть от 1 до " + detail::n(most) + " участков.";
}
inline std::string trunkBeyondNetwork(int trunk, int total)
{
    return std::string(field::kTrunkSections) + ": " + detail::quoted(detail::n(trunk)) +
           " — допускается не больше общего количества участков в сети, " + detail::n(total) + ".";
}
inline std::string branchNumberRange(std::string_view typed, int most)
{
    return std::string(field::kBranchNumber) + ": " + detail::quoted(typed) + " — допускается от 1 до " +
           detail::n(most) + ".";
}
inline std::string branchLimit(int most)
{
    return "Ветвей может быть не больше " + detail::n(most) + ".";
}
inline std::string branchFirstSection(std::int64_t typed, std::int64_t next)
{
    return std::string(field::kBranchFirstSection) + ": " + detail::quoted(detail::n(typed)) +
           " — допускается только следующий свободный номер, " + detail::n(next) + ".";
}
inline std::string branchSectionCount(std::int64_t typed, std::int64_t room)
{
    return std::string(field::kBranchSectionCount) + ": " + detail::quoted(detail::n(typed)) +
           " — допускается от 1 до " + detail::n(room) + ", по числу участков сети, ещё не вошедших в расчёт.";
}
inline std::string branchJunction(std::int64_t typed, std::int64_t last)
{
    return std::string(field::kJunctionSection) + ": " + detail::quoted(detail::n(typed)) +
           " — допускается рассчитанный участок от 2 до " + detail::n(last) + ", не начальный участок пути.";
}
// The branch choice when every section of the network is calculated already.
inline constexpr const char* kEverySectionCalculated = "Все участки сети рассчитаны.";

// ---- The network's shape -------------------------------------------------------------------

inline constexpr const char* kShapeNeedsCurrentRules =
    "Вставлять и удалять участки и добавлять ветки можно только в расчёте по текущим правилам: "
    "пересчитайте его командой «Правка > Пересчитать по текущим правилам».";
inline constexpr const char* kShapeNeedsClosedPath =
    "Вставлять и удалять участки и добавлять ветки можно, когда рассчитанный путь закрыт.";
inline std::string sectionNotCalculated(int s, int last)
{
    return "Участок №" + detail::n(s) + " не рассчитан: менять можно только рассчитанные участки, с 1 по " +
           detail::n(last) + ".";
}
inline std::string lastTrunkSection(int s)
{
    return "Участок №" + detail::n(s) + " — единственный участок магистрали: его удалить нельзя.";
}
inline std::string rejoinMissing(int branch)
{
    return "Ветка №" + detail::n(branch) + ": не указано, к какому участку она теперь присоединяется.";
}
inline std::string rejoinWrong(int branch)
{
    return "Ветка №" + detail::n(branch) +
           ": присоединить её можно к рассчитанному участку пути, рассчитанного раньше неё, но не к удаляемому "
           "участку и не к начальному участку пути.";
}
inline std::string newBranchSectionCount(std::int64_t typed, std::int64_t room)
{
    return std::string(field::kBranchSectionCount) + ": " + detail::quoted(detail::n(typed)) +
           " — допускается от 1 до " + detail::n(room) + ".";
}

// ---- The walk ----------------------------------------------------------------------------

inline constexpr const char* kNoMoreSections = "ЭТО  ВСЁ! - УЧАСТКИ ЗАКОНЧИЛИСЬ!";
inline std::string minAboveMax(std::string_view minimum, std::string_view maximum)
{
    return std::string(field::kMinVelocity) + ": " + detail::quoted(minimum) + " больше скорости MAX " +
           detail::quoted(maximum) + " — MIN допускается не больше MAX.";
}

// A correction of a section the path in hand does not hold.
inline std::string sectionOutsidePath(int s, int first, int last)
{
    std::string text = "Участок № " + detail::n(s) + " не входит в рассчитываемый путь: ";
    if (first > last)
        return text + "в этом пути ещё нет участков";
    if (first == last)
        return text + "исправлять можно только участок № " + detail::n(first);
    return text + "исправлять можно участки с " + detail::n(first) + " по " + detail::n(last);
}

// A correction, under rules whose figures follow the inputs, of a section not yet sized.
inline std::string sectionNotSized(int s)
{
    return "Участок № " + detail::n(s) + " ещё не рассчитан: исправлять можно только участки рассчитанных путей";
}

// A section's fittings one of which has no ζ under the calculation's rules; why: the reason.
inline std::string fittingsRefused(int s, std::string_view why)
{
    return "Местные сопротивления участка " + detail::n(s) + ": " + std::string(why);
}

// ---- Section edits -----------------------------------------------------------------------

inline std::string sectionNotWalked(int s)
{
    return "Участок №" + detail::n(s) + " ещё не введён: изменять нечего.";
}
// why: what the step now does, e.g. a refusal's text.
inline std::string editRefused(int s, std::string_view step, std::string_view why)
{
    return "Участок №" + detail::n(s) + " не изменён: шаг " + detail::quoted(step) + " теперь не проходит (" +
           std::string(why) + ").";
}
inline constexpr const char* kStepNoLongerTaken = "шаг не выполняется";
inline constexpr const char* kStepNowTaken = "шаг выполняется, хотя прежде не выполнялся";

// How a message names a step the user took (see stepDescription).
namespace step_description {
inline constexpr const char* kChooseTrunk = "выбор магистрали";
inline constexpr const char* kChooseBranch = "выбор ветки";
inline constexpr const char* kConfirmSetup = "ввод числа участков";
inline constexpr const char* kChooseSection = "выбор участка";
inline constexpr const char* kRestartTrunk = "новая магистраль";
inline constexpr const char* kNewCalculation = "новый расчёт";
inline constexpr const char* kResultsFile = "открытие файла результатов";
inline std::string firstPass(int s) { return "ввод расхода и длины участка №" + detail::n(s); }
inline std::string secondPass(int s) { return "ввод КМС участка №" + detail::n(s); }
inline std::string sizing(int path)
{
    return "подбор диаметров " + (path == 0 ? std::string("магистрали") : "ветки №" + detail::n(path));
}
inline std::string correction(int s) { return "исправление участка №" + detail::n(s); }
inline std::string material(int s) { return "выбор материала участка №" + detail::n(s); }
inline std::string edit(int s) { return "изменение участка №" + detail::n(s); }
inline std::string insertion(int after) { return "вставка участка после №" + detail::n(after); }
inline std::string deletion(int s) { return "удаление участка №" + detail::n(s); }
inline constexpr const char* kAddBranch = "добавление ветки";
inline constexpr const char* kSetProperties = "изменение свойств расчёта";
}  // namespace step_description

// A logged step of a name no step has.
inline std::string unknownStep(std::string_view name)
{
    return "неизвестный шаг " + detail::quoted(name);
}

// ---- Branches and their figures ----------------------------------------------------------

inline std::string noSuchBranch(int branches)
{
    return "У вас всего  " + detail::n(branches) + "  ответвлений(-я)(-е)";
}
// bore: the diaphragm's bore as shown, in mm.
inline std::string diaphragm(std::string_view bore, int s)
{
    return "НЕВЯЗКА = 0 ПРИ УСТАНОВКЕ ДИАФРАГМЫ , ДИАМЕТРОМ :  " + std::string(bore) + "  mm  НА  УЧАСТКЕ № " +
           detail::n(s);
}
// The second rules' verdicts on a branch; figures as shown.
inline constexpr const char* kBranchBalanced = "увязана";
inline std::string verdictDiaphragm(std::string_view bore, int s)
{
    return "диафрагма диаметром " + std::string(bore) + " мм на участке № " + detail::n(s);
}
inline std::string verdictNotByDiaphragm(std::string_view excess)
{
    return "диафрагмой не увязать: нужно погасить " + std::string(excess) + " Па — уменьшите сечение ветки";
}
inline std::string verdictHeavier(std::string_view excess)
{
    return "ветка тяжелее расчётного пути на " + std::string(excess) + " Па: увеличьте сечение ветки";
}
// The fan's duty over the heaviest path: its loss and sections, and for a path that starts in a
// branch, the branch and the trunk's own loss.
inline std::string duty(std::string_view loss, std::string_view sections)
{
    return "Потери в сети (расчётный путь): " + std::string(loss) + " Па — участки " + std::string(sections);
}
// The heaviest path alone, as the CSV names it: "участки 1–3, ветка №2".
inline std::string dutyPath(std::string_view sections, int branch)
{
    std::string text = "участки " + std::string(sections);
    if (branch != 0)
        text += ", ветка №" + detail::n(branch);
    return text;
}
inline std::string dutyThroughBranch(int branch, std::string_view trunkLoss)
{
    return ", ветка №" + detail::n(branch) + "; магистраль " + std::string(trunkLoss) + " Па";
}
inline std::string outOfBand(int s, std::string_view velocity, std::string_view min, std::string_view max)
{
    return "Участок " + detail::n(s) + ": скорость " + std::string(velocity) + " м/с вне диапазона " +
           std::string(min) + "–" + std::string(max) + " м/с";
}
// A figure the rules retaken change.
inline std::string figureChange(std::string_view where, std::string_view figure, std::string_view before,
                                std::string_view after)
{
    return std::string(where) + ", " + std::string(figure) + ": " + std::string(before) + " → " + std::string(after);
}
inline std::string sectionPlace(int s) { return "Участок " + detail::n(s); }
inline constexpr const char* kTrunkPlace = "Магистраль";
inline std::string branchPlace(int b) { return "Ветка №" + detail::n(b); }

// ---- Handbook calculators ----------------------------------------------------------------

inline std::string ratioNeedsSection(int s)
{
    return "Отношение Fo/F1 не вычисляется: участок № " + detail::n(s) + " ещё не рассчитан.";
}

// ---- The window --------------------------------------------------------------------------
// The window's texts that carry names or numbers hold Qt's placeholders %1, %2 … for QString::arg.
namespace window {

// Any handler's fault.
inline constexpr const char* kInternalError =
    "Внутренняя ошибка программы. Введённые данные не потеряны, работу можно продолжить.";

// The positive imbalance warning.
inline constexpr const char* kPositiveImbalance =
    "На  этой  ветке  невязка  положительна  , т.е. \nмагистральный  путь  выбран  неправильно !";
inline constexpr const char* kRetakeTrunkQuestion = "Будете  пересчитывать магистраль ?";

// Section edits.
inline constexpr const char* kGridFromResultsFile =
    "Таблица открыта из файла результатов: её участки изменить нельзя, их можно только рассчитать заново.";
inline constexpr const char* kChooseSectionToEdit = "Выберите в таблице строку участка, который нужно изменить.";
// The network's shape.
inline constexpr const char* kChooseSectionToReshape = "Выберите в таблице строку рассчитанного участка.";
inline constexpr const char* kDeleteQuestion = "Удалить участок №%1? Номера участков после него уменьшатся на один.";
inline constexpr const char* kRejoinBranches = "Ветки, присоединённые к нему, нужно присоединить заново:";

// Rules.
inline constexpr const char* kRetakenNoChange = "Расчёт пересчитан по текущим правилам; ни одна величина не изменилась.";
inline constexpr const char* kRetakenChanges = "Расчёт пересчитан по текущим правилам. Изменились величины:";
inline constexpr const char* kMoreChanges = "… и ещё %1";
inline constexpr const char* kRetakeNeedsSteps =
    "Расчёт открыт из файла без шагов расчёта: пересчитать его по текущим правилам можно, только введя участки заново.";
inline constexpr const char* kOlderRules = "Расчёт по правилам версии %1";
// What each version of the rules does, by its number.
inline constexpr const char* rulesDescription(int version)
{
    switch (version) {
    case 1: return "первые правила программы: подбор диаметров поиском вперёд, Pд = 0,61·V²";
    case 2: return "подбор диаметров внутри диапазона скоростей, тройники и диафрагмы по справочнику";
    case 3: return "величины правил версии 2; исправление или изменение участка пересчитывает всё, что от него зависит";
    }
    return "";
}

// Results files.
inline constexpr const char* kResultsNotSaved = "Не удалось сохранить результаты в файл «%1»: %2.";
inline constexpr const char* kResultsFileTooLong =
    "Файл «%1» не открыт: в нём больше %2 строк, а таблица результатов вмещает не более %2.";

// Systems of a project.
inline constexpr const char* kNewSystemName = "Новое имя системы:";
inline constexpr const char* kSystemNameEmpty = "Имя системы не может быть пустым.";
inline constexpr const char* kSystemNameTaken = "Система «%1» в проекте уже есть.";
inline constexpr const char* kLastSystem = "Последнюю систему проекта удалить нельзя.";
inline constexpr const char* kDeleteSystemQuestion = "Удалить систему «%1» вместе с её расчётом?";

// Calculation files and recovery.
inline constexpr const char* kSaveQuestion = "Сохранить расчёт?";
inline constexpr const char* kRecoveryQuestion =
    "Программа в прошлый раз завершилась аварийно. Восстановить несохранённый расчёт?";
inline constexpr const char* kRecoveryOff = "Автосохранение для восстановления не работает: %1. Сохраняйте расчёт вручную.";
inline constexpr const char* kRecoveryOffInFolder = "%1 (папка «%2»)";
inline constexpr const char* kRecoveryOffInFile = "%1 (файл «%2»)";
inline constexpr const char* kNoLockFile = "не удаётся создать файл блокировки";
inline constexpr const char* kRecoveryByFirstCopy =
    "программа уже запущена, и несохранённый расчёт для восстановления записывает первая её копия";
inline constexpr const char* kRecoveryDeclined = "Несохранённый расчёт не восстановлен";
inline constexpr const char* kRecoveryFailed = "Расчёт не восстановлен";
inline constexpr const char* kRecoveryLeftInPlace = "%1; он остался в файле «%2», переименовать его не удалось.";
inline constexpr const char* kRecoverySetAside =
    "%1 и сохранён в файле «%2»; его можно открыть командой «Открыть расчёт…».";
inline constexpr const char* kNoRecordForFileGrid =
    "Запись расчёта недоступна: таблица результатов открыта из файла, а не рассчитана по таблицам сети.";

// Program settings.
inline constexpr const char* kSettingsNotSaved = "Не удалось сохранить настройки программы в файл «%1»: %2.";
inline constexpr const char* kSettingsReadOnly = "файл недоступен для записи";

// PDF and schematic files.
inline constexpr const char* kPdfNotWritten = "Не удалось записать PDF в файл «%1»: %2.";
inline constexpr const char* kPdfNotCompleted = "не удалось дописать PDF во временной папке «%1»";
inline constexpr const char* kNoTemporaryFolder = "не удалось создать временную папку в «%1»";
inline constexpr const char* kPdfPrintNotStarted = "не удаётся начать печать в PDF";
inline constexpr const char* kSchematicNotWritten = "Не удалось записать схему в файл «%1»: %2.";
inline constexpr const char* kPictureTooLarge = "рисунок слишком велик";
inline constexpr const char* kPngNotCompressed = "не удалось сжать рисунок PNG";
inline constexpr const char* kSchematicFileKind =
    "схема записывается в SVG, PNG или DXF, укажите расширение .svg, .png или .dxf";
inline constexpr const char* kDrawingNotCompleted = "не удалось дописать чертёж во временной папке «%1»";
inline constexpr const char* kSchematicAwaitsTrunk = "Схема появится, когда будет задана магистраль.";

}  // namespace window

}  // namespace norvalis::message
