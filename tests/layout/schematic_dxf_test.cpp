// SPDX-License-Identifier: GPL-3.0-or-later
// The DXF drawing read back with the DXF library's own reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dl_dxf.h"
#include "layout/schematic_dxf.h"
#include "tests/layout/dxf_reader.h"
#include "tests/engine/support.h"
#include "tests/layout/small_networks.h"

namespace norvalis::testing {
namespace {

class SchematicDxf : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path_); }

    Drawing writeAndRead(const Network& net, const TitleBlockFields& fields)
    {
        const Schematic schematic = layOutSchematic(net, allClosed(net), ',', SectionLabels::FiguresWithLengthAndZeta);
        writeSchematicDxf(path_, schematic, layOutSheet(schematic, fields));
        Drawing drawing;
        DL_Dxf reader;
        EXPECT_TRUE(reader.in(path_, &drawing));
        return drawing;
    }

    std::string path_ = (std::filesystem::temp_directory_path() /
                         ("schematic_dxf_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".dxf"))
                            .string();
};

// Trunk 1 -> 2 of 20 m; branch 1 (section 3, 10 m) joins 2. Section 2 carries 600 m³/h where
// 300 + 400 arrive: more air leaves the node than comes to it.
Network trunkWithBranchAndSlip()
{
    Network net = networkOf({{300, 20}, {600, 20}}, {{2, {{400, 10}}}});
    net.sections[1].zetaSum = C("1.5");
    net.sections[2].zetaSum = C("0.35");
    net.sections[3].zetaSum = C("2");
    return net;
}

TEST_F(SchematicDxf, LayersLinesAndTextsOfASmallNetwork)
{
    const Drawing drawing = writeAndRead(trunkWithBranchAndSlip(), {"Жилой дом", "П1", "Иванов И. И.", "01.03.2025"});

    EXPECT_EQ(drawing.layers,
              (std::vector<std::string>{"0", "DUCTS", "HEAVIEST-PATH", "LABELS", "FLOW-BALANCE", "TITLE-BLOCK"}));
    EXPECT_EQ(drawing.otherEntities, 0);

    // Trunk and branch lose 20 Pa each: the trunk, first of them, is the heaviest path. Its
    // sections are 200 units (20 m at 10 a metre) to the fan at the origin, 0,25 mm a unit.
    const auto& heaviest = drawing.lines.at("HEAVIEST-PATH");
    ASSERT_EQ(heaviest.size(), 2u);
    EXPECT_DOUBLE_EQ(heaviest[0].x1, -100);
    EXPECT_DOUBLE_EQ(heaviest[0].x2, -50);
    EXPECT_DOUBLE_EQ(heaviest[1].x1, -50);
    EXPECT_DOUBLE_EQ(heaviest[1].x2, 0);
    for (const ReadLine& l : heaviest) {
        EXPECT_DOUBLE_EQ(l.y1, 0);
        EXPECT_DOUBLE_EQ(l.y2, 0);
    }
    // The branch's duct goes up the sheet from the node where section 2 begins; the fan's
    // blades are the other two lines; the fan's casing and the junction dot the circles.
    const auto& ducts = drawing.lines.at("DUCTS");
    ASSERT_EQ(ducts.size(), 3u);
    EXPECT_DOUBLE_EQ(ducts[0].x1, -50);
    EXPECT_DOUBLE_EQ(ducts[0].x2, -50);
    EXPECT_GT(ducts[0].y1, 0);
    EXPECT_DOUBLE_EQ(ducts[0].y2, 0);
    EXPECT_EQ(drawing.circles.at("DUCTS"), 2);
    // The frame and the three rules between the four cells.
    EXPECT_EQ(drawing.lines.at("TITLE-BLOCK").size(), 7u);
    EXPECT_EQ(drawing.lines.size(), 3u);

    const std::vector<std::string> labels[] = {
        {"№ 1", "300 м³/ч", "Ø 200", "l 20 м", "Σζ 1,5", "4 м/с", "Rl+Z 10 Па"},
        {"№ 2", "600 м³/ч", "l 20 м", "Σζ 0,35"},
        {"№ 3", "400 м³/ч", "l 10 м", "Σζ 2"},
        {"Ветка 1", "невязка 0 %", "Вентилятор"},
    };
    for (const auto& group : labels)
        for (const std::string& text : group)
            EXPECT_TRUE(drawing.hasText("LABELS", text)) << text;
    EXPECT_EQ(drawing.texts.at("LABELS").size(), 3u * 7u + 2u + 3u);

    EXPECT_EQ(drawing.texts.at("FLOW-BALANCE"),
              (std::vector<std::string>{
                  "ΔL -100 м³/ч",
                  "Проверка расходов",
                  "Участок 2: расход 600 м³/ч, а участок 1 и ветка 1 (участок 3) дают 700 м³/ч — разница -100 м³/ч",
              }));
    EXPECT_EQ(drawing.texts.at("TITLE-BLOCK"), (std::vector<std::string>{"Объект", "Жилой дом", "Система", "П1", "Инженер",
                                                                         "Иванов И. И.", "Дата", "01.03.2025"}));
}

TEST_F(SchematicDxf, SectionsNotYetCalculatedAreDashedAndTheTitleBlockCutsALongObject)
{
    // The trunk walked on its first pass: flows and lengths in, no losses yet.
    Network net = networkOf({{300, 5}, {300, 5}}, {});
    for (int s = 1; s <= 2; ++s)
        net.sections[s].sectionLoss = Currency{};
    const Schematic schematic = layOutSchematic(net, {1, 2, false}, ',', SectionLabels::FiguresWithLengthAndZeta);
    const std::string object(200, 'x');
    writeSchematicDxf(path_, schematic, layOutSheet(schematic, {object, "", "", ""}));
    Drawing drawing;
    DL_Dxf reader;
    ASSERT_TRUE(reader.in(path_, &drawing));
    // No losses yet: no heaviest path, both ducts dashed, Σζ still to come.
    EXPECT_EQ(drawing.lines.count("HEAVIEST-PATH"), 0u);
    int dashed = 0;
    for (const ReadLine& l : drawing.lines.at("DUCTS"))
        dashed += l.linetype == "DASHED";
    EXPECT_EQ(dashed, 2);
    EXPECT_TRUE(drawing.hasText("LABELS", "Σζ —"));
    EXPECT_TRUE(drawing.hasText("FLOW-BALANCE", "Расходы сходятся на всех участках."));
    // The object's cell is 0,45 of the 560-unit block: (252 - 6) / 7 = 35 characters, the last "…".
    EXPECT_TRUE(drawing.hasText("TITLE-BLOCK", std::string(34, 'x') + "…"));
}

TEST(DxfText, EscapesWhatCadWouldMisread)
{
    const struct {
        const char* utf8;
        const char* written;
    } cases[] = {
        {"№ 3", "\\U+2116 3"},
        {"Ø 200", "\\U+00D8 200"},
        {"м³/ч", "\\U+043C\\U+00B3/\\U+0447"},
        {"невязка -50 %", "\\U+043D\\U+0435\\U+0432\\U+044F\\U+0437\\U+043A\\U+0430 -50 %"},
        {"%%d", "%%%%d"},
        {"a\tb\n", "ab"},
        {"a\xff" "b\xd0", "a?b?"},
        {"\xf0\x9f\x98\x80", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dxfText(c.utf8), c.written) << c.utf8;
}

TEST(DxfText, RefusesAFileThatCannotBeOpened)
{
    const Schematic schematic;
    EXPECT_THROW(writeSchematicDxf("/nonexistent-folder/x.dxf", schematic, layOutSheet(schematic, {})), DxfWriteError);
}

}  // namespace
}  // namespace norvalis::testing
