// The menu bar and the pop-up menus, built from tables: one table per control array, one row
// per item with its index, design caption, shortcut and design state. An item that opens a
// submenu names the array of that submenu.

#include "mainwindow/frmTavEditor.h"

#include "core/MenuCaptions.h"
#include "documents/CommandStates.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <span>

namespace tav {

namespace {

enum State : unsigned { Normal = 0, Off = 1, Hidden = 2 };

struct Row
{
    int index;
    const char *caption;            // UTF-8; "-" is a separator
    const char *shortcut = nullptr; // portable key text
    unsigned state = Normal;
    const char *opens = nullptr; // the array of the submenu this item opens
};

struct ArrayTable
{
    const char *name;
    ControlArray frmTavEditor::*array;
    std::span<const Row> rows;
};

// ---- File ----
const Row kFichierItem[] = {
    {0, "&Nouveau", "Ctrl+N"},
    {1, "&Ouvrir", nullptr, Normal, "mnuOpen"},
    {2, "&Insérer Texte...", nullptr, Off},
    {3, "&Fermer", "Ctrl+F", Off},
    {4, "Fermer &Tout", nullptr, Off},
    {5, "-"},
    {6, "&Enregistrer", "Ctrl+S", Off},
    {7, "Enregistrer Comme Modèle...", nullptr, Off},
    {8, "Enregistrer &Sous", nullptr, Off, "mnuSaveAs"},
    {9, "Enregistrer Tout", nullptr, Off},
    {10, "-"},
    {11, "I&mprimer...", "Ctrl+P", Off},
    {12, "&Configuration de l'imprimante..."},
};
const Row kOpen[] = {
    {0, "&Document...", "Ctrl+O"},
    {1, "D&ossier..."},
    {2, "&Modèle..."},
    {3, "&Projet..."},
    {4, "-"},
    {5, "Serveur &FTP..."},
};
const Row kSaveAs[] = {
    {0, "&Disque Local..."},
    {1, "&Serveur FTP..."},
};
const Row kFichiersRecents[] = {
    {0, "-", nullptr, Hidden},
    {1, "&1 RecentFile1", nullptr, Hidden},
    {2, "&2 RecentFile2", nullptr, Hidden},
    {3, "&3 RecentFile3", nullptr, Hidden},
    {4, "&4 RecentFile4", nullptr, Hidden},
};
const Row kQuitter[] = {
    {0, "-"},
    {1, "&Quitter"},
};

// ---- Edit ----
const Row kEditionItem[] = {
    {0, "&Annuler", "Ctrl+Z", Off},
    {1, "Impossible de &Répéter", "Ctrl+Y", Off},
    {2, "-"},
    {3, "&Couper", "Ctrl+X", Off},
    {4, "C&opier", "Ctrl+C", Off},
    {5, "Co&ller", "Ctrl+V", Off},
    {6, "&Effacer", "Del", Off},
    {7, "Sélectionner &Tout", "Ctrl+A", Off},
    {8, "-"},
    {9, "Rec&hercher...", "Ctrl+J", Off},
    {10, "Rechercher &Suivant", nullptr, Off},
    {11, "Re&mplacer...", nullptr, Off},
    {12, "Remplacer (Sur &Disque)..."},
};

// ---- View ----
const Row kViewItem[] = {
    {0, "Pax.&Html Viewer", nullptr, Off | Hidden},
    {1, "-", nullptr, Hidden},
    {2, "&Netscape Navigator", nullptr, Off},
    {3, "&Microsoft Internet Explorer", nullptr, Off},
    {4, "NC&SA Mosaic", nullptr, Off},
    {5, "&Oracle PowerBrowser", nullptr, Off},
    {6, "&Quaterdeck Mosaic", nullptr, Off},
    {7, "NetManage &WebSurfer", nullptr, Off},
    {8, "Sun &Hot-Java", nullptr, Off},
    {9, "&Cello", nullptr, Off},
    {10, "???...", nullptr, Off},
};
// Hidden and without a handler: it never acts.
const Row kSwitch[] = {
    {0, "-", nullptr, Hidden},
    {1, "&Basculer les Listes", "F3", Hidden},
};

// ---- Html ----
const Row kFormatsItem[] = {
    {0, "Structure de D&ocuments", nullptr, Normal, "mnuDocuments"},
    {1, "Formatage de &Blocs", nullptr, Normal, "mnuParagraphes"},
    {2, "Styles &Physiques", nullptr, Normal, "mnuStylesItem"},
    {3, "&Styles Logiques", nullptr, Normal, "mnuAutres"},
    {4, "Construction de &Formulaires", nullptr, Normal, "mnuFormulaires"},
    {5, "Construction de &Listes", nullptr, Normal, "mnuListes"},
    {6, "Construction de Tableau&x", nullptr, Normal, "mnuTableaux"},
    {7, "Liens et M&ultimédia", nullptr, Normal, "mnuInsertionItem"},
    {8, "-"},
    {9, "Caractères &Html", "F12"},
    {10, "Couleur &Hexadécimale..."},
    {11, "-"},
    {12, "&Evolution Html..."},
    {13, "-"},
    {14, "Date / &Heure Courante", nullptr, Normal, "mnuDateTime"},
};
const Row kDocuments[] = {
    {0, "Doc&ument Type..."},
    {1, "&Html...", "Ctrl+H"},
    {2, "-"},
    {3, "H&ead", "Ctrl+E"},
    {4, "&Base..."},
    {5, "&IsIndex..."},
    {6, "&Link..."},
    {7, "&Meta", nullptr, Normal, "mnuMeta"},
    {8, "&Next Id..."},
    {9, "&Style Sheet..."},
    {10, "&Title...", "Ctrl+T"},
    {11, "-"},
    {12, "Bo&dy...", "Ctrl+D"},
    {13, "&Frames", nullptr, Normal, "mnuFrames"},
    {14, "-"},
    {15, "B&anner..."},
    {16, "Di&vision..."},
    {17, "Spa&n..."},
    {18, "&Range..."},
    {19, "Sp&ot Id..."},
};
const Row kMeta[] = {
    {0, "&Meta..."},
    {1, "&Wizard..."},
};
const Row kFrames[] = {
    {0, "Frame&Set..."}, {1, "&Frame..."}, {2, "&NoFrames"}, {3, "-"}, {4, "Fl&oating Frames..."},
};
const Row kParagraphes[] = {
    {0, "A&ddress..."},
    {1, "Bidirectional Al&gorithm..."},
    {2, "&Block Quote..."},
    {3, "B&y Line"},
    {4, "&Centered...", "Ctrl+R"},
    {5, "&Horizontal Rule...", "Ctrl+Q"},
    {6, "Inline &Quote..."},
    {7, "&Line Break..."},
    {8, "L&isting...", nullptr, Hidden},
    {9, "Li&teral"},
    {10, "&Multi Col..."},
    {11, "&No Break"},
    {12, "&Paragraph...", "Ctrl+W"},
    {13, "Plain Te&xt..."},
    {14, "P&reformatted Text..."},
    {15, "&Spacer..."},
    {16, "T&ab..."},
    {17, "&Word Break"},
    {18, "-"},
    {19, "Base&Font..."},
    {20, "F&ont..."},
    {21, "-"},
    {22, "Hea&dings", nullptr, Normal, "mnuHeaders"},
};
const Row kHeaders[] = {
    {0, "Heading &1...", "Shift+F1"}, {1, "Heading &2...", "Shift+F2"},
    {2, "Heading &3...", "Shift+F3"}, {3, "Heading &4...", "Shift+F4"},
    {4, "Heading &5...", "Shift+F5"}, {5, "Heading &6...", "Shift+F6"},
};
const Row kStylesItem[] = {
    {0, "-", nullptr, Hidden},
    {1, "&Gras...", "Ctrl+B"},
    {2, "It&alique...", "Ctrl+I"},
    {3, "&Souligné...", "Ctrl+U"},
    {4, "&Barré..."},
    {5, "-"},
    {6, "B&ig..."},
    {7, "B&link"},
    {8, "&Emphasis..."},
    {9, "&Keyboard..."},
    {10, "S&mall..."},
    {11, "Str&ong Emphasis..."},
    {12, "S&ubscript"},
    {13, "Su&perscript"},
    {14, "Type&writer Text..."},
};
const Row kAutres[] = {
    {0, "&Abbreviation..."},
    {1, "A&cronym..."},
    {2, "A&rgument..."},
    {3, "A&uthor..."},
    {4, "Ci&tation..."},
    {5, "C&ode..."},
    {6, "Co&mment...", "Ctrl+K"},
    {7, "&Definition..."},
    {8, "D&elete..."},
    {9, "E&xemple..."},
    {10, "&Footnose..."},
    {11, "&Insert..."},
    {12, "&Note..."},
    {13, "&Person..."},
    {14, "&Sample..."},
    {15, "&Variable..."},
};
const Row kFormulaires[] = {
    {0, "&Form...", "Ctrl+F1"},
    {1, "Fi&eldSet..."},
    {2, "&Button..."},
    {3, "&Label..."},
    {4, "Legen&d..."},
    {5, "&Input...", nullptr, Normal, "mnuFormInput"},
    {6, "&Option...", "Ctrl+F3"},
    {7, "&Select...", "Ctrl+F5"},
    {8, "&Text Area...", "Ctrl+Shift+F12"},
};
const Row kFormPopupItem[] = {
    {0, "&Form..."},   {1, "Fi&eldSet..."}, {2, "&Button..."},
    {3, "&Label..."},  {4, "Legen&d..."},   {5, "&Input...", nullptr, Normal, "mnuFormInputPopup"},
    {6, "&Option..."}, {7, "&Select..."},   {8, "&TextArea..."},
};
const Row kFormInput[] = {
    {0, "&Text - Password..."},
    {1, "&CheckBox - Radio..."},
    {2, "&Audio - Date - Float - Hidden - Int..."},
    {3, "&File..."},
    {4, "&Image..."},
    {5, "&Range..."},
    {6, "&Scribble..."},
    {7, "Url..."},
    {8, "R&eset - Submit..."},
};
const Row kListes[] = {
    {0, "&Ordered List...", "Ctrl+Shift+F5"},
    {1, "&Bulleted List...", "Ctrl+Shift+F7"},
    {2, "&Directory List...", "Ctrl+Shift+F8"},
    {3, "&Menu List...", "Ctrl+Shift+F9"},
    {4, "&Add List Item..."},
    {5, "-"},
    {6, "Definition &List...", "Ctrl+Shift+F11"},
    {7, "Add D&efinition Term..."},
    {8, "Add De&finition Data..."},
};
const Row kListPopupItem[] = {
    {0, "&Ordered List"},       {1, "&Bulleted List..."},       {2, "Directory &List..."},
    {3, "&Menu List..."},       {4, "&Add List Item..."},       {5, "-"},
    {6, "&Definition List..."}, {7, "Add Definition &Term..."}, {8, "&Add Definition Data..."},
};
const Row kTableaux[] = {
    {0, "&Table...", "Ctrl+F7"},       {1, "Table &Caption...", "Ctrl+F8"},
    {2, "Table Col&Group..."},         {3, "Table C&olumn..."},
    {4, "Table H&ead Section..."},     {5, "Table &Body Section..."},
    {6, "Table &Foot Section..."},     {7, "Table &Header...", "Ctrl+F9"},
    {8, "Table &Data...", "Ctrl+F11"}, {9, "Table &Row...", "Ctrl+F12"},
};
const Row kTablePopupItem[] = {
    {0, "&Table..."},
    {1, "Table &Caption..."},
    {2, "Table Col&Group..."},
    {3, "Table C&olumn..."},
    {4, "Table &Head Section..."},
    {5, "Table &Body Section..."},
    {6, "Table &Foot Section..."},
    {7, "Table &Header..."},
    {8, "Table &Data..."},
    {9, "Table &Row..."},
};
const Row kInsertionItem[] = {
    {0, "&Définition de Mots-Clé...", "Shift+F7"},
    {1, "&Lien Hypertexte...", "Ctrl+L"},
    {2, "&Adresse de Boîte aux Lettres...", "Shift+F8"},
    {3, "-"},
    {4, "&Image...", "Ctrl+M"},
    {5, "&Client Side ImageMap", nullptr, Normal, "mnuClientSideItem"},
    {6, "C&GI ImageMap..."},
    {7, "Fig&ure...", nullptr, Normal, "mnuFigure"},
    {8, "&Video AVI...", "Shift+F9"},
    {9, "&Texte Animé...", "Shift+F11"},
    {10, "Son en Arrière-Plan...", "Shift+F12"},
    {11, "-"},
    {12, "&Objet OLE", nullptr, Normal, "mnuObjetOLE"},
    {13, "Applet Hot-&Java", nullptr, Normal, "mnuHotJava"},
    {14, "Microsoft Active&X", nullptr, Normal, "mnuActiveX"},
};
const Row kClientSideItem[] = {
    {0, "&Map Name..."},
    {1, "Map &Area..."},
};
const Row kFigure[] = {
    {0, "&Inline Figure...", "Ctrl+G"},
    {1, "-"},
    {2, "&Caption..."},
    {3, "C&redit..."},
    {4, "&Overlay..."},
};
const Row kObjetOLE[] = {
    {0, "&Objet OLE..."},
    {1, "&No Embed"},
};
const Row kHotJava[] = {
    {0, "&Applet..."},
    {1, "&Specific Attribute..."},
};
const Row kActiveX[] = {
    {0, "&ActiveX Object..."},
    {1, "&Object Attribute..."},
};
// The captions show the current date and time once they are refreshed; until then they name
// the format.
const Row kDateTime[] = {
    {0, "&1 Short Date + Time"},
    {1, "&2 Long Date"},
    {2, "&3 Long Date + Time"},
    {3, "&4 Short Date"},
    {4, "-"},
    {5, "&5 Long Time"},
    {6, "&6 Medium Time"},
    {7, "&7 Short Time"},
};
const Row kDateTimePopupItem[] = {
    {0, "Short Date + Time"}, {1, "Long Date"},  {2, "Long Date + Time"},
    {3, "Short Date"},        {4, "-"},          {5, "Long Time"},
    {6, "Medium Time"},       {7, "Short Time"},
};

// ---- Math ----
const Row kMath[] = {
    {0, "&Math..."},
    {1, "-"},
    {2, "Abo&ve..."},
    {3, "&Array", nullptr, Normal, "mnuArray"},
    {4, "&Below..."},
    {5, "Bo&x", nullptr, Normal, "mnuBox"},
    {6, "&Root", nullptr, Normal, "mnuRoot"},
    {7, "S&ubscript"},
    {8, "Supers&cript"},
    {9, "Symb&ols", nullptr, Normal, "mnuSymbols"},
    {10, "-"},
    {11, "&Font", nullptr, Normal, "mnuMathFont"},
    {12, "-"},
    {13, "Math &Symbols Set..."},
};
const Row kArray[] = {
    {0, "&Array..."},
    {1, "-"},
    {2, "&Item..."},
    {3, "&Row"},
};
const Row kBox[] = {
    {0, "&Box"}, {1, "-"}, {2, "&Atop"}, {3, "&Choose"}, {4, "&Left"}, {5, "&Over"}, {6, "&Right"},
};
const Row kRoot[] = {
    {0, "&Root"},
    {1, "&Of"},
    {2, "&Square Root"},
};
const Row kSymbols[] = {
    {0, "&Bar"}, {1, "&Dot"}, {2, "Dd&ot"}, {3, "&Hat"}, {4, "&Tilde"}, {5, "&Vec"},
};
const Row kMathFont[] = {
    {0, "&Bold"},
    {1, "&Upright"},
    {2, "Uprig&ht Bold"},
};

// ---- Wizards and the database tools ----
const Row kWizards[] = {
    {0, "&HomePage", "F2"},
    {1, "-"},
    {2, "Liste : &Numérotée", "F4", Off},
    {3, "Liste : à &Puces", "F5", Off},
    {4, "Liste : &Menu", "F6", Off},
    {5, "Liste : &Directory", "F7", Off},
    {6, "Liste : Dé&finitions", "F8", Off},
    {7, "-"},
    {8, "&Tableaux", "F9", Off},
    {9, "-"},
    {10, "Uvo.Z Pax.D&ataForm", nullptr, Normal, "mnuDataForm"},
    {11, "U&vo.Z Pax.Data", nullptr, Normal, "mnuDatabase"},
    {12, "Uvo.Z Pax.Data-ID&C", nullptr, Normal, "mnuDatabaseIIS"},
    {13, "-"},
    {14, "Uvo.Z Pax.Frames Make&r..."},
    {15, "Uvo.Z Pax.Script &Pad..."},
    {16, "Uvo.Z Pax.Pro&ject Manager..."},
};
const Row kDataForm[] = {
    {0, "&Access..."},
    {1, "&Btrieve..."},
    {2, "&dBASE", nullptr, Normal, "mnudBASEForm"},
    {3, "&Excel", nullptr, Normal, "mnuExcelForm"},
    {4, "&FoxPro", nullptr, Normal, "mnuFoxProForm"},
    {5, "&Lotus", nullptr, Normal, "mnuLotusForm"},
    {6, "&Paradox", nullptr, Normal, "mnuParadoxForm"},
    {7, "Fichiers &Texte..."},
    {8, "&ODBC..."},
};
const Row kDatabase[] = {
    {0, "&Access..."},
    {1, "&Btrieve..."},
    {2, "&dBASE", nullptr, Normal, "mnudBASE"},
    {3, "&Excel", nullptr, Normal, "mnuExcel"},
    {4, "&FoxPro", nullptr, Normal, "mnuFoxPro"},
    {5, "&Lotus", nullptr, Normal, "mnuLotus"},
    {6, "&Paradox", nullptr, Normal, "mnuParadox"},
    {7, "Fichier &Texte..."},
    {8, "&ODBC..."},
    {9, "-"},
    {10, "O&uvrir..."},
};
const Row kDatabaseIIS[] = {
    {0, "&Access..."},
    {1, "&Btrieve..."},
    {2, "&dBASE", nullptr, Normal, "mnudBASEIIS"},
    {3, "&Excel", nullptr, Normal, "mnuExcelIIS"},
    {4, "&FoxPro", nullptr, Normal, "mnuFoxProIIS"},
    {5, "&Lotus", nullptr, Normal, "mnuLotusIIS"},
    {6, "&Paradox", nullptr, Normal, "mnuParadoxIIS"},
    {7, "Fichier &Texte..."},
    {8, "&ODBC..."},
};
const Row kDatabasePopup[] = {
    {0, "&Access..."},
    {1, "&Btrieve..."},
    {2, "&dBASE", nullptr, Normal, "mnudBASEPopup"},
    {3, "&Excel", nullptr, Normal, "mnuExcelPopup"},
    {4, "&FoxPro", nullptr, Normal, "mnuFoxProPopup"},
    {5, "&Lotus", nullptr, Normal, "mnuLotusPopup"},
    {6, "&Paradox", nullptr, Normal, "mnuParadoxPopup"},
    {7, "Fichiers &Texte..."},
    {8, "&ODBC..."},
    {9, "-"},
    {10, "O&uvrir..."},
};
const Row kDataFormPopup[] = {
    {0, "&Access..."},
    {1, "&Btrieve..."},
    {2, "&dBASE", nullptr, Normal, "mnudBASEFormPopup"},
    {3, "&Excel", nullptr, Normal, "mnuExcelFormPopup"},
    {4, "&FoxPro", nullptr, Normal, "mnuFoxProFormPopup"},
    {5, "&Lotus", nullptr, Normal, "mnuLotusFormPopup"},
    {6, "&Paradox", nullptr, Normal, "mnuParadoxFormPopup"},
    {7, "Fichiers &Texte..."},
    {8, "&ODBC..."},
};
// The versions of each database family; every tool and pop-up copy has the same items.
const Row kdBASEVersions[] = {{0, "&5.0..."}, {1, "I&V..."}, {2, "&III..."}};
const Row kExcelVersions[] = {{0, "&8.0..."}, {1, "&7.0 - 5.0..."}, {2, "&4.0..."}, {3, "&3.0..."}};
const Row kFoxProVersions[] = {{0, "&3.0..."}, {1, "2.&6..."}, {2, "2.&5..."}, {3, "2.&0..."}};
const Row kLotusVersions[] = {{0, "WK&4..."}, {1, "WK&3..."}, {2, "WK&1..."}, {3, "WK&S..."}};
const Row kParadoxVersions[] = {{0, "&5.X..."}, {1, "&4.X..."}, {2, "&3.X..."}};

// ---- Tools ----
const Row kToolsItem[] = {
    {0, "&Options...", "F11"},
    {1, "&Sélectionner Police"},
    {2, "-"},
    {3, "&Gestionnaire de Fichiers", "Ctrl+Shift+F1"},
    {4, "-"},
    {5, "&Supprimer les Marqueurs", "Ctrl+Shift+F2", Off},
    {6, "Gestionnaire d'&Url", "Ctrl+Shift+F3"},
    {7, "Inscription de Composants Active&X"},
};
const Row kExternalApp[] = {
    {0, "-", nullptr, Hidden}, {1, "", nullptr, Hidden},  {2, "", nullptr, Hidden},
    {3, "", nullptr, Hidden},  {4, "", nullptr, Hidden},  {5, "", nullptr, Hidden},
    {6, "", nullptr, Hidden},  {7, "", nullptr, Hidden},  {8, "", nullptr, Hidden},
    {9, "", nullptr, Hidden},  {10, "", nullptr, Hidden},
};

// ---- Window ----
const Row kFenetreItem[] = {
    {0, "Mosaique &Verticale"},
    {1, "Mosaique &Horizontale"},
    {2, "&Cascade"},
    {3, "&Réorganiser les Icônes"},
};

// ---- Help ----
const Row kAideItem[] = {
    {0, "&Table des Matières...", "F1"},
    {1, "&Chercher de l'Aide Sur..."},
    {2, "&Aide sur l'Aide"},
    {3, "-"},
    {4, "A &Propos de Uvo.Z® Tavelo..."},
    {5, "-"},
    {8, "&Support Technique..."},
    {9, "-"},
    {10, "&Raccourcis Clavier"},
    {11, "-"},
    {12, "&Internet", nullptr, Normal, "mnuGoUrl"},
};
const Row kGoUrl[] = {
    {0, "U&vo.Z Development"},
    {1, "Tavelo News and &Updates"},
    {2, "-"},
    {3, "&JavaSoft"},
    {4, "&Microsoft Corporation"},
    {5, "National Center for Supercomputing &Associations (NCSA)"},
    {6, "&Netscape Communications Corporation"},
    {7, "&Questar MicroSystems Incorporated"},
    {8, "&Sun MicroSystems"},
    {9, "The Active &Group"},
    {10, "The &World Wide Web Consortium (W3C)"},
    {11, "-"},
    {12, "&Html 2.0 and Draft Html 3.0 Spec" "ifications"},
    {14, "Style Guide for &Online Hypertext"},
    {15, "The &Beginner's Guide to Html"},
};

// ---- Pop-up menus ----
const Row kStylesPhPopupItem[] = {
    {0, "&Couper"},
    {1, "C&opier"},
    {2, "Co&ller"},
    {3, "&Effacer"},
    {4, "-"},
    {5, "&Gras..."},
    {6, "It&alique..."},
    {7, "&Souligné..."},
    {8, "&Barré..."},
    {9, "-"},
    {10, "B&ig..."},
    {11, "B&link"},
    {12, "Emp&hasis..."},
    {13, "&Keyboard..."},
    {14, "S&mall..."},
    {15, "S&trong Emphasis..."},
    {16, "S&ubscript..."},
    {17, "Supersc&ript..."},
    {18, "Type&writer Text..."},
};
// The bookmark tree's menu: fixed captions, every item off until a node is chosen.
const Row kNodeItem[] = {
    {0, "Collapse", nullptr, Off},           {1, "Expand", nullptr, Off},   {2, "-"},
    {3, "Insert in Document", nullptr, Off}, {4, "Go To...", nullptr, Off},
};

using E = frmTavEditor;
const ArrayTable kArrays[] = {
    {"mnuFichierItem", &E::mnuFichierItem, kFichierItem},
    {"mnuOpen", &E::mnuOpen, kOpen},
    {"mnuSaveAs", &E::mnuSaveAs, kSaveAs},
    {"mnuFichiersRecents", &E::mnuFichiersRecents, kFichiersRecents},
    {"mnuQuitter", &E::mnuQuitter, kQuitter},
    {"mnuEditionItem", &E::mnuEditionItem, kEditionItem},
    {"mnuViewItem", &E::mnuViewItem, kViewItem},
    {"mnuSwitch", &E::mnuSwitch, kSwitch},
    {"mnuFormatsItem", &E::mnuFormatsItem, kFormatsItem},
    {"mnuDocuments", &E::mnuDocuments, kDocuments},
    {"mnuMeta", &E::mnuMeta, kMeta},
    {"mnuFrames", &E::mnuFrames, kFrames},
    {"mnuParagraphes", &E::mnuParagraphes, kParagraphes},
    {"mnuHeaders", &E::mnuHeaders, kHeaders},
    {"mnuStylesItem", &E::mnuStylesItem, kStylesItem},
    {"mnuAutres", &E::mnuAutres, kAutres},
    {"mnuFormulaires", &E::mnuFormulaires, kFormulaires},
    {"mnuFormInput", &E::mnuFormInput, kFormInput},
    {"mnuListes", &E::mnuListes, kListes},
    {"mnuTableaux", &E::mnuTableaux, kTableaux},
    {"mnuInsertionItem", &E::mnuInsertionItem, kInsertionItem},
    {"mnuClientSideItem", &E::mnuClientSideItem, kClientSideItem},
    {"mnuFigure", &E::mnuFigure, kFigure},
    {"mnuObjetOLE", &E::mnuObjetOLE, kObjetOLE},
    {"mnuHotJava", &E::mnuHotJava, kHotJava},
    {"mnuActiveX", &E::mnuActiveX, kActiveX},
    {"mnuDateTime", &E::mnuDateTime, kDateTime},
    {"mnuMath", &E::mnuMath, kMath},
    {"mnuArray", &E::mnuArray, kArray},
    {"mnuBox", &E::mnuBox, kBox},
    {"mnuRoot", &E::mnuRoot, kRoot},
    {"mnuSymbols", &E::mnuSymbols, kSymbols},
    {"mnuMathFont", &E::mnuMathFont, kMathFont},
    {"mnuWizards", &E::mnuWizards, kWizards},
    {"mnuDataForm", &E::mnuDataForm, kDataForm},
    {"mnuDatabase", &E::mnuDatabase, kDatabase},
    {"mnuDatabaseIIS", &E::mnuDatabaseIIS, kDatabaseIIS},
    {"mnudBASEForm", &E::mnudBASEForm, kdBASEVersions},
    {"mnuExcelForm", &E::mnuExcelForm, kExcelVersions},
    {"mnuFoxProForm", &E::mnuFoxProForm, kFoxProVersions},
    {"mnuLotusForm", &E::mnuLotusForm, kLotusVersions},
    {"mnuParadoxForm", &E::mnuParadoxForm, kParadoxVersions},
    {"mnudBASE", &E::mnudBASE, kdBASEVersions},
    {"mnuExcel", &E::mnuExcel, kExcelVersions},
    {"mnuFoxPro", &E::mnuFoxPro, kFoxProVersions},
    {"mnuLotus", &E::mnuLotus, kLotusVersions},
    {"mnuParadox", &E::mnuParadox, kParadoxVersions},
    {"mnudBASEIIS", &E::mnudBASEIIS, kdBASEVersions},
    {"mnuExcelIIS", &E::mnuExcelIIS, kExcelVersions},
    {"mnuFoxProIIS", &E::mnuFoxProIIS, kFoxProVersions},
    {"mnuLotusIIS", &E::mnuLotusIIS, kLotusVersions},
    {"mnuParadoxIIS", &E::mnuParadoxIIS, kParadoxVersions},
    {"mnuToolsItem", &E::mnuToolsItem, kToolsItem},
    {"mnuExternalApp", &E::mnuExternalApp, kExternalApp},
    {"mnuFenetreItem", &E::mnuFenetreItem, kFenetreItem},
    {"mnuAideItem", &E::mnuAideItem, kAideItem},
    {"mnuGoUrl", &E::mnuGoUrl, kGoUrl},
    {"mnuStylesPhPopupItem", &E::mnuStylesPhPopupItem, kStylesPhPopupItem},
    {"mnuFormPopupItem", &E::mnuFormPopupItem, kFormPopupItem},
    {"mnuFormInputPopup", &E::mnuFormInputPopup, kFormInput},
    {"mnuListPopupItem", &E::mnuListPopupItem, kListPopupItem},
    {"mnuTablePopupItem", &E::mnuTablePopupItem, kTablePopupItem},
    {"mnuDateTimePopupItem", &E::mnuDateTimePopupItem, kDateTimePopupItem},
    {"mnuDatabasePopup", &E::mnuDatabasePopup, kDatabasePopup},
    {"mnudBASEPopup", &E::mnudBASEPopup, kdBASEVersions},
    {"mnuExcelPopup", &E::mnuExcelPopup, kExcelVersions},
    {"mnuFoxProPopup", &E::mnuFoxProPopup, kFoxProVersions},
    {"mnuLotusPopup", &E::mnuLotusPopup, kLotusVersions},
    {"mnuParadoxPopup", &E::mnuParadoxPopup, kParadoxVersions},
    {"mnuDataFormPopup", &E::mnuDataFormPopup, kDataFormPopup},
    {"mnudBASEFormPopup", &E::mnudBASEFormPopup, kdBASEVersions},
    {"mnuExcelFormPopup", &E::mnuExcelFormPopup, kExcelVersions},
    {"mnuFoxProFormPopup", &E::mnuFoxProFormPopup, kFoxProVersions},
    {"mnuLotusFormPopup", &E::mnuLotusFormPopup, kLotusVersions},
    {"mnuParadoxFormPopup", &E::mnuParadoxFormPopup, kParadoxVersions},
    {"mnuNodeItem", &E::mnuNodeItem, kNodeItem},
};

const ArrayTable *FindArray(std::string_view name)
{
    for (const ArrayTable &table : kArrays) {
        if (name == table.name)
            return &table;
    }
    return nullptr;
}

// A top-level menu: its design caption, whether it sits on the menu bar and shows at design,
// and the arrays it holds, in order.
struct TopMenu
{
    QMenu *const frmTavEditor::*menu;
    const char *name;
    const char *caption;
    bool onBar;
    bool visible;
    const char *arrays[3];
};

} // namespace

QString ControlName(const char *array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// Fills one array into the menu, building the submenus its items open.
static void FillArray(frmTavEditor &editor, QMenu &menu, const ArrayTable &table,
                      QHash<QAction *, bool> &designEnabled)
{
    ControlArray &array = editor.*table.array;
    for (const Row &row : table.rows) {
        QAction *action = nullptr;
        const QString caption = QString::fromUtf8(row.caption);
        if (row.opens) {
            const ArrayTable *sub = FindArray(row.opens);
            Q_ASSERT(sub);
            auto *submenu = new QMenu(caption, &menu);
            submenu->setObjectName(QLatin1String(row.opens));
            if (sub)
                FillArray(editor, *submenu, *sub, designEnabled);
            action = submenu->menuAction();
            menu.addAction(action);
        } else if (caption == u"-") {
            action = menu.addSeparator();
        } else {
            action = menu.addAction(caption);
            if (row.shortcut)
                action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
            // the command has no handler until its array is connected
            designEnabled.insert(action, !(row.state & Off));
            action->setEnabled(false);
            action->setProperty(NoCommandProperty, true);
        }
        action->setObjectName(ControlName(table.name, row.index));
        if (row.state & Hidden)
            action->setVisible(false);
        while (array.size() <= row.index)
            array.append(nullptr);
        array[row.index] = action;
    }
}

void frmTavEditor::BuildMenus()
{
    const TopMenu menus[] = {
        {&E::mnuFichier,
         "mnuFichier",
         "&Fichier",
         true,
         true,
         {"mnuFichierItem", "mnuFichiersRecents", "mnuQuitter"}},
        {&E::mnuEdition, "mnuEdition", "&Edition", true, true, {"mnuEditionItem"}},
        {&E::mnuView, "mnuView", "&Affichage", true, true, {"mnuViewItem", "mnuSwitch"}},
        {&E::mnuFormats, "mnuFormats", "&Html", true, false, {"mnuFormatsItem"}},
        {&E::mnuMathematiques, "mnuMathematiques", "&Math", true, false, {"mnuMath"}},
        {&E::mnuAssistants, "mnuAssistants", "Assis&tants", true, false, {"mnuWizards"}},
        {&E::mnuTools, "mnuTools", "&Outils", true, true, {"mnuToolsItem", "mnuExternalApp"}},
        {&E::mnuFenetre, "mnuFenetre", "Fe&nêtre", true, true, {"mnuFenetreItem"}},
        {&E::mnuAide, "mnuAide", "&?", true, true, {"mnuAideItem"}},
        {&E::mnuStylesPhPopup,
         "mnuStylesPhPopup",
         "Styles Physiques",
         false,
         false,
         {"mnuStylesPhPopupItem"}},
        {&E::mnuFormPopup, "mnuFormPopup", "Form", false, false, {"mnuFormPopupItem"}},
        {&E::mnuListPopup, "mnuListPopup", "List", false, false, {"mnuListPopupItem"}},
        {&E::mnuTablePopup, "mnuTablePopup", "Table", false, false, {"mnuTablePopupItem"}},
        {&E::mnuDateTimePopup,
         "mnuDateTimePopup",
         "Date Heure",
         false,
         false,
         {"mnuDateTimePopupItem"}},
        {&E::mnuDpMakerPopup,
         "mnuDpMakerPopup",
         "DataBase Converter",
         false,
         false,
         {"mnuDatabasePopup"}},
        {&E::mnuDfMakerPopup,
         "mnuDfMakerPopup",
         "DataForm Maker",
         false,
         false,
         {"mnuDataFormPopup"}},
        {&E::mnuNode, "mnuNode", "Node", false, false, {"mnuNodeItem"}},
    };
    for (const TopMenu &top : menus) {
        QMenu *menu = this->*top.menu;
        menu->setObjectName(QLatin1String(top.name));
        menu->setTitle(QString::fromUtf8(top.caption));
        for (const char *name : top.arrays) {
            if (!name)
                break;
            if (const ArrayTable *table = FindArray(name))
                FillArray(*this, *menu, *table, m_designEnabled);
        }
        if (top.onBar) {
            menuBar()->addMenu(menu);
            menu->menuAction()->setVisible(top.visible);
        }
    }

    // The Window menu lists the open document windows after its own items.
    connect(mnuFenetre, &QMenu::aboutToShow, this, [this] { RefreshWindowList(); });
    // Quitting is part of the window's own close roads.
    ConnectMenuArray(mnuQuitter, [this](int index) {
        if (index == 1)
            QuitFromMenu();
    });
}

void frmTavEditor::RefreshWindowList()
{
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    m_windowListActions << mnuFenetre->addSeparator();
    int number = 1;
    for (QMdiSubWindow *window : windows) {
        QAction *entry =
            mnuFenetre->addAction(NumberedMenuItemText(number++, window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == mdiArea->currentSubWindow());
        QPointer<QMdiSubWindow> target(window);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target)
                mdiArea->setActiveSubWindow(target);
        });
        m_windowListActions << entry;
    }
}

void frmTavEditor::ConnectMenuArray(ControlArray &array, std::function<void(int)> handler)
{
    auto shared = std::make_shared<std::function<void(int)>>(std::move(handler));
    for (int index = 0; index < array.size(); ++index) {
        QAction *action = array.at(index);
        if (!action || action->isSeparator() || action->menu())
            continue;
        connect(action, &QAction::triggered, this, [shared, index] { (*shared)(index); });
        action->setProperty(NoCommandProperty, false);
        action->setEnabled(m_designEnabled.value(action, true));
    }
}

QHash<QString, ControlArray> frmTavEditor::ControlArrays() const
{
    QHash<QString, ControlArray> arrays;
    for (const ArrayTable &table : kArrays)
        arrays.insert(QLatin1String(table.name), this->*table.array);
    arrays.insert(QStringLiteral("StandardToolbar"), StandardButtons);
    arrays.insert(QStringLiteral("HtmlTagsToolbar"), HtmlTagsButtons);
    arrays.insert(QStringLiteral("HtmlTagsToolbar2"), HtmlTagsButtons2);
    arrays.insert(QStringLiteral("ViewersToolbar"), ViewersButtons);
    return arrays;
}

} // namespace tav
