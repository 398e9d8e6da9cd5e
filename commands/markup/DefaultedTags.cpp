#include "commands/markup/MarkupEngine.h"
#include "commands/markup/ModHtmlTags.h"

#include "core/AppState.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

namespace tav {

// The commands that fill the element with the default web site, the user's name and e-mail
// address, or the project's line ends. A selection wins over the defaults where the element
// can take it.

namespace {

using OptionalText = HtmlEngine::OptionalText;

// "http://" + the default site + "/", when a default site is set.
OptionalText DefaultSiteAddress()
{
    const GeneralSettings &settings = App().settings;
    if (!settings.gHTTPDefault)
        return std::nullopt;
    return QStringLiteral("http://") + settings.gHTTPUrl + u'/';
}

} // namespace

void InsertTagBase()
{
    RunMarkup([](HtmlEngine &engine) { engine.TagBase(DefaultSiteAddress()); },
              &GeneralSettings::gHtmlFiles);
}

void InsertTagIsIndex()
{
    RunMarkup([](HtmlEngine &engine) { engine.TagIsIndex(DefaultSiteAddress()); },
              &GeneralSettings::gHtmlFiles);
}

void InsertTagLink()
{
    RunMarkup(
        [](HtmlEngine &engine) {
            const OptionalText selection = SelectionArgument();
            engine.TagLink(selection ? selection : DefaultSiteAddress());
        },
        &GeneralSettings::gHtmlFiles);
}

void InsertTagHyperlink()
{
    RunMarkup([](HtmlEngine &engine) {
        if (const OptionalText selection = SelectionArgument()) {
            engine.TagHyperlink(std::nullopt, selection);
        } else if (const OptionalText site = DefaultSiteAddress()) {
            engine.TagHyperlink(site, App().settings.gHTTPName);
        } else {
            engine.TagHyperlink();
        }
    });
}

void InsertTagMailTo()
{
    RunMarkup([](HtmlEngine &engine) {
        const GeneralSettings &settings = App().settings;
        if (const OptionalText selection = SelectionArgument())
            engine.TagMailTo(selection);
        else if (settings.gUserDefault)
            engine.TagMailTo(settings.gUserName, settings.gUserEMail);
        else
            engine.TagMailTo();
    });
}

void InsertTagForm()
{
    RunMarkup(
        [](HtmlEngine &engine) {
            const GeneralSettings &settings = App().settings;
            if (settings.gUserDefault)
                engine.TagForm(QStringLiteral("mailto:") + settings.gUserEMail, 1, 2);
            else
                engine.TagForm(std::nullopt, 0, 0);
        },
        &GeneralSettings::gHtmlFiles);
}

void InsertTagMeta()
{
    // the generator goes with the default site, not with the user's defaults
    RunMarkup([](HtmlEngine &engine) {
        if (App().settings.gHTTPDefault)
            engine.TagMeta(QStringLiteral("Generator"),
                           QStringLiteral("Uvo.Z Tavelo ") + Texts().VersionText());
        else
            engine.TagMeta();
    });
}

void InsertTagStyleSheet()
{
    RunMarkup(
        [](HtmlEngine &engine) {
            const CurrentProject &project = App().project;
            engine.setTargetPlatform(project.gProjectOpen ? project.gProjectServerPlatform
                                                          : App().settings.gSaveFormat);
            engine.EditStyleSheet();
        },
        &GeneralSettings::gPictureFiles);
}

} // namespace tav
