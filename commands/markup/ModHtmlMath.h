#pragma once

namespace tav {

// The maths commands: the HTML 3.0 maths elements, one command each, through the HTML engine;
// the focus goes back to the page after each.

void InsertMathAbove();
void InsertMathArray();
void InsertMathAtop();
void InsertMathBar();
void InsertMathBelow();
void InsertMathBox();
void InsertMathChoose();
void InsertMathDot();
void InsertMathDdot();
void InsertMathHat();
void InsertMathItem();
void InsertMathOver();
void InsertMathElement();
void InsertMathBold();
void InsertMathSubscript();
void InsertMathSuperscript();
void InsertMathSymbolsSet();
void InsertMathRootOf();
void InsertMathLeft();
void InsertMathRight();
void InsertMathRoot();
void InsertMathRow();
void InsertMathSquareRoot();
void InsertMathTilde();
void InsertMathUprightBold();
void InsertMathUpright();
void InsertMathVec();

} // namespace tav
