/*
 * Declares the procedures behind the VBScript codes 640 to 807 so that other sources can call them
 * directly. A single item takes no argument, because its code is part of its name, while a group
 * takes the suffix that chooses among its items. Nothing is returned, so a caller cannot tell from
 * the call whether an item ran. VbScriptProcedures, which lists the same procedures by name, is
 * not declared here.
 */
#pragma once

#include <QString>

namespace tav {

// The VBScript commands: one procedure per code, in the engine's order of operations; a group
// procedure serves neighbouring codes, its exact (case-sensitive) suffix choosing the item.
void InsertVbScriptItem641();
void InsertVbScriptItem642();
void InsertVbScriptItem644();
void InsertVbScriptItem646();
void InsertVbScriptItem640();
void InsertVbScriptItem643();
void InsertVbScriptItem645();
void InsertVbScriptItem647();
void InsertVbScriptItem648();
void InsertVbScriptItem649();
void InsertVbScriptItem650();
void InsertVbScriptItem651();
// Passes a start folder taken from the general settings, as do 656, 657, 658, 715, 719, 736 and
// 742. The other procedures declared here pass none.
void InsertVbScriptItem652();
void InsertVbScriptItem653();
void InsertVbScriptItem654();
void InsertVbScriptItem655();
void InsertVbScriptItem656();
void InsertVbScriptItem657();
void InsertVbScriptItem658();
void InsertVbScriptItem659();
void InsertVbScriptItem660();
void InsertVbScriptItem662();
void InsertVbScriptItem663();
void InsertVbScriptItem661();
void InsertVbScriptItem664();
void InsertVbScriptItem665();
void InsertVbScriptItem666();
void InsertVbScriptItem667();
void InsertVbScriptItem668();
void InsertVbScriptItem670();
void InsertVbScriptItem669();
void InsertVbScriptItem672();
void InsertVbScriptItem703();
void InsertVbScriptItem735();
void InsertVbScriptItem782();
void InsertVbScriptItem751();
void InsertVbScriptItem702();
void InsertVbScriptItem743();
void InsertVbScriptItem745();
void InsertVbScriptItem780();
void InsertVbScriptItem705();
void InsertVbScriptItem671();
// 673 to 675 have no procedures of their own and are reached through InsertVbScriptItemGroup673,
// so the step from 671 to 678 is no sign of lost codes; 672, 676 and 677 are declared elsewhere in
// this list.
void InsertVbScriptItem678();
void InsertVbScriptItem679();
void InsertVbScriptItem680();
void InsertVbScriptItem681();
void InsertVbScriptItem682();
void InsertVbScriptItem686();
void InsertVbScriptItem687();
void InsertVbScriptItem691();
void InsertVbScriptItem692();
void InsertVbScriptItem716();
void InsertVbScriptItem746();
void InsertVbScriptItem707();
void InsertVbScriptItem723();
void InsertVbScriptItem764();
void InsertVbScriptItem693();
void InsertVbScriptItem694();
void InsertVbScriptItem695();
void InsertVbScriptItem696();
void InsertVbScriptItem697();
void InsertVbScriptItem698();
void InsertVbScriptItem699();
void InsertVbScriptItem738();
void InsertVbScriptItem787();
void InsertVbScriptItem784();
void InsertVbScriptItem785();
void InsertVbScriptItem717();
void InsertVbScriptItem741();
void InsertVbScriptItem757();
void InsertVbScriptItem744();
void InsertVbScriptItem774();
void InsertVbScriptItem775();
void InsertVbScriptItem776();
void InsertVbScriptItem710();
void InsertVbScriptItem711();
void InsertVbScriptItem712();
void InsertVbScriptItem713();
void InsertVbScriptItem747();
void InsertVbScriptItem719();
void InsertVbScriptItem736();
void InsertVbScriptItem742();
void InsertVbScriptItem676();
void InsertVbScriptItem689();
void InsertVbScriptItem765();
void InsertVbScriptItem773();
void InsertVbScriptItem704();
void InsertVbScriptItem737();
void InsertVbScriptItem768();
void InsertVbScriptItem749();
void InsertVbScriptItem756();
void InsertVbScriptItem755();
void InsertVbScriptItem690();
void InsertVbScriptItem715();
void InsertVbScriptItem748();
void InsertVbScriptItem758();
void InsertVbScriptItem759();
void InsertVbScriptItem760();
void InsertVbScriptItem761();
void InsertVbScriptItem706();
// In the source, group 720 is defined between 706 and 730. Here the groups are gathered after the
// single items, which otherwise keep the order of their definitions.
void InsertVbScriptItem730();
void InsertVbScriptItem752();
void InsertVbScriptItem766();
void InsertVbScriptItem767();
void InsertVbScriptItem769();
void InsertVbScriptItem770();
void InsertVbScriptItem771();
void InsertVbScriptItem724();
void InsertVbScriptItem725();
void InsertVbScriptItem726();
void InsertVbScriptItem727();
void InsertVbScriptItem728();
void InsertVbScriptItem729();
void InsertVbScriptItem781();
void InsertVbScriptItem783();
void InsertVbScriptItem677();
void InsertVbScriptItem688();
void InsertVbScriptItem714();
void InsertVbScriptItem750();
void InsertVbScriptItem772();
void InsertVbScriptItem700();
void InsertVbScriptItem763();
void InsertVbScriptItem701();
void InsertVbScriptItem709();
void InsertVbScriptItem708();
void InsertVbScriptItem718();
void InsertVbScriptItem762();
void InsertVbScriptItem786();
void InsertVbScriptItem788();
void InsertVbScriptItem789();
void InsertVbScriptItem790();
void InsertVbScriptItem805();
void InsertVbScriptItem791();
void InsertVbScriptItem792();
void InsertVbScriptItem793();
void InsertVbScriptItem794();
void InsertVbScriptItem795();
void InsertVbScriptItem796();
void InsertVbScriptItem797();
void InsertVbScriptItem798();
void InsertVbScriptItem799();
void InsertVbScriptItem800();
void InsertVbScriptItem804();
void InsertVbScriptItem801();
void InsertVbScriptItem807();
void InsertVbScriptItem806();
void InsertVbScriptItem802();
void InsertVbScriptItem803();

// A suffix that equals no item is not reported: the engine is not called and the focus goes back
// to the page. The string has to live only as long as the call, which compares it and keeps no
// reference to it.
void InsertVbScriptItemGroup673(const QString &suffix); // "" 673, "B" 674, "W" 675
void InsertVbScriptItemGroup683(const QString &suffix); // "" 683, "B" 684, "W" 685
// "Rev" must arrive whole and in this case; "rev" or "R" selects nothing.
void InsertVbScriptItemGroup720(const QString &suffix); // "" 720, "B" 721, "Rev" 722
void InsertVbScriptItemGroup733(const QString &suffix); // "" 733, "B" 734
void InsertVbScriptItemGroup753(const QString &suffix); // "" 753, "B" 754
void InsertVbScriptItemGroup731(const QString &suffix); // "" 731, "B" 732
// "B", which the other groups accept, selects nothing here, so a caller cannot use one set of
// suffixes for all the groups.
void InsertVbScriptItemGroup777(const QString &suffix); // "" 777, "L" 778, "R" 779
void InsertVbScriptItemGroup739(const QString &suffix); // "" 739, "B" 740

} // namespace tav
