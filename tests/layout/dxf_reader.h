// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dl_creationadapter.h"

namespace norvalis::testing {

// The \U+XXXX escapes of a TEXT back to UTF-8.
inline std::string unescaped(const std::string& text)
{
    // Each \U+ followed by four hex digits becomes UTF-8: two bytes below 0x800, three from there
    // on. For example, \U+2116 gives E2, 84, 96: 0x2116 >> 12 = 2, (0x2116 >> 6) & 0x3F = 4,
    // 0x2116 & 0x3F = 0x16.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // The i + 7 check makes sure all four digits are present. Otherwise the backslash is
        // copied as a plain character.
        if (text.compare(i, 3, "\\U+") == 0 && i + 7 <= text.size()) {
            const unsigned long cp = std::stoul(text.substr(i + 3, 4), nullptr, 16);
            if (cp < 0x800) {
                out += static_cast<char>(0xC0 | (cp >> 6));
            } else {
                out += static_cast<char>(0xE0 | (cp >> 12));
                out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            }
            out += static_cast<char>(0x80 | (cp & 0x3F));
            i += 7;
        } else {
            out += text[i++];
        }
    }
    return out;
}

struct ReadLine {
    double x1, y1, x2, y2;
    std::string linetype;
};

// What the reader hands over, by layer.
class Drawing : public DL_CreationAdapter {
public:
    // Layer names in the order the reader reports them.
    std::vector<std::string> layers;
    std::map<std::string, std::vector<ReadLine>> lines;
    std::map<std::string, int> circles;
    std::map<std::string, std::vector<std::string>> texts;
    // MTEXT and polyline entities are only counted, so a test can check that none were written.
    int otherEntities = 0;

    void addLayer(const DL_LayerData& data) override { layers.push_back(data.name); }
    void addLine(const DL_LineData& d) override
    {
        // The layer and linetype come from the adapter's attributes for the entity being read.
        lines[attributes.getLayer()].push_back({d.x1, d.y1, d.x2, d.y2, attributes.getLinetype()});
    }
    void addCircle(const DL_CircleData&) override { ++circles[attributes.getLayer()]; }
    void addText(const DL_TextData& d) override { texts[attributes.getLayer()].push_back(unescaped(d.text)); }
    void addMText(const DL_MTextData&) override { ++otherEntities; }
    void addPolyline(const DL_PolylineData&) override { ++otherEntities; }

    // True only when the layer has texts and one of them equals the given text exactly, after
    // unescaping.
    bool hasText(const std::string& layer, const std::string& text) const
    {
        const auto found = texts.find(layer);
        return found != texts.end() && std::find(found->second.begin(), found->second.end(), text) != found->second.end();
    }
};

}  // namespace norvalis::testing
