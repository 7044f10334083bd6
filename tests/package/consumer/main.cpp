#include <tarnkv/Command.h>
#include <tarnkv/CommandPipe.h>
#include <tarnkv/tarnkv_version.h>

#include <cstdio>

static_assert(TARNKV_VERSION >= TARNKV_VERSION_CHECK(0, 1, 0), "the version header gives the version");
static_assert(TARNKV_VERSION < TARNKV_VERSION_CHECK(TARNKV_VERSION_MAJOR, TARNKV_VERSION_MINOR + 1, 0),
              "TARNKV_VERSION_CHECK orders versions");

class Hello : public Velmora::Tarn::Kv::Command
{
public:
    Hello()
        : Command(QStringLiteral("Hello"))
    {
    }
    bool deletable() const override { return true; }
    void execute() override { std::printf("ran %s with TarnKv %s\n", qPrintable(objectName()), TARNKV_VERSION_STRING); }
};

int main()
{
    Velmora::Tarn::Kv::CommandPipe pipe(0);
    pipe.postCommand(new Hello);
    return pipe.process(nullptr) ? 0 : 1;
}
