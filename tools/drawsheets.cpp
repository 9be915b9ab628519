// Placeholder until the sheet drawing lands: writes nothing.
#include <QGuiApplication>
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    return 0;
}
