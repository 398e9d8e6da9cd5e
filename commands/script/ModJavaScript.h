#pragma once

namespace tav {

// The JavaScript commands that the JavaScript engine serves, one per item, named by the
// command code of the item; each inserts its item at the active page's caret and gives the
// focus back to the page. Published by JavaScriptProcedures().
#define TAV_JAVASCRIPT_ITEM(code) void InsertJavaScriptItem##code();
#include "platform/JavaScriptItems.inc"
#undef TAV_JAVASCRIPT_ITEM

// The script block, index 0 to 5 (codes 400, 416, 424, 489, 502, 521).
void InsertJavaScriptItemGroup400(int index);
// The Date constructor, index 0 to 4 (codes 401, 417, 425, 495, 523).
void InsertJavaScriptItemGroup401(int index);

} // namespace tav
