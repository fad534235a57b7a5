// SPDX-License-Identifier: GPL-3.0-or-later
// What the sheets of the project's data say, and where they say it.
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "tools/kms/sheet_data.h"
#include "tools/kms/sheet_render.h"
#include "engine/kms_items.h"

namespace norvalis::kms {
namespace {

struct DrawnItem {
    const char* fileName;
    RenderedSheet sheet;
};

QList<DrawnItem> drawEveryItem()
{
    QFile file(QStringLiteral(NORVALIS_KMS_DATA));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<Sheet> sheets = parseSheets(QString::fromUtf8(file.readAll()));
    QList<DrawnItem> drawn;
    for (const KmsItem& item : KmsItems)
        for (const Sheet& s : sheets)
            if (s.fileName == QLatin1String(item.fileName)) {
                const PictureSpace space = pictureSpace(item);
                drawn.append({item.fileName, renderSheet(s, QSize(space.width, space.height))});
            }
    return drawn;
}

TEST(SheetTexts, NoSheetCarriesADraftRemark)
{
    // Words of a draft: checks still to be made, values from memory, apologies for missing data.
    const QRegularExpression draft(
        QStringLiteral("сверить|сверки|сверк[аеу]|по памяти|достоверн|нет данных|данных нет|не приводится|уточнить|"
                       "требу[ею]т проверки|проверить|TODO|\\?\\?"),
        QRegularExpression::CaseInsensitiveOption);
    const QList<DrawnItem> items = drawEveryItem();
    ASSERT_EQ(items.size(), 13);
    for (const DrawnItem& item : items) {
        SCOPED_TRACE(item.fileName);
        for (const SheetText& t : item.sheet.texts)
            EXPECT_FALSE(draft.match(t.text).hasMatch()) << t.text.toStdString();
    }
}

TEST(SheetTexts, EachSheetNamesItsHandbookInOneSourceLine)
{
    for (const DrawnItem& item : drawEveryItem()) {
        SCOPED_TRACE(item.fileName);
        QList<SheetText> sources;
        for (const SheetText& t : item.sheet.texts)
            if (t.role == SheetText::Role::Source)
                sources.append(t);
        ASSERT_EQ(sources.size(), 1);
        const SheetText& source = sources.first();
        EXPECT_TRUE(source.text.startsWith(QString::fromUtf8("Источник: "))) << source.text.toStdString();
        EXPECT_TRUE(source.text.contains(QRegularExpression(QStringLiteral("Идельчик|SMACNA|ASHRAE"))));
        // Public copies and file names stay in the data notes.
        EXPECT_FALSE(source.text.contains(QRegularExpression(QStringLiteral("github|\\.py|\\.mo|\\.cs|копия|id \\d"))));
        EXPECT_LT(source.extent.height(), 1.5 * QFontMetricsF(source.font).height()) << "more than one line";
    }
}

TEST(SheetTexts, EveryTextStaysOnItsSheetAndClearOfTheOthers)
{
    for (const DrawnItem& item : drawEveryItem()) {
        SCOPED_TRACE(item.fileName);
        const QRectF page = QRectF(item.sheet.image.rect()).adjusted(1, 1, -1, -1);
        const QList<SheetText>& texts = item.sheet.texts;
        for (const SheetText& t : texts) {
            // A sketch is cut at its box, so its labels must lie inside it.
            const QRectF within = t.role == SheetText::Role::Label ? item.sheet.sketchBox.adjusted(-0.5, -0.5, 0.5, 0.5) : page;
            EXPECT_TRUE(within.contains(t.extent)) << t.text.toStdString();
        }
        // Line boxes of neighbouring table rows may touch; letters of two texts must not meet.
        for (qsizetype i = 0; i < texts.size(); ++i)
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const QRectF both = texts[i].extent.intersected(texts[j].extent);
                EXPECT_FALSE(both.width() > 1 && both.height() > 3)
                    << texts[i].text.toStdString() << " | " << texts[j].text.toStdString();
            }
    }
}

}  // namespace
}  // namespace norvalis::kms
