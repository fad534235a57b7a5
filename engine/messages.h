// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace norvalis::message {

// A logged step of a name no step has.
inline std::string unknownStep(const std::string& name)
{
    return "неизвестный шаг «" + name + "»";
}

// How a message names a step the user took (see stepDescription).
namespace step_description {
inline constexpr const char* kChooseTrunk = "выбор магистрали";
inline constexpr const char* kChooseBranch = "выбор ветки";
inline constexpr const char* kConfirmSetup = "ввод числа участков";
inline constexpr const char* kChooseSection = "выбор участка";
inline constexpr const char* kRestartTrunk = "новая магистраль";
inline constexpr const char* kNewCalculation = "новый расчёт";
inline constexpr const char* kResultsFile = "открытие файла результатов";
inline std::string firstPass(int section) { return "ввод расхода и длины участка №" + std::to_string(section); }
inline std::string secondPass(int section) { return "ввод КМС участка №" + std::to_string(section); }
inline std::string sizing(int path)
{
    return "подбор диаметров " + (path == 0 ? std::string("магистрали") : "ветки №" + std::to_string(path));
}
inline std::string correction(int section) { return "исправление участка №" + std::to_string(section); }
inline std::string material(int section) { return "выбор материала участка №" + std::to_string(section); }
inline std::string edit(int section) { return "изменение участка №" + std::to_string(section); }
}  // namespace step_description

}  // namespace norvalis::message
