/*
 * Each maths command hands one engine operation to RunMarkup, which looks up the engine and the
 * page, runs the operation and returns the focus. No start folder is given and the selection is
 * not passed, so the operations are called with the engine alone. With no engine or no active page
 * a command does nothing.
 */
#include "commands/markup/ModHtmlMath.h"

#include "commands/markup/MarkupEngine.h"
#include "platform/HtmlEngine.h"

namespace tav {

void InsertMathAbove()
{
    RunMarkup(&HtmlEngine::MathAbove);
}

void InsertMathArray()
{
    RunMarkup(&HtmlEngine::MathArray);
}

void InsertMathAtop()
{
    RunMarkup(&HtmlEngine::MathAtop);
}

void InsertMathBar()
{
    RunMarkup(&HtmlEngine::MathBar);
}

void InsertMathBelow()
{
    RunMarkup(&HtmlEngine::MathBelow);
}

void InsertMathBox()
{
    RunMarkup(&HtmlEngine::MathBox);
}

void InsertMathChoose()
{
    RunMarkup(&HtmlEngine::MathChoose);
}

void InsertMathDot()
{
    RunMarkup(&HtmlEngine::MathDot);
}

void InsertMathDdot()
{
    RunMarkup(&HtmlEngine::MathDdot);
}

void InsertMathHat()
{
    RunMarkup(&HtmlEngine::MathHat);
}

void InsertMathItem()
{
    RunMarkup(&HtmlEngine::MathItem);
}

void InsertMathOver()
{
    RunMarkup(&HtmlEngine::MathOver);
}

void InsertMathElement()
{
    RunMarkup(&HtmlEngine::MathElement);
}

void InsertMathBold()
{
    // The call is written out because a pointer to a member function carries no default arguments
    // and cannot by itself choose between overloads. With a lambda the compiler settles both at
    // the call, and RunMarkup still receives something it can invoke with the engine.
    RunMarkup([](HtmlEngine &engine) { engine.MathBold(); });
}

void InsertMathSubscript()
{
    RunMarkup(&HtmlEngine::MathSubscript);
}

void InsertMathSuperscript()
{
    RunMarkup(&HtmlEngine::MathSuperscript);
}

void InsertMathSymbolsSet()
{
    RunMarkup(&HtmlEngine::MathSymbolsSet);
}

void InsertMathRootOf()
{
    RunMarkup(&HtmlEngine::MathRootOf);
}

void InsertMathLeft()
{
    RunMarkup(&HtmlEngine::MathLeft);
}

void InsertMathRight()
{
    RunMarkup(&HtmlEngine::MathRight);
}

void InsertMathRoot()
{
    RunMarkup(&HtmlEngine::MathRoot);
}

void InsertMathRow()
{
    RunMarkup(&HtmlEngine::MathRow);
}

void InsertMathSquareRoot()
{
    RunMarkup(&HtmlEngine::MathSquareRoot);
}

void InsertMathTilde()
{
    RunMarkup(&HtmlEngine::MathTilde);
}

void InsertMathUprightBold()
{
    RunMarkup(&HtmlEngine::MathUprightBold);
}

void InsertMathUpright()
{
    RunMarkup(&HtmlEngine::MathUpright);
}

void InsertMathVec()
{
    RunMarkup(&HtmlEngine::MathVec);
}

} // namespace tav
