#include "documents/DocumentServices.h"

namespace tav {

DocumentServices &Services()
{
    static DocumentServices services;
    return services;
}

void UpdateCommandStates()
{
    if (Services().UpdateCommandStates)
        Services().UpdateCommandStates();
}

void UpdateDocumentCountStates()
{
    if (Services().UpdateDocumentCountStates)
        Services().UpdateDocumentCountStates();
}

} // namespace tav
