// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every text the engine, the file code and the window show the user as a message: boxes,
// refusals, the status texts of steps. Rewording one is one line here. Control labels live in the
// forms.
//
// A version-2 calculation file logs each step's outcome with its message, and opening the file
// compares them: a step's message reworded here no longer matches the files that logged it, so
// those texts stay as they stand (version-3 files hold no messages).
namespace norvalis::message {

namespace detail {
// Formats any section number, count or limit as plain decimal through std::to_string. It takes a
// 64-bit integer so that int and std::int64_t arguments both pass without narrowing. For example,
// n(12) gives "12" and n(-3) gives "-3".
inline std::string n(std::int64_t number)
{
    return std::to_string(number);
}
// Wraps a typed or named text in guillemets and copies it verbatim, so the user sees exactly what
// was refused. quoted("abc") gives «abc», and an empty text gives «» with nothing between the
// marks.
inline std::string quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}
}  // namespace detail

// ---- Typed numbers -----------------------------------------------------------------------

// A typed text a field refuses: "Расход участка 3: «abc» — не число.".
inline std::string fieldRefusal(std::string_view field, std::string_view text, std::string_view allowed)
{
    // Joins the field name, the quoted text and the allowed part, then appends the final period.
    // For example, fieldRefusal(field::width(2), "0", kNeedPositive) gives "Ширина участка 2: «0»
    // — нужно число больше нуля.".
    return std::string(field) + ": " + detail::quoted(text) + " — " + std::string(allowed) + ".";
}
// These allowed parts are lowercase and carry no period, because fieldRefusal supplies the dash
// before them and the period after them.
inline constexpr const char* kNotInteger = "не целое число";
// "Not a number", meant for fields that accept fractions, while kNotInteger above is for counts
// and numbers of sections.
inline constexpr const char* kNotNumber = "не число";
// Used when a text converts to a number but the number is zero or below.
inline constexpr const char* kNeedPositive = "нужно число больше нуля";
// What the program that logged steps before fields were named said of a text that did not convert.
inline std::string formerNotInteger(std::string_view text)
{
    // Straight single quotes and English wording, unlike the guillemets elsewhere. These texts are
    // compared against steps already logged, so changing any character here stops them matching
    // those logs.
    return "'" + std::string(text) + "' is not a valid integer value";
}
inline std::string formerNotFloat(std::string_view text)
{
    // The floating-point counterpart of formerNotInteger, with the same wrapping, for texts that
    // fail to convert to a fraction.
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// The fields a step's refusal names.
namespace field {
// The fixed field names serve as fieldRefusal's first argument and as the prefix of the set-up
// refusals below, such as trunkBeyondNetwork and branchNumberRange.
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
// Per-section field names append the section number to a fixed phrase. For example, flow(3) gives
// "Расход участка 3", which is the name the fieldRefusal example above begins with.
inline std::string flow(int s) { return "Расход участка " + detail::n(s); }
inline std::string length(int s) { return "Длина участка " + detail::n(s); }
inline std::string ownZeta(int s) { return "Σζ участка " + detail::n(s); }
inline std::string diameter(int s) { return "Диаметр участка " + detail::n(s); }
inline std::string width(int s) { return "Ширина участка " + detail::n(s); }
inline std::string height(int s) { return "Высота участка " + detail::n(s); }
inline std::string velocity(int s) { return "Скорость участка " + detail::n(s); }
inline std::string extraLoss(int s) { return "Дополнительное сопротивление участка " + detail::n(s); }
// The material field of a section pairs with kMaterialCodes as fieldRefusal's allowed part.
inline std::string material(int s) { return "Материал участка " + detail::n(s); }
}  // namespace field
// Lowercase with no period so it fits fieldRefusal's allowed slot, like kNotInteger.
inline constexpr const char* kMaterialCodes = "допускается код от 1 до 8";

// ---- The set-up of a path ----------------------------------------------------------------

// The program's own refusals, kept as the first line.
inline constexpr const char* kTooManySections = "Слишком много участков!   Я вам столько не посчитаю!";
// The trunk-count and branch-data refusals differ in spacing after the first word, and each is
// followed by one of the explanatory lines below.
inline constexpr const char* kTrunkCountsWrong = "ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР";
inline constexpr const char* kBranchDataWrong = "ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР";
// The lines under them that say what is allowed.
inline std::string sectionLimit(int most)
{
    // The limit arrives as a parameter, so the text always shows whatever maximum the caller
    // checks against. sectionLimit(50) ends in "не больше 50 участков.".
    return "В одном расчёте может быть не больше " + detail::n(most) + " участков.";
}
inline std::string networkSectionRange(int most)
{
    // States the whole allowed range, from 1 up to the caller's maximum, for the total section
    // count of the network.
    return "В сети может быть от 1 до " + detail::n(most) + " участков.";
}
inline std::string trunkSectionRange(int most)
{
    // The same range wording as networkSectionRange, applied to the trunk's section count.
    return "В магистрали может быть от 1 до " + detail::n(most) + " участков.";
}
inline std::string trunkBeyondNetwork(int trunk, int total)
{
    // Quotes the typed trunk count and names the network total as the ceiling.
    // trunkBeyondNetwork(12, 10) reads "…: «12» — допускается не больше общего количества участков
    // в сети, 10.".
    return std::string(field::kTrunkSections) + ": " + detail::quoted(detail::n(trunk)) +
           " — допускается не больше общего количества участков в сети, " + detail::n(total) + ".";
}
inline std::string branchNumberRange(std::string_view typed, int most)
{
    // The typed value arrives as text, not a number, so a branch number is shown exactly as
    // entered even when it is far out of range.
    return std::string(field::kBranchNumber) + ": " + detail::quoted(typed) + " — допускается от 1 до " +
           detail::n(most) + ".";
}
inline std::string branchLimit(int most)
{
    // Gives the caller's branch ceiling in a sentence of its own.
    return "Ветвей может быть не больше " + detail::n(most) + ".";
}
inline std::string branchFirstSection(std::int64_t typed, std::int64_t next)
{
    // Only one first section is accepted, the next free number. With typed 7 and next 5, the text
    // quotes «7» and names 5 as the only number allowed.
    return std::string(field::kBranchFirstSection) + ": " + detail::quoted(detail::n(typed)) +
           " — допускается только следующий свободный номер, " + detail::n(next) + ".";
}
inline std::string branchSectionCount(std::int64_t typed, std::int64_t room)
{
    // room is the count of network sections not yet in the calculation. With 10 sections and 6
    // already calculated, a typed 5 is refused with "от 1 до 4".
    return std::string(field::kBranchSectionCount) + ": " + detail::quoted(detail::n(typed)) +
           " — допускается от 1 до " + detail::n(room) + ", по числу участков сети, ещё не вошедших в расчёт.";
}
inline std::string branchJunction(std::int64_t typed, std::int64_t last)
{
    // The junction must be a calculated section from 2 to last, because section 1 starts the path
    // and no branch joins it.
    return std::string(field::kJunctionSection) + ": " + detail::quoted(detail::n(typed)) +
           " — допускается рассчитанный участок от 2 до " + detail::n(last) + ", не начальный участок пути.";
}
// The branch choice when every section of the network is calculated already.
inline constexpr const char* kEverySectionCalculated = "Все участки сети рассчитаны.";

// ---- The network's shape -------------------------------------------------------------------

inline constexpr const char* kShapeNeedsCurrentRules =
    "Вставлять и удалять участки и добавлять ветки можно только в расчёте по текущим правилам: "
    "пересчитайте его командой «Правка > Пересчитать по текущим правилам».";
// Shape changes need the rules check above and also a closed path; this text covers the second
// condition.
inline constexpr const char* kShapeNeedsClosedPath =
    "Вставлять и удалять участки и добавлять ветки можно, когда рассчитанный путь закрыт.";
inline std::string sectionNotCalculated(int s, int last)
{
    // Only sections 1 to last are calculated, so the text names that whole span as the allowed
    // choices.
    return "Участок №" + detail::n(s) + " не рассчитан: менять можно только рассчитанные участки, с 1 по " +
           detail::n(last) + ".";
}
inline std::string lastTrunkSection(int s)
{
    // A trunk made of a single section has nothing left to keep, so deleting that section is
    // refused.
    return "Участок №" + detail::n(s) + " — единственный участок магистрали: его удалить нельзя.";
}
inline std::string rejoinMissing(int branch)
{
    // After a deletion, each branch joined to the removed section needs a new junction; this text
    // names a branch left without one.
    return "Ветка №" + detail::n(branch) + ": не указано, к какому участку она теперь присоединяется.";
}
inline std::string rejoinWrong(int branch)
{
    // Lists every condition on the new junction in one sentence: calculated, on a path calculated
    // before the branch, not the section being removed, and not the path's first section.
    return "Ветка №" + detail::n(branch) +
           ": присоединить её можно к рассчитанному участку пути, рассчитанного раньше неё, но не к удаляемому "
           "участку и не к начальному участку пути.";
}
inline std::string newBranchSectionCount(std::int64_t typed, std::int64_t room)
{
    // The same range as branchSectionCount, but without the explanation of where room comes from.
    return std::string(field::kBranchSectionCount) + ": " + detail::quoted(detail::n(typed)) +
           " — допускается от 1 до " + detail::n(room) + ".";
}

// ---- The walk ----------------------------------------------------------------------------

inline constexpr const char* kNoMoreSections = "ЭТО  ВСЁ! - УЧАСТКИ ЗАКОНЧИЛИСЬ!";
inline std::string minAboveMax(std::string_view minimum, std::string_view maximum)
{
    // Both velocities are passed as text, so the user sees their own figures. minAboveMax("12",
    // "8") says MIN «12» exceeds MAX «8».
    return std::string(field::kMinVelocity) + ": " + detail::quoted(minimum) + " больше скорости MAX " +
           detail::quoted(maximum) + " — MIN допускается не больше MAX.";
}

// A correction of a section the path in hand does not hold.
inline std::string sectionOutsidePath(int s, int first, int last)
{
    // The number and the fixed opening are built once, and the branches below add only the allowed
    // span.
    std::string text = "Участок № " + detail::n(s) + " не входит в рассчитываемый путь: ";
    // first > last means the path in hand has no sections yet, so no span can be named.
    if (first > last)
        return text + "в этом пути ещё нет участков";
    // A one-section path gets a singular wording. With first = last = 5, the text allows only
    // section № 5.
    if (first == last)
        return text + "исправлять можно только участок № " + detail::n(first);
    // For first 2 and last 6, the text allows sections "с 2 по 6".
    return text + "исправлять можно участки с " + detail::n(first) + " по " + detail::n(last);
}

// A correction, under rules whose figures follow the inputs, of a section not yet sized.
inline std::string sectionNotSized(int s)
{
    // Under these rules only sections of paths already calculated can be corrected; the text says
    // so without naming a span.
    return "Участок № " + detail::n(s) + " ещё не рассчитан: исправлять можно только участки рассчитанных путей";
}

// A section's fittings one of which has no ζ under the calculation's rules; why: the reason.
inline std::string fittingsRefused(int s, std::string_view why)
{
    // why is appended verbatim after the section's fittings label, so the reason supplies its own
    // wording and ending.
    return "Местные сопротивления участка " + detail::n(s) + ": " + std::string(why);
}

// ---- Section edits -----------------------------------------------------------------------

inline std::string sectionNotWalked(int s)
{
    // Used when the section's number was never reached in the walk, so no input exists to change.
    return "Участок №" + detail::n(s) + " ещё не введён: изменять нечего.";
}
// why: what the step now does, e.g. a refusal's text.
inline std::string editRefused(int s, std::string_view step, std::string_view why)
{
    // Names the section, the step in guillemets and the reason in parentheses. For example,
    // editRefused(4, step_description::secondPass(4), kStepNoLongerTaken) puts "ввод КМС участка
    // №4" in the quotes.
    return "Участок №" + detail::n(s) + " не изменён: шаг " + detail::quoted(step) + " теперь не проходит (" +
           std::string(why) + ").";
}
// The two reasons for editRefused when replaying the edit flips a step: one the step once took,
// one it did not.
inline constexpr const char* kStepNoLongerTaken = "шаг не выполняется";
inline constexpr const char* kStepNowTaken = "шаг выполняется, хотя прежде не выполнялся";

// How a message names a step the user took (see stepDescription).
namespace step_description {
// Lowercase noun phrases, so they read inside another sentence such as editRefused's quoted step.
inline constexpr const char* kChooseTrunk = "выбор магистрали";
inline constexpr const char* kChooseBranch = "выбор ветки";
inline constexpr const char* kConfirmSetup = "ввод числа участков";
inline constexpr const char* kChooseSection = "выбор участка";
inline constexpr const char* kRestartTrunk = "новая магистраль";
inline constexpr const char* kNewCalculation = "новый расчёт";
inline constexpr const char* kResultsFile = "открытие файла результатов";
// Section-bound step names end with the number after "№", with no space, for example firstPass(3).
inline std::string firstPass(int s) { return "ввод расхода и длины участка №" + detail::n(s); }
inline std::string secondPass(int s) { return "ввод КМС участка №" + detail::n(s); }
// Path 0 is the trunk; any other value is shown as a branch number. sizing(0) names the trunk, and
// sizing(2) gives "подбор диаметров ветки №2".
inline std::string sizing(int path)
{
    return "подбор диаметров " + (path == 0 ? std::string("магистрали") : "ветки №" + detail::n(path));
}
inline std::string correction(int s) { return "исправление участка №" + detail::n(s); }
inline std::string material(int s) { return "выбор материала участка №" + detail::n(s); }
inline std::string edit(int s) { return "изменение участка №" + detail::n(s); }
// The argument is the section the new one follows, not the number the new section receives.
inline std::string insertion(int after) { return "вставка участка после №" + detail::n(after); }
inline std::string deletion(int s) { return "удаление участка №" + detail::n(s); }
inline constexpr const char* kAddBranch = "добавление ветки";
inline constexpr const char* kSetProperties = "изменение свойств расчёта";
}  // namespace step_description

// A logged step of a name no step has.
inline std::string unknownStep(std::string_view name)
{
    // Quotes the unrecognised name as logged, so an empty name shows as «».
    return "неизвестный шаг " + detail::quoted(name);
}

// ---- Branches and their figures ----------------------------------------------------------

inline std::string noSuchBranch(int branches)
{
    // The double spaces around the count are part of the text, and the ending forms in parentheses
    // let one sentence cover any count.
    return "У вас всего  " + detail::n(branches) + "  ответвлений(-я)(-е)";
}
// bore: the diaphragm's bore as shown, in mm.
inline std::string diaphragm(std::string_view bore, int s)
{
    // bore is already formatted by the caller; only the section number is converted here. The
    // upper-case wording and the Latin "mm" are kept as they stand.
    return "НЕВЯЗКА = 0 ПРИ УСТАНОВКЕ ДИАФРАГМЫ , ДИАМЕТРОМ :  " + std::string(bore) + "  mm  НА  УЧАСТКЕ № " +
           detail::n(s);
}
// The second rules' verdicts on a branch; figures as shown.
inline constexpr const char* kBranchBalanced = "увязана";
inline std::string verdictDiaphragm(std::string_view bore, int s)
{
    // The second rules' counterpart of diaphragm, in lowercase with "мм", for showing as a verdict
    // rather than a message box.
    return "диафрагма диаметром " + std::string(bore) + " мм на участке № " + detail::n(s);
}
inline std::string verdictNotByDiaphragm(std::string_view excess)
{
    // excess is the pressure in Pa, already formatted, that a diaphragm cannot take up for this
    // branch.
    return "диафрагмой не увязать: нужно погасить " + std::string(excess) + " Па — уменьшите сечение ветки";
}
inline std::string verdictHeavier(std::string_view excess)
{
    // Used when the branch loses more than the path it is compared with, so the branch's section
    // must grow rather than be throttled.
    return "ветка тяжелее расчётного пути на " + std::string(excess) + " Па: увеличьте сечение ветки";
}
// The fan's duty over the heaviest path: its loss and sections, and for a path that starts in a
// branch, the branch and the trunk's own loss.
inline std::string duty(std::string_view loss, std::string_view sections)
{
    // loss and sections arrive formatted. For a path starting in a branch, dutyThroughBranch's
    // text can follow this one.
    return "Потери в сети (расчётный путь): " + std::string(loss) + " Па — участки " + std::string(sections);
}
// The heaviest path alone, as the CSV names it: "участки 1–3, ветка №2".
inline std::string dutyPath(std::string_view sections, int branch)
{
    // Branch 0 is the trunk path and adds nothing after the sections. ("1–3", 2) gives "участки
    // 1–3, ветка №2".
    std::string text = "участки " + std::string(sections);
    if (branch != 0)
        text += ", ветка №" + detail::n(branch);
    return text;
}
inline std::string dutyThroughBranch(int branch, std::string_view trunkLoss)
{
    // Starts with ", ", so appending it to duty's text continues the same sentence with the branch
    // and the trunk's own loss.
    return ", ветка №" + detail::n(branch) + "; магистраль " + std::string(trunkLoss) + " Па";
}
inline std::string outOfBand(int s, std::string_view velocity, std::string_view min, std::string_view max)
{
    // Velocity and both band limits arrive as formatted text, in m/s.
    return "Участок " + detail::n(s) + ": скорость " + std::string(velocity) + " м/с вне диапазона " +
           std::string(min) + "–" + std::string(max) + " м/с";
}
// A figure the rules retaken change.
inline std::string figureChange(std::string_view where, std::string_view figure, std::string_view before,
                                std::string_view after)
{
    // where is usually one of the place names below. figureChange("Участок 3", "диаметр", "200",
    // "250") gives "Участок 3, диаметр: 200 → 250".
    return std::string(where) + ", " + std::string(figure) + ": " + std::string(before) + " → " + std::string(after);
}
// Place names for figureChange's first argument: a section, the trunk, or a branch.
inline std::string sectionPlace(int s) { return "Участок " + detail::n(s); }
inline constexpr const char* kTrunkPlace = "Магистраль";
inline std::string branchPlace(int b) { return "Ветка №" + detail::n(b); }

// ---- Handbook calculators ----------------------------------------------------------------

inline std::string ratioNeedsSection(int s)
{
    // The ratio needs a calculated section, so the text names the section that is still missing.
    return "Отношение Fo/F1 не вычисляется: участок № " + detail::n(s) + " ещё не рассчитан.";
}

// ---- Files -------------------------------------------------------------------------------
// The file code's texts; those that carry names or numbers hold Qt's placeholders %1, %2 … for
// QString::arg.
namespace file {

// Opening and saving a file.
inline constexpr const char* kActionOnFile = "%1 «%2»: %3.";  // what failed, the file's name, the reason
// Fills kActionOnFile's %1. The file's name and the reason then follow, and kActionOnFile adds the
// final period.
inline constexpr const char* kCalculationNotOpened = "Не удалось открыть расчёт из файла";
inline constexpr const char* kCalculationNotSaved = "Не удалось сохранить расчёт в файл";
// Used where the whole message, reason included, is a single sentence with one placeholder for the
// file.
inline constexpr const char* kFileNotOpened = "Не удалось открыть файл «%1»: %2.";
inline constexpr const char* kTableNotWritten = "Не удалось записать таблицу в файл «%1»: %2.";
// %1 is the size the calculation would take in bytes and %2 is the file limit. Lowercase with no
// period, because it fills a reason slot.
inline constexpr const char* kCalculationTooLargeToSave =
    "расчёт занял бы %1 байт, а файл расчёта может занимать не более %2";
inline constexpr const char* kFileTooLarge = "файл слишком велик для файла расчёта";
// %1 takes one of the kind words that follow, for example "это папка, а не обычный файл".
inline constexpr const char* kNotRegularFile = "это %1, а не обычный файл";  // %1 one of the kinds below
inline constexpr const char* kFolderKind = "папка";
inline constexpr const char* kPipeKind = "именованный канал";
inline constexpr const char* kDeviceKind = "устройство";
inline constexpr const char* kSocketKind = "сокет";
inline constexpr const char* kSpecialKind = "особый файл";

// The system's reasons, in words a user can read.
inline constexpr const char* kDiskFull = "недостаточно места на диске";
// The reasons from here to kDiskInOut are lowercase and end without a period, so they fit the %2
// or %3 reason slots of the texts above.
inline constexpr const char* kFileSizeLimit = "превышен допустимый размер файла";
inline constexpr const char* kNoWriteAccess = "нет прав на запись";
inline constexpr const char* kNoReadAccess = "нет прав на чтение";
inline constexpr const char* kFolderNotFound = "папка не найдена";
inline constexpr const char* kFileNotFound = "файл не найден";
inline constexpr const char* kBadFileName = "недопустимое имя файла";
inline constexpr const char* kFolderNotFile = "это папка, а не файл";
inline constexpr const char* kLinkLoop = "слишком длинная цепочка символических ссылок";
inline constexpr const char* kTooManyOpenFiles = "открыто слишком много файлов";
inline constexpr const char* kOutOfMemory = "недостаточно памяти";
inline constexpr const char* kDiskInOut = "ошибка ввода-вывода на диске";
// %1 carries a system error number that has no wording of its own above.
inline constexpr const char* kSystemError = "системная ошибка %1";

// The same reasons as the program that logged steps before these texts said them.
inline constexpr const char* kFormerFileNotFound = "File not found";
// English texts matched against steps logged before the Russian reasons existed; kFormerInOutError
// takes its number through %1.
inline constexpr const char* kFormerInvalidFileName = "Invalid filename";
inline constexpr const char* kFormerTooManyOpenFiles = "Too many open files";
inline constexpr const char* kFormerAccessDenied = "File access denied";
inline constexpr const char* kFormerDiskFull = "Disk full";
inline constexpr const char* kFormerInOutError = "I/O error %1";

// A calculation file refused.
inline constexpr const char* kNotCalculationFile = "это не файл расчёта сети";
// %1 is the parse position and %2 is the parser's own text.
inline constexpr const char* kDamaged = "файл повреждён или обрезан (ошибка разбора в позиции %1: %2)";
inline constexpr const char* kBadFormatVersion = "неверный номер версии формата";
// %1 is the file's format version and %2 is the one this program reads.
inline constexpr const char* kNewerFormat =
    "файл записан более новой версией программы (версия формата %1, эта программа читает версию %2)";
// Names the file as a whole in a field slot, for refusals that concern no single field.
inline constexpr const char* kWholeFile = "файл";  // the field that names the file as a whole
inline constexpr const char* kUnknownKind = "называет неизвестный вид системы «%1»";
inline constexpr const char* kKindDiffersFromWindow = "вид системы не совпадает с выбранным в окне";
// %1 is the path in the window and %2 is the network's path.
inline constexpr const char* kPathDiffersFromWindow = "путь в окне (%1) не совпадает с путём сети (%2)";
// Followed by what does not fit.
inline constexpr const char* kPathOutsideTables = "рассчитываемый путь не помещается в таблицы сети: ";
// Placeholders for kPathOutsideTables's tail: the trunk count and the total.
inline constexpr const char* kTrunkAndTotalSections = "участков в магистрали %1, всего %2";
inline constexpr const char* kNoCalculationMode = "не выбран вид расчёта";
inline constexpr const char* kSectionsFromTo = "участки с %1 по %2";
inline constexpr const char* kTrunkSectionsFromTo = "магистраль — участки с %1 по %2";
// %1 is the branch, %2 its section count, and %3 the section it starts from.
inline constexpr const char* kBranchSections = "ответвление %1 из %2 участков с участка %3";
inline constexpr const char* kBranchJunctionOutside =
    "ответвление %1 примыкает к участку %2 вне рассчитанных участков";

// A field of a calculation file refused.
inline constexpr const char* kFieldRefused = "поле «%1» %2";  // the field, then one of the problems below
// The problems from here on fill kFieldRefused's %2 after the field name, which is why each starts
// in lowercase.
inline constexpr const char* kNotTeeSide = "не является стороной тройника: «%1»";
inline constexpr const char* kNotObject = "отсутствует или не является объектом";
inline constexpr const char* kNotList = "отсутствует или не является списком";
inline constexpr const char* kWrongItemCount = "содержит %1 элементов вместо %2";
inline constexpr const char* kNotText = "отсутствует или не является текстом";
inline constexpr const char* kNotFlag = "отсутствует или не является признаком true/false";
inline constexpr const char* kNotNumber = "отсутствует или не является числом";
inline constexpr const char* kNotInteger = "не является целым числом";
// %1 and %2 are the limits and %3 is the value found.
inline constexpr const char* kOutOfRange = "вне допустимых пределов %1…%2: %3";
inline constexpr const char* kNotFourDecimals =
    "не является числом с не более чем четырьмя знаками после точки: «%1»";
inline constexpr const char* kTooLarge = "слишком велико: «%1»";
inline constexpr const char* kNotFinite = "не является конечным числом: «%1»";
inline constexpr const char* kUnknownField = "неизвестно этой программе";
inline constexpr const char* kMissingField = "отсутствует";

// A version-3 or recovery file refused.
inline constexpr const char* kNumberTooLargeForFile = "число %1 слишком велико для файла расчёта";
// %1 is the magnitude bound, so the allowed range is symmetric around zero.
inline constexpr const char* kOutOfMagnitude = "вне допустимых пределов ±%1";
inline constexpr const char* kMoreThanFourDecimals = "имеет больше четырёх знаков после запятой";
inline constexpr const char* kNotFiniteNumber = "отсутствует или не является конечным числом";
inline constexpr const char* kUnknownSizing = "называет неизвестный способ задать размер «%1»";
inline constexpr const char* kUnknownState = "называет неизвестное состояние расчёта";
inline constexpr const char* kNewerRules =
    "расчёт выполнен по правилам версии %1, а эта программа знает правила до версии %2";
// %1 is the number of lines found and %2 the table's capacity; kStepTooManyResultsLines puts the
// step first, as %1.
inline constexpr const char* kTooManyResultsLines =
    "в таблице результатов %1 строк, а она вмещает не более %2";
inline constexpr const char* kStepTooManyResultsLines =
    "%1: в таблице результатов %2 строк, а она вмещает не более %3";
inline constexpr const char* kOutOfPlace = "стоит не на своём месте";
// Section 1 starts a path, so no branch can join it; the same rule as in branchJunction.
inline constexpr const char* kJoinsSectionOne =
    "указывает на участок 1, к которому ответвление примкнуть не может";
inline constexpr const char* kNotBandPair = "не является парой MIN, MAX";
inline constexpr const char* kFittingsPastLast = "заданы для участка за последним";
inline constexpr const char* kOwnZetaPastLast = "задан для участка за последним";
inline constexpr const char* kLongerThan = "длиннее %1 знаков";
inline constexpr const char* kEmptyOrCut = "файл пуст или обрезан";
inline constexpr const char* kDamagedOrCut = "файл повреждён или обрезан";
// %1 is the preceding text, then the position and the parser's message.
inline constexpr const char* kParseErrorAt = "%1 (ошибка разбора в позиции %2: %3)";
inline constexpr const char* kCutMissing = "файл обрезан: %1 отсутствует";
inline constexpr const char* kLineDamaged = "%1 повреждена";
inline constexpr const char* kExtraLine = "строка %1 лишняя";
// %1 is the damaged line and %2 the reason.
inline constexpr const char* kDamageReachesTrunk = "повреждение в строке %1 затронуло магистраль: %2";
inline constexpr const char* kResultsLinesWithCalculation =
    "строки файла результатов записаны, но таблица показывает расчёт";
inline constexpr const char* kFiguresNotFromInputs = "величины не вычисляются из исходных данных: %1";
inline constexpr const char* kStepDiffers = "шаг %1 («%2») не приводит к записанному в файле результату";
inline constexpr const char* kNotListShort = "не список";
inline constexpr const char* kNotObjectShort = "не объект";
inline constexpr const char* kNotNameTextPair = "не пара «имя, текст»";
// %1 is the system's reason. The existing file is left untouched rather than written over in
// place.
inline constexpr const char* kNoTemporaryFile =
    "рядом с ним не удаётся создать временный файл (%1), а писать поверх прежнего файла небезопасно; "
    "прежний файл не изменён";

// Where in a file.
inline constexpr const char* kHeadingField = "заголовок";
// Location names for the field slots above, such as "путь %1" or "строка %1".
inline constexpr const char* kPathField = "путь %1";
inline constexpr const char* kSectionField = "участок %1";
inline constexpr const char* kLineField = "строка %1";
inline constexpr const char* kResultsLineField = "строка файла результатов %1";

// A state the window cannot reach.
// Followed by what is wrong.
inline constexpr const char* kUnreachableState = "такого состояния расчёта программа достичь не может: ";
// The problems that follow kUnreachableState's colon; the placeholders take section, branch and
// material numbers.
inline constexpr const char* kHistoryDisagrees = "история путей не согласуется с состоянием";
inline constexpr const char* kSectionMaterialCode = "у участка %1 материал с кодом %2";
inline constexpr const char* kCurrentSection = "текущий участок %1";
inline constexpr const char* kTrunkHasBranchCounts =
    "у магистрали задано число участков ответвления или участок примыкания";
inline constexpr const char* kBranchesBeforeStart = "ответвления до начала расчёта";
inline constexpr const char* kBranchBeforeTrunk = "ответвление выбрано до расчёта магистрали";
inline constexpr const char* kBranchJoins = "ответвление %1 примыкает к участку %2";
// %1 is the junction section given, %2 the branch, and %3 the section it actually joins.
inline constexpr const char* kWrongJunction =
    "участок примыкания %1 не тот, к которому примыкает ответвление %2 (%3)";

// What a damaged recovery file lost.
inline constexpr const char* kRecoveryCutSections =
    "Файл восстановления повреждён начиная со строки %1 (%2). Восстановлен расчёт по участок %3 "
    "включительно; участки с %4 по %5 и всё, что было после них, потеряны.";
// %3 and %4 bound the lost results lines, as ordinals in the text.
inline constexpr const char* kRecoveryCutResultsLines =
    "Файл восстановления повреждён начиная со строки %1 (%2). Расчёт восстановлен; из строк файла "
    "результатов в таблице потеряны строки с %3-й по %4-ю.";
// %1 appears twice. QString::arg fills every occurrence of the lowest marker with the same value,
// so one argument names both the damaged line and the first lost line.
inline constexpr const char* kRecoveryCutSteps =
    "Файл восстановления повреждён в строке %1 (%2). Восстановлены шаги расчёта до неё; шаги со строк "
    "%1–%3 потеряны.";
// Has no placeholder, since only the final record is cut off.
inline constexpr const char* kRecoveryLastCut =
    "Последняя запись файла восстановления оборвана; восстановлены шаги расчёта до неё.";

// Stored figures that the inputs do not give.
// Where, the figure, its value in the file and as computed.
inline constexpr const char* kFigureDiffers = "%1: %2 в файле %3, по расчёту %4";
// %1 is the place, %2 the figure, then the value in the results table and the one in the network
// tables.
inline constexpr const char* kGridCellDiffers = "%1: %2 в таблице результатов %3, в таблицах сети %4";
// Place names and figure names to fill kFigureDiffers's first two slots, for example "Участок %1"
// with "диаметр".
inline constexpr const char* kSectionNamed = "Участок %1";
inline constexpr const char* kBranchNamed = "Ответвление %1";
inline constexpr const char* kFlowFigure = "расход";
inline constexpr const char* kLengthFigure = "длина";
inline constexpr const char* kDiameterFigure = "диаметр";
inline constexpr const char* kVelocityFigure = "скорость";
inline constexpr const char* kSpecLossFigure = "удельные потери на трение";
inline constexpr const char* kDynPressureFigure = "динамическое давление";
inline constexpr const char* kZetaSumFigure = "сумма КМС";
inline constexpr const char* kSectionLossFigure = "потери на участке";
inline constexpr const char* kPathLossFigure = "потери от начала пути";
inline constexpr const char* kExtraLossFigure = "дополнительное сопротивление";
inline constexpr const char* kBranchLossFigure = "потери";
inline constexpr const char* kBoreFigure = "диаметр диафрагмы";
// %1 is the place and %2 the reason the fitting has no ζ.
inline constexpr const char* kFittingNotByRules =
    "%1: местное сопротивление не вычисляется по правилам файла: %2";
// %2 is the sum of the fittings and %3 the section's own Σζ as stored.
inline constexpr const char* kFittingSumDiffers =
    "%1: сумма местных сопротивлений %2 не равна собственной Σζ участка в файле %3";

// More fields refused.
inline constexpr const char* kNegative = "отрицательна";
// Shorter problems for kFieldRefused. The ones with placeholders take the offending value or the
// expected count.
inline constexpr const char* kNotAnObject = "не является объектом";
inline constexpr const char* kNotAList = "не является списком";
inline constexpr const char* kNotStandardDiameter = "не совпадает со стандартным диаметром %1";
inline constexpr const char* kNotNumberWithin = "отсутствует или не является числом в пределах ±%1";
inline constexpr const char* kNotFitting = "не является описанием сопротивления";
inline constexpr const char* kNotFittingList = "не является непустым списком сопротивлений";
inline constexpr const char* kUnknownStep = "называет неизвестный шаг расчёта «%1»";
inline constexpr const char* kUnknownColour = "называет неизвестный цвет «%1»";
// Only the two offsets named in the text are accepted.
inline constexpr const char* kNotPanelOffset = "не равно 0 или -80";
inline constexpr const char* kTooManyRows = "содержит слишком много строк: %1";
inline constexpr const char* kWrongColumnCount = "содержит %1 столбцов вместо %2";

}  // namespace file

// ---- The window --------------------------------------------------------------------------
// The window's texts that carry names or numbers hold Qt's placeholders %1, %2 … for QString::arg.
namespace window {

// Any handler's fault.
inline constexpr const char* kInternalError =
    "Внутренняя ошибка программы. Введённые данные не потеряны, работу можно продолжить.";

// The positive imbalance warning.
inline constexpr const char* kPositiveImbalance =
    "На  этой  ветке  невязка  положительна  , т.е. \nмагистральный  путь  выбран  неправильно !";
// Asked after kPositiveImbalance; its extra spacing is kept as it stands.
inline constexpr const char* kRetakeTrunkQuestion = "Будете  пересчитывать магистраль ?";

// Section edits.
inline constexpr const char* kGridFromResultsFile =
    "Таблица открыта из файла результатов: её участки изменить нельзя, их можно только рассчитать заново.";
// Asks for a table row because the edit works on a section chosen in the table.
inline constexpr const char* kChooseSectionToEdit = "Выберите в таблице строку участка, который нужно изменить.";
// The network's shape.
inline constexpr const char* kChooseSectionToReshape = "Выберите в таблице строку рассчитанного участка.";
// %1 is the section. Warns that every later number shifts down by one.
inline constexpr const char* kDeleteQuestion = "Удалить участок №%1? Номера участков после него уменьшатся на один.";
inline constexpr const char* kRejoinBranches = "Ветки, присоединённые к нему, нужно присоединить заново:";

// Rules.
inline constexpr const char* kRetakenNoChange = "Расчёт пересчитан по текущим правилам; ни одна величина не изменилась.";
// Followed by the changed figures in figureChange's form; kMoreChanges's %1 counts those not
// listed.
inline constexpr const char* kRetakenChanges = "Расчёт пересчитан по текущим правилам. Изменились величины:";
inline constexpr const char* kMoreChanges = "… и ещё %1";
inline constexpr const char* kRetakeNeedsSteps =
    "Расчёт открыт из файла без шагов расчёта: пересчитать его по текущим правилам можно, только введя участки заново.";
// %1 is the rules version the calculation was made with.
inline constexpr const char* kOlderRules = "Расчёт по правилам версии %1";
// What each version of the rules does, by its number.
inline constexpr const char* rulesDescription(int version)
{
    // Maps a rules version to its description; a version outside 1 to 3 falls through to the empty
    // text below.
    switch (version) {
    case 1: return "первые правила программы: подбор диаметров поиском вперёд, Pд = 0,61·V²";
    case 2: return "подбор диаметров внутри диапазона скоростей, тройники и диафрагмы по справочнику";
    case 3: return "величины правил версии 2; исправление или изменение участка пересчитывает всё, что от него зависит";
    }
    // Any other version returns an empty text rather than null, so callers can show it without a
    // check.
    return "";
}

// Results files.
inline constexpr const char* kResultsNotSaved = "Не удалось сохранить результаты в файл «%1»: %2.";
// %2 appears twice and one QString::arg value fills both: the lines found exceed the table's
// capacity.
inline constexpr const char* kResultsFileTooLong =
    "Файл «%1» не открыт: в нём больше %2 строк, а таблица результатов вмещает не более %2.";

// Systems of a project.
inline constexpr const char* kNewSystemName = "Новое имя системы:";
// Refusals for renaming, adding and deleting systems; %1 is the system name.
inline constexpr const char* kSystemNameEmpty = "Имя системы не может быть пустым.";
inline constexpr const char* kSystemNameTaken = "Система «%1» в проекте уже есть.";
inline constexpr const char* kLastSystem = "Последнюю систему проекта удалить нельзя.";
inline constexpr const char* kDeleteSystemQuestion = "Удалить систему «%1» вместе с её расчётом?";

// Calculation files and recovery.
inline constexpr const char* kSaveQuestion = "Сохранить расчёт?";
// Asked at start-up when an unsaved calculation from a crashed run is found.
inline constexpr const char* kRecoveryQuestion =
    "Программа в прошлый раз завершилась аварийно. Восстановить несохранённый расчёт?";
// %1 is the reason; the two texts after this one add a folder or file name to that reason.
inline constexpr const char* kRecoveryOff = "Автосохранение для восстановления не работает: %1. Сохраняйте расчёт вручную.";
inline constexpr const char* kRecoveryOffInFolder = "%1 (папка «%2»)";
inline constexpr const char* kRecoveryOffInFile = "%1 (файл «%2»)";
inline constexpr const char* kNoLockFile = "не удаётся создать файл блокировки";
inline constexpr const char* kRecoveryByFirstCopy =
    "программа уже запущена, и несохранённый расчёт для восстановления записывает первая её копия";
inline constexpr const char* kRecoveryDeclined = "Несохранённый расчёт не восстановлен";
inline constexpr const char* kRecoveryFailed = "Расчёт не восстановлен";
// %1 takes an opening such as kRecoveryDeclined or kRecoveryFailed, and %2 the recovery file left
// in place.
inline constexpr const char* kRecoveryLeftInPlace = "%1; он остался в файле «%2», переименовать его не удалось.";
// %1 takes the same kind of opening, and %2 is the file the calculation was saved to instead.
inline constexpr const char* kRecoverySetAside =
    "%1 и сохранён в файле «%2»; его можно открыть командой «Открыть расчёт…».";
inline constexpr const char* kNoRecordForFileGrid =
    "Запись расчёта недоступна: таблица результатов открыта из файла, а не рассчитана по таблицам сети.";

// Program settings.
inline constexpr const char* kSettingsNotSaved = "Не удалось сохранить настройки программы в файл «%1»: %2.";
// A reason for kSettingsNotSaved's %2.
inline constexpr const char* kSettingsReadOnly = "файл недоступен для записи";

// PDF and schematic files.
inline constexpr const char* kPdfNotWritten = "Не удалось записать PDF в файл «%1»: %2.";
// Reasons for kPdfNotWritten's %2; the placeholders here name the folder.
inline constexpr const char* kPdfNotCompleted = "не удалось дописать PDF во временной папке «%1»";
inline constexpr const char* kNoTemporaryFolder = "не удалось создать временную папку в «%1»";
inline constexpr const char* kPdfPrintNotStarted = "не удаётся начать печать в PDF";
inline constexpr const char* kSchematicNotWritten = "Не удалось записать схему в файл «%1»: %2.";
inline constexpr const char* kPictureTooLarge = "рисунок слишком велик";
inline constexpr const char* kPngNotCompressed = "не удалось сжать рисунок PNG";
// The three accepted extensions are named, so a file with another extension is refused with this
// text.
inline constexpr const char* kSchematicFileKind =
    "схема записывается в SVG, PNG или DXF, укажите расширение .svg, .png или .dxf";
inline constexpr const char* kDrawingNotCompleted = "не удалось дописать чертёж во временной папке «%1»";
// Shown in place of the schematic until a trunk is set.
inline constexpr const char* kSchematicAwaitsTrunk = "Схема появится, когда будет задана магистраль.";

}  // namespace window

}  // namespace norvalis::message
