// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

namespace norvalis {

// The two items whose picture comes with a calculator strip under it.
enum class KmsCalculator { None, PyramidDiffuser, SuddenChange };

// One item of the "Значения  КМС" menu: the picture it loads by bare name, the outer size it
// gives the reference window and, for the two calculator items, where the calculator strip
// starts covering the picture (0 when the strip is hidden).
struct KmsItem {
    const char* name;
    const char* caption;  // UTF-8
    const char* fileName;
    int width;
    int height;
    int stripTop;
    KmsCalculator calculator = KmsCalculator::None;
};

inline constexpr std::array<KmsItem, 13> KmsItems{{
    {"wallPipeAction", "Цилиндрическая труба заделанная в стену", "122.JPG", 543, 274, 0},
    {"pyramidDiffuserAction", "Диффузор пирамидальный", "221.JPG", 575, 362, 248, KmsCalculator::PyramidDiffuser},
    {"conicalDiffuserAction", "Диффузор конический", "31.JPG", 538, 262, 0},
    {"confuserAction", "Конфузор ", "412.JPG", 535, 232, 0},
    {"suddenChangeAction", "Внезапное расширение/сужение попер. сечения", "51.JPG", 523, 389, 296, KmsCalculator::SuddenChange},
    {"throttleValveAction", "Дроссель - клапан", "6.JPG", 474, 322, 0},
    {"gridChannelAction", "Канал с сеткой/решёткой; первое/последнее боковые отверстия", "71.JPG", 586, 460, 0},
    {"supplySideOpeningAction", "Среднее боковое отверстие приточной сети", "013.JPG", 528, 295, 0},
    {"exhaustSideOpeningAction", "Среднее боковое отверстие вытяжной сети", "8.JPG", 465, 304, 0},
    {"roundedElbowAction", "Колено с закруглёнными кромками", "9.JPG", 585, 460, 0},
    {"bentElbowAction", "Отвод гнутый или штампованный", "10.JPG", 556, 439, 0},
    {"collectorAction", "Коллектор (барабанный,горизонтальный) ,сборник горизонтальный", "11.JPG", 547, 295, 0},
    {"hoodShaftAction", "Шахта с зонтом", "012.JPG", 491, 343, 0},
}};

// The item whose menu action has this object name.
inline const KmsItem& kmsItem(std::string_view name)
{
    for (const KmsItem& item : KmsItems)
        if (name == item.name)
            return item;
    throw std::logic_error("no such reference item");
}

// The pictures are drawn for the client area left by the widest common window frame: side
// borders, and a caption bar with the bottom border.
inline constexpr int kFrameAllowanceWidth = 16;
inline constexpr int kFrameAllowanceHeight = 39;

struct PictureSpace {
    int width;
    int height;
};

// The largest picture that shows whole in the item's window, above the strip where there is one.
constexpr PictureSpace pictureSpace(const KmsItem& item)
{
    return {item.width - kFrameAllowanceWidth,
            item.stripTop > 0 ? item.stripTop : item.height - kFrameAllowanceHeight};
}

}  // namespace norvalis
