#include <tarnkv/Command.h>
#include <tarnkv/CommandPipe.h>

#include <cstdio>

class Hello : public Velmora::Tarn::Kv::Command
{
public:
    Hello()
        : Command(QStringLiteral("Hello"))
    {
    }
    bool deletable() const override { return true; }
    void execute() override { std::printf("ran %s\n", qPrintable(objectName())); }
};

int main()
{
    Velmora::Tarn::Kv::CommandPipe pipe(0);
    pipe.postCommand(new Hello);
    return pipe.process(nullptr) ? 0 : 1;
}
