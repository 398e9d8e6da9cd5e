// The bare peer of the program's memory figures: a QApplication with one QPlainTextEdit holding
// the page named by the first argument (or nothing), waiting to be ended.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QPlainTextEdit box;
    box.resize(900, 700);
    box.show();
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            box.setPlainText(QString::fromUtf8(file.readAll()));
    }
    return QApplication::exec();
}
