#include "platform/HtmlEngine.h"

namespace tav {

const std::array<const char *, HtmlHistoryListCount> HtmlHistoryListFiles = {
    "ActiveX CodeBase.Tav", "Applets CodeBase.Tav",
    "BackGround Image.Tav", "Base HRef.Tav",
    "BackGround Sound.Tav", "Ole Object.Tav",
    "Figure.Tav",           "Floating Frames.Tav",
    "Form Action.Tav",      "Form Error.Tav",
    "Form Name.Tav",        "Frames.Tav",
    "HyperLink.Tav",        "Image.Tav",
    "IsIndex.Tav",          "IsIndex Action.Tav",
    "LowSrc.Tav",           "Maps.Tav",
    "Meta Content.Tav",     "Meta Name.Tav",
    "DynSrc.Tav",           "Table Data.Tav",
    "Targets.Tav",          "Vrml.Tav",
};

HtmlEngine::HtmlEngine(QObject *parent) : ProjectInsertionEngine(QStringLiteral("html.tsv"), parent)
{
}

} // namespace tav
