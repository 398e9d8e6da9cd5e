// The INI store reads any bytes; what it writes reads back with the same sections, keys and
// values, is written again unchanged, and a value it accepts is the value read back.
#include "core/IniFile.h"
#include "fuzz/FuzzSupport.h"

using namespace tav;
using namespace tav::fuzz;

static void SameContent(const IniFile &a, const IniFile &b)
{
    if (a.sections() != b.sections())
        Broken("the sections change through a save", a.sections().join(u'|'));
    for (const QString &section : a.sections()) {
        const QStringList keys = a.keys(section);
        if (keys != b.keys(section))
            Broken("the keys of a section change through a save", section);
        for (const QString &key : keys) {
            if (a.value(section, key) != b.value(section, key))
                Broken("a value changes through a save", section + u'/' + key);
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    const IniFile read = IniFile::fromBytes(bytes);
    const QByteArray written = read.toBytes();
    const IniFile again = IniFile::fromBytes(written);
    SameContent(read, again);
    if (again.toBytes() != written)
        Broken("a second save writes other bytes", written, again.toBytes());

    // the input's texts as a section, a key and a value to store
    const QStringList texts = Texts(bytes);
    if (texts.size() >= 3) {
        IniFile edited = read;
        if (edited.setValue(texts[0], texts[1], texts[2])) {
            const IniFile back = IniFile::fromBytes(edited.toBytes());
            if (back.value(texts[0], texts[1]) != texts[2])
                Broken("an accepted value reads back otherwise", texts[2]);
        }
    }
    return 0;
}
