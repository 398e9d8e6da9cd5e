#pragma once

#include "mainwindow/EngineIndexMaps.h"
#include "platform/EngineCatalogue.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>
#include <QString>

namespace tav::test {

// The walk every engine's catalogue must pass: each row is named in both languages, no name,
// snippet or code stands twice, the snippet is not empty, and the event index of the row's
// code is the row's own and records that code again.
inline void ExpectEveryRowNamedOwnAndMappedBack(const QList<EngineItem> &items, EngineEvent event)
{
    QSet<int> codes;
    QSet<QString> french, english, markups;
    for (const EngineItem &item : items) {
        SCOPED_TRACE(item.operation.toStdString());
        EXPECT_FALSE(item.french.trimmed().isEmpty());
        EXPECT_FALSE(item.english.trimmed().isEmpty());
        EXPECT_FALSE(item.markup.trimmed().isEmpty());
        EXPECT_FALSE(french.contains(item.french)) << "French name twice: "
                                                   << item.french.toStdString();
        EXPECT_FALSE(english.contains(item.english)) << "English name twice: "
                                                     << item.english.toStdString();
        EXPECT_FALSE(markups.contains(item.markup)) << "snippet twice: "
                                                    << item.markup.toStdString();
        EXPECT_FALSE(codes.contains(item.code)) << "code twice: " << item.code;
        french.insert(item.french);
        english.insert(item.english);
        markups.insert(item.markup);
        codes.insert(item.code);

        EXPECT_EQ(EngineItemOfCode(event, CommandCode(item.code)), item.item);
        const auto record = RecordOfEngineItem(event, item.item);
        ASSERT_TRUE(record);
        EXPECT_EQ(int(record->code), item.code);
    }
}

// A row that is a command of its own: "<family>Item<code>", run by "Insert<family>Item<code>"
// with no argument, repeated as it stands, in one of the family's groups below groupKey.
inline void ExpectOwnCommandRow(const EngineItem &item, const char *family, const char *groupKey)
{
    const QString number = QString::number(item.code);
    const QString name = QLatin1String(family) + QStringLiteral("Item") + number;
    EXPECT_EQ(item.operation, name);
    EXPECT_EQ(item.procedure, QStringLiteral("Insert") + name);
    EXPECT_TRUE(item.argument.isEmpty());
    EXPECT_EQ(item.repeat, u"=");
    EXPECT_TRUE(item.group.startsWith(QLatin1String(groupKey) + u'.')) << item.group.toStdString();
}

} // namespace tav::test
