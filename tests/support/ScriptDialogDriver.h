#pragma once

#include "platform/EngineCatalogue.h"
#include "platform/ScriptObjectItems.h"
#include "tests/support/ModalDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace tav::test {

// Whether an object-model or Netscape item asks for an address before it inserts: its value
// stands between double quotes (a form's number, the other value these items take, does not).
inline bool AsksForScriptAddress(const EngineItem &item)
{
    return item.markup.contains(QString(u'"') + QChar(FirstValueMark) + u'"');
}

// Types an address into the next address dialog of those engines and accepts it.
inline void AnswerNextScriptAddress(const QString &address)
{
    OnNextModal<frmScriptAddress>([address](frmScriptAddress &d) {
        d.Address->setText(address);
        d.cmdOk->click();
    });
}

} // namespace tav::test
