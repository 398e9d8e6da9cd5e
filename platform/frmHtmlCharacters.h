#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QListWidget;
class QPushButton;

namespace tav {

// A character entity of HTML 4.01: its markup ("&eacute;") and its character.
struct HtmlCharacterEntity
{
    QString entity;
    char32_t character;
};

// Every character entity of HTML 4.01: the Latin-1 ones (characters 160 to 255) first, in
// character order, then the markup characters, the typographic specials and the symbols.
const QList<HtmlCharacterEntity> &HtmlCharacterEntities();

// The picker of the HTML characters: one row per entity, the character beside its markup.
class frmHtmlCharacters final : public QDialog
{
    Q_OBJECT
public:
    // language: 1 French, else English.
    frmHtmlCharacters(QWidget *parent, int language, const QString &fontName);

    // The entity of the chosen row; empty when none is chosen.
    QString ChosenEntity() const;

    QListWidget *lstCharacters;
    QPushButton *cmdInsert;
    QPushButton *cmdCancel;
};

} // namespace tav
