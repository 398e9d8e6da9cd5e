#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace tav::fuzz {

// Every target starts (LLVMFuzzerInitialize, defined once for all) with a Qt application
// without a display, the desktop implementations of the platform, a home folder of its own
// (nothing the user owns is read or written) and no log output, which would slow each run down
// to the speed of the terminal. Each target defines LLVMFuzzerTestOneInput.

QByteArray Bytes(const uint8_t *data, size_t size);

// The input cut into texts at every byte 0xFF (a byte that UTF-8 never holds, so that any other
// character, NUL and line breaks included, can reach the parser), each read as UTF-8.
QStringList Texts(const QByteArray &bytes);

// Reports a broken promise of the code under test and aborts, so that the fuzzer keeps the
// input that broke it.
[[noreturn]] void Broken(const char *what, const QString &detail = {});
[[noreturn]] void Broken(const char *what, const QByteArray &expected, const QByteArray &got);

} // namespace tav::fuzz
