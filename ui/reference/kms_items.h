#pragma once

#include <array>

namespace norvalis {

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
};

inline constexpr std::array<KmsItem, 13> KmsItems{{
    {"wallPipeAction", "Цилиндрическая труба заделанная в стену", "122.JPG", 543, 274, 0},
    {"pyramidDiffuserAction", "Диффузор пирамидальный", "221.JPG", 575, 362, 248},
    {"conicalDiffuserAction", "Диффузор конический", "31.JPG", 538, 262, 0},
    {"confuserAction", "Конфузор ", "412.JPG", 535, 232, 0},
    {"suddenChangeAction", "Внезапное расширение/сужение попер. сечения", "51.JPG", 523, 389, 296},
    {"throttleValveAction", "Дроссель - клапан", "6.JPG", 474, 322, 0},
    {"gridChannelAction", "Канал с сеткой/решёткой; первое/последнее боковые отверстия", "71.JPG", 586, 460, 0},
    {"supplySideOpeningAction", "Среднее боковое отверстие приточной сети", "013.JPG", 528, 295, 0},
    {"exhaustSideOpeningAction", "Среднее боковое отверстие вытяжной сети", "8.JPG", 465, 304, 0},
    {"roundedElbowAction", "Колено с закруглёнными кромками", "9.JPG", 585, 460, 0},
    {"bentElbowAction", "Отвод гнутый или штампованный", "10.JPG", 556, 439, 0},
    {"collectorAction", "Коллектор (барабанный,горизонтальный) ,сборник горизонтальный", "11.JPG", 547, 295, 0},
    {"hoodShaftAction", "Шахта с зонтом", "012.JPG", 491, 343, 0},
}};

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
