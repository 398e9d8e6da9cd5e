#pragma once

// What the database reader targets share: a database read whole, as the page generators read
// it, with the reader's refusals taken as answers.
#include "database/DatabaseEngine.h"

#include <functional>
#include <memory>

namespace tav::fuzz {

// Opens the database, then every table: its fields, its records and each value. A
// db::DatabaseError anywhere is the reader's refusal of a damaged file and ends the walk; a
// value that breaks the promises of the engine's interface aborts.
void ReadWhole(const std::function<std::unique_ptr<db::Database>()> &open);

// The bytes as the one file (fileName) of a fresh folder, read whole through open, which is
// given the folder and the file.
void ReadWholeFile(const QString &fileName, const QByteArray &bytes,
                   const std::function<std::unique_ptr<db::Database>(const QString &folder,
                                                                     const QString &file)> &open);

} // namespace tav::fuzz
