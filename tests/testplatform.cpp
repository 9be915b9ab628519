// Linked into every test program: a test run by hand, without the variable CTest sets, still
// gets a platform that needs no display, before its application object is made.
#include <QByteArray>
#include <QtGlobal>

namespace {

const bool platformChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    return true;
}();

} // namespace
