/*
 * Forwards the document window's calls to procedures that are installed in one shared table at
 * start-up. The active-document pass can run at once or be requested; a burst of requests shares
 * one queued call on the event loop, and whichever pass runs first answers them all.
 */
#include "documents/DocumentServices.h"

#include <QCoreApplication>

namespace tav {

namespace {
struct RequestedPass
{
    bool wanted = false; // a request waits for a pass
    bool queued = false; // the next turn of the loop looks at it
};
RequestedPass &Requested()
{
    static RequestedPass requested;
    return requested;
}
} // namespace

DocumentServices &Services()
{
    static DocumentServices services;
    return services;
}

void UpdateCommandStates()
{
    // Cleared before the call, so a request made while the pass runs stays waiting instead of
    // being wiped at its end.
    Requested().wanted = false;
    if (Services().UpdateCommandStates)
        Services().UpdateCommandStates();
}

void RequestCommandStates()
{
    RequestedPass &requested = Requested();
    requested.wanted = true;
    // One queued call is enough: it looks at the wanted mark only when it runs.
    if (requested.queued)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is nothing to queue on, so the pass runs at once.
    if (!app) {
        UpdateCommandStates();
        return;
    }
    requested.queued = true;
    QMetaObject::invokeMethod(
        app,
        [] {
            // Cleared first, so that a request made during the pass can queue a new turn.
            Requested().queued = false;
            RunRequestedCommandStates();
        },
        Qt::QueuedConnection);
}

void RunRequestedCommandStates()
{
    if (Requested().wanted)
        UpdateCommandStates();
}

void UpdateDocumentCountStates()
{
    if (Services().UpdateDocumentCountStates)
        Services().UpdateDocumentCountStates();
}

} // namespace tav
