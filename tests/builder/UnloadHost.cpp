#include <tarnkv/Builder.h>
#include <tarnkv/Factory.h>

#include <QCoreApplication>

#include <cstdio>

using namespace Velmora::Tarn::Kv;

namespace {

// Prints its deletion, and whether the application object was gone by then.
class PrintingFactory : public Factory
{
public:
    explicit PrintingFactory(const char* name)
        : m_name(name)
    {
        // A child, so that the deletion after the application takes a tree down.
        new QObject(this);
    }
    ~PrintingFactory() override
    {
        const char* when = QCoreApplication::instance() ? "" : " after the application";
        std::printf("deleted %s%s\n", m_name, when);
        std::fflush(stdout);
    }

    QWidget* createWidget(const QString&, QWidget*) override { return nullptr; }
    QObject* createMapper(const QString&, QObject*) override { return nullptr; }
    QObject* createObject(const QString&, QObject*) override { return nullptr; }

private:
    const char* const m_name;
};

} // namespace

// Leaves main with factories still registered: they go when the library is
// unloaded, after the application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto* removed = new PrintingFactory("B");
    Builder::appendFactory(new PrintingFactory("A"));
    Builder::appendFactory(removed);
    Builder::appendFactory(new PrintingFactory("C"));
    Builder::appendFactory(new PrintingFactory("D"));
    Builder::removeFactory(removed);
    std::printf("leaving main\n");
    return 0;
}
