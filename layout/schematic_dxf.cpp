// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/schematic_dxf.h"

#include <cstdio>
#include <memory>

#include "dl_dxf.h"

namespace norvalis {

using namespace schematic_units;

namespace {

// Heights of the lettering in millimetres.
constexpr double kTextHeight = 2.5;
// Captions in the title block use this smaller height; their values use kTextHeight.
constexpr double kCaptionHeight = 1.8;
// From a text line's top to its baseline, in layout units: the capitals sit in the line's middle.
constexpr double kBaseline = 10.5;

// AutoCAD's colour numbers.
constexpr int kRed = 1;
constexpr int kGreen = 3;
constexpr int kBlue = 5;
constexpr int kMagenta = 6;
constexpr int kBlackOrWhite = 7;
constexpr int kGrey = 8;
// 256 is the DXF colour number that makes an entity take its layer's colour.
constexpr int kByLayer = 256;

// Lineweights in hundredths of a millimetre.
constexpr int kThin = 18;
// 0.35 mm for duct lines and 0.70 mm for the heaviest path, so that path stands out against the
// ordinary ducts.
constexpr int kDuct = 35;
constexpr int kHeavy = 70;

// The STYLE table entry and every TEXT entity name this style, so both must use the same string.
const std::string kStyle = "Standard";

// Decodes one UTF-8 character at i, moving i past it; -1 for a malformed one.
long nextCodePoint(const std::string& s, std::size_t& i)
{
    // The byte is read as unsigned so that comparisons against 0x80 and above work where char is
    // signed.
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;
    // Counts the continuation bytes from the lead byte. A lead in 0x80–0xBF is itself a
    // continuation byte, so it gives -1. For example, 0xD0 gives one continuation byte.
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0 || lead >= 0xF8)
        return -1;
    // Keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three and 0x07 for four. For
    // example, D0 96 gives 0x10, then (0x10 << 6) | 0x16 = 0x416.
    long cp = lead & (0x3F >> more);
    for (; more > 0; --more) {
        // On a short or broken sequence, i is left on the offending byte, so the next call reads
        // that byte as a fresh lead.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

// Wraps the DXF library's writer and converts layout units to millimetres with y flipped. Call
// begin() before any entity and end() after the last one.
class DxfDrawing {
public:
    // dxf_ is declared before writer_, so it is constructed before out() is called on it here.
    DxfDrawing(const std::string& fileName) : writer_(dxf_.out(fileName.c_str(), DL_Codes::AC1015))
    {
        // The message is Russian UTF-8 text, as DxfWriteError's what() expects.
        if (!writer_ || writer_->openFailed())
            throw DxfWriteError("не удалось открыть файл для записи");
    }

    void begin();
    void end();

    void line(Point a, Point b, const char* layer, int colour = kByLayer, const char* linetype = "BYLAYER")
    {
        dxf_.writeLine(*writer_, DL_LineData(x(a.x), y(a.y), 0, x(b.x), y(b.y), 0), attributes(layer, colour, linetype));
    }
    void circle(Point centre, double radius, const char* layer)
    {
        // Only the radius is scaled, since it has no direction to flip.
        dxf_.writeCircle(*writer_, DL_CircleData(x(centre.x), y(centre.y), 0, radius * kDxfMillimetresPerUnit),
                         attributes(layer, kByLayer, "BYLAYER"));
    }
    void box(const Box& b, const char* layer)
    {
        // The corners go round the box in order, and the % 4 closes the last edge back to the
        // first corner.
        const Point corners[] = {{b.left, b.top}, {b.right(), b.top}, {b.right(), b.bottom()}, {b.left, b.bottom()}};
        for (int i = 0; i < 4; ++i)
            line(corners[i], corners[(i + 1) % 4], layer);
    }
    // A line of text, its top-left corner at `at` (layout units).
    void text(Point at, const std::string& utf8, const char* layer, int colour = kByLayer, double height = kTextHeight,
              double baseline = kBaseline)
    {
        // The insertion point is the baseline, at.y + baseline, before the flip. The height goes
        // in as millimetres, unlike the position, which is scaled from layout units.
        const DL_TextData data(x(at.x), y(at.y + baseline), 0, 0, 0, 0, height, 1.0, 0, 0, 0, dxfText(utf8), kStyle, 0);
        dxf_.writeText(*writer_, data, attributes(layer, colour, "BYLAYER"));
    }
    // The lines of a label box, one under the other.
    void lines(const Box& b, const std::vector<std::string>& texts, const char* layer)
    {
        // Line i sits i·kLineHeight below the first, the same pitch that boxFor uses to size the
        // box.
        for (std::size_t i = 0; i < texts.size(); ++i)
            text({b.left + kPadding, b.top + kPadding + static_cast<double>(i) * kLineHeight}, texts[i], layer);
    }

private:
    // For example, 40 layout units become 10 mm.
    static double x(double u) { return u * kDxfMillimetresPerUnit; }
    // The layout's y points down, the drawing's up.
    static double y(double u) { return -u * kDxfMillimetresPerUnit; }
    // With these attributes, colour 256 and linetype "BYLAYER" defer to the layer, as does the
    // lineweight.
    static DL_Attributes attributes(const char* layer, int colour, const char* linetype)
    {
        // -1: the lineweight of the layer.
        return DL_Attributes(layer, colour, -1, linetype, 1.0);
    }
    void layer(const char* name, int colour, int weight)
    {
        // The colour and lineweight given here are what entities inherit when they are drawn
        // BYLAYER.
        dxf_.writeLayer(*writer_, DL_LayerData(name, 0), DL_Attributes("", colour, weight, "CONTINUOUS", 1.0));
    }

    DL_Dxf dxf_;
    std::unique_ptr<DL_WriterA> writer_;
};

// Writes the header, the tables and the empty blocks, then leaves the ENTITIES section open for
// the draw calls.
void DxfDrawing::begin()
{
    DL_WriterA& w = *writer_;
    dxf_.writeHeader(w);
    w.dxfString(9, "$INSUNITS");
    w.dxfInt(70, 4);  // millimetres
    w.dxfString(9, "$MEASUREMENT");
    w.dxfInt(70, 1);  // metric
    w.sectionEnd();

    w.sectionTables();
    dxf_.writeVPort(w);
    // Sections not yet calculated are dashed, as on the screen: 3 mm dashes, 1,5 mm gaps.
    double dashes[] = {3.0, -1.5};
    // Each table's declared count has to match the entries written before tableEnd: four linetypes
    // here.
    w.tableLinetypes(4);
    dxf_.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf_.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf_.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    // The pattern is 4.5 mm long, 3 + 1.5, made of two elements. The negative element is the gap.
    dxf_.writeLinetype(w, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 4.5, dashes));
    w.tableEnd();
    // Six layers, one for each layer() call below.
    w.tableLayers(6);
    // Layer "0" is the one every DXF drawing has.
    layer("0", kBlackOrWhite, kThin);
    layer(dxf_layers::kDucts, kBlue, kDuct);
    layer(dxf_layers::kHeaviestPath, kMagenta, kHeavy);
    layer(dxf_layers::kLabels, kBlackOrWhite, kThin);
    layer(dxf_layers::kFlowBalance, kRed, kThin);
    layer(dxf_layers::kTitleBlock, kBlackOrWhite, kThin);
    w.tableEnd();
    // A TrueType font: CAD's own stroke fonts often lack Cyrillic.
    w.tableStyle(1);
    dxf_.writeStyle(w, DL_StyleData(kStyle, 0, 0.0, 1.0, 0.0, 0, kTextHeight, "arial.ttf", ""));
    w.tableEnd();
    dxf_.writeView(w);
    dxf_.writeUcs(w);
    w.tableAppid(1);
    dxf_.writeAppid(w, "ACAD");
    w.tableEnd();
    dxf_.writeDimStyle(w, 2.5, 1.25, 0.625, 0.625, kTextHeight);
    dxf_.writeBlockRecord(w);
    w.tableEnd();
    w.sectionEnd();

    w.sectionBlocks();
    // The model and paper space blocks are written empty; all geometry goes into ENTITIES.
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf_.writeBlock(w, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf_.writeEndBlock(w, block);
    }
    w.sectionEnd();
    w.sectionEntities();
}

// Closes the ENTITIES section that begin() opened, then writes the objects and the EOF marker and
// closes the file. Call it once, after all entities.
void DxfDrawing::end()
{
    DL_WriterA& w = *writer_;
    w.sectionEnd();
    dxf_.writeObjects(w);
    dxf_.writeObjectsEnd(w);
    w.dxfEOF();
    w.close();
}

void drawSection(DxfDrawing& drawing, const DrawnSection& s)
{
    // Sections not yet calculated use the DASHED linetype. Sections on the critical path go on
    // their own layer and so take its colour and weight.
    drawing.line(s.from, s.to, s.critical ? dxf_layers::kHeaviestPath : dxf_layers::kDucts, kByLayer,
                 s.calculated ? "BYLAYER" : "DASHED");
    std::vector<std::string> figures = s.lines;
    std::string difference;
    // When the section has a flow mismatch, its last label line is taken out so that it can be
    // drawn in red on the flow balance layer.
    if (s.flowMismatch && !figures.empty()) {
        difference = figures.back();
        figures.pop_back();
    }
    drawing.lines(s.label, figures, dxf_layers::kLabels);
    if (!difference.empty())
        drawing.text({s.label.left + kPadding, s.label.top + kPadding + static_cast<double>(figures.size()) * kLineHeight},
                     difference, dxf_layers::kFlowBalance);
}

// Where a branch leaves a path: a dot on the node, at the end of each branch's last section.
void drawJunctions(DxfDrawing& drawing, const Schematic& schematic)
{
    // This relies on the sections being sorted by number, so each path's sections are consecutive.
    // For example, sections 5 and 6 on path 2 followed by section 7 on path 3 put a dot at the end
    // of section 6.
    for (std::size_t i = 0; i < schematic.sections.size(); ++i) {
        const DrawnSection& s = schematic.sections[i];
        // Sections on path number 0 never get a dot.
        const bool lastOfBranch =
            s.path != 0 && (i + 1 == schematic.sections.size() || schematic.sections[i + 1].path != s.path);
        if (lastOfBranch)
            drawing.circle(s.to, 3, dxf_layers::kDucts);
    }
}

void drawBranchMark(DxfDrawing& drawing, const BranchMark& m)
{
    const int tone = m.tone == ImbalanceTone::Within ? kGreen : m.tone == ImbalanceTone::Beyond ? kRed : kByLayer;
    for (std::size_t i = 0; i < m.lines.size(); ++i)
        drawing.text({m.box.left + kPadding, m.box.top + kPadding + static_cast<double>(i) * kLineHeight}, m.lines[i],
                     dxf_layers::kLabels, i == 0 ? kByLayer : tone);
}

void drawFan(DxfDrawing& drawing, const FanMark& fan)
{
    drawing.circle(fan.centre, fan.radius, dxf_layers::kDucts);
    // The impeller: two blades across the casing.
    const double r = fan.radius * 0.6;
    drawing.line({fan.centre.x - r, fan.centre.y - r}, {fan.centre.x + r, fan.centre.y + r}, dxf_layers::kDucts);
    drawing.line({fan.centre.x - r, fan.centre.y + r}, {fan.centre.x + r, fan.centre.y - r}, dxf_layers::kDucts);
    drawing.lines(fan.label, fan.lines, dxf_layers::kLabels);
}

void drawTitleBlock(DxfDrawing& drawing, const SchematicSheet& sheet)
{
    drawing.box(sheet.titleBlock, dxf_layers::kTitleBlock);
    for (std::size_t i = 0; i < sheet.titleCells.size(); ++i) {
        const TitleCell& cell = sheet.titleCells[i];
        // Each cell after the first gets a divider on its left edge; the first cell's left edge is
        // the outline's.
        if (i > 0)
            drawing.line({cell.box.left, cell.box.top}, {cell.box.left, cell.box.bottom()}, dxf_layers::kTitleBlock);
        const Point at{cell.box.left + kPadding, cell.box.top + kPadding};
        // The caption is small and grey, with a baseline of 8 instead of 10.5 to suit its smaller
        // letters. The value sits one line below it.
        drawing.text(at, cell.caption, dxf_layers::kTitleBlock, kGrey, kCaptionHeight, 8);
        drawing.text({at.x, at.y + kLineHeight}, cell.value, dxf_layers::kTitleBlock);
    }
}

void drawBalance(DxfDrawing& drawing, const SchematicSheet& sheet)
{
    // With no balance lines, nothing is drawn, not even the heading.
    if (sheet.balance.empty())
        return;
    drawing.text({sheet.balanceHeading.left + kPadding, sheet.balanceHeading.top + kPadding}, "Проверка расходов",
                 dxf_layers::kFlowBalance, kBlackOrWhite);
    for (const PlacedBalanceLine& line : sheet.balance) {
        // Findings take the layer colour (red), good results are green and the rest are grey.
        const int colour = line.tone == BalanceTone::Finding ? kByLayer : line.tone == BalanceTone::Good ? kGreen : kGrey;
        drawing.text({line.box.left + kPadding, line.box.top + kPadding}, line.text, dxf_layers::kFlowBalance, colour);
    }
}

}  // namespace

std::string dxfText(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // A '%' that follows another '%' is written as "%%%". For example, "%%" becomes "%%%%", while
    // a single "%" stays as it is.
    bool afterPercent = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const long cp = nextCodePoint(utf8, i);
        if (cp == '%') {
            out += afterPercent ? "%%%" : "%";
            afterPercent = true;
            continue;
        }
        afterPercent = false;
        // Malformed bytes and code points beyond 0xFFFF, such as emoji, both become '?'.
        if (cp < 0 || cp > 0xFFFF) {
            out += '?';
        } else if (cp < 0x20 || cp == 0x7F) {
            continue;
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            char escaped[8];
            // cp is at most 0xFFFF here, so the result is always 7 characters plus NUL. For
            // example, 0x416 becomes "\U+0416".
            std::snprintf(escaped, sizeof escaped, "\\U+%04lX", cp);
            out += escaped;
        }
    }
    return out;
}

void writeSchematicDxf(const std::string& fileName, const Schematic& schematic, const SchematicSheet& sheet)
{
    // The file is opened here, so an open failure throws before anything is written.
    DxfDrawing drawing(fileName);
    drawing.begin();
    for (const DrawnSection& s : schematic.sections)
        drawSection(drawing, s);
    drawJunctions(drawing, schematic);
    for (const BranchMark& m : schematic.branchMarks)
        drawBranchMark(drawing, m);
    // The fan is optional; layOutSchematic leaves it unset when there are no paths.
    if (schematic.fan)
        drawFan(drawing, *schematic.fan);
    drawTitleBlock(drawing, sheet);
    drawBalance(drawing, sheet);
    drawing.end();
}

}  // namespace norvalis
