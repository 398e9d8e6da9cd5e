#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// A target whose code under test starts the program again as a child process (the workbook
// reader) defines this: it runs the child's part when the arguments ask for it and returns its
// exit code, else -1. The child is the fuzz target itself, so it is answered before the
// application starts.
extern "C" int TavFuzzChildProcess(int argc, char **argv) __attribute__((weak));

namespace tav::fuzz {

// Every target starts (LLVMFuzzerInitialize, defined once for all) with a Qt application
// without a display, the desktop implementations of the platform, a home folder of its own
// (nothing the user owns is read or written) and no log output, which would slow each run down
// to the speed of the terminal. Each target defines LLVMFuzzerTestOneInput.

QByteArray Bytes(const uint8_t *data, size_t size);

// The input cut into texts at every byte 0xFF (a byte that UTF-8 never holds, so that any other
// character, NUL and line breaks included, can reach the parser), each read as UTF-8.
QStringList Texts(const QByteArray &bytes);
// The input cut at every byte 0xFF, the parts kept as bytes.
QList<QByteArray> Parts(const QByteArray &bytes);

// A folder of the target's home emptied for this run: name + "/", made anew.
QString FreshFolder(const QString &name);
// Writes the bytes to the file, replacing it; aborts when it cannot (the target would then
// test nothing).
void WriteBytes(const QString &path, const QByteArray &bytes);

// Reports a broken promise of the code under test and aborts, so that the fuzzer keeps the
// input that broke it.
[[noreturn]] void Broken(const char *what, const QString &detail = {});
[[noreturn]] void Broken(const char *what, const QByteArray &expected, const QByteArray &got);
[[noreturn]] void Broken(const char *what, const QByteArray &detail);

} // namespace tav::fuzz
