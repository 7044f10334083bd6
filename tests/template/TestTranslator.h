#ifndef TARNKV_TESTS_TESTTRANSLATOR_H
#define TARNKV_TESTS_TESTTRANSLATOR_H

#include <QCoreApplication>
#include <QTranslator>

#include <string>
#include <vector>

// Translates every text to "[context] text" and records what it was asked,
// while it is installed in the application.
class TestTranslator : public QTranslator
{
public:
    TestTranslator()
    {
        QCoreApplication::installTranslator(this);
        // Installing asks for Qt's own texts.
        asked.clear();
    }
    ~TestTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        asked.push_back(std::string(context) + "|" + sourceText);
        if (disambiguation || n != -1)
            asked.push_back("unexpected disambiguation or count");
        return QStringLiteral("[%1] %2").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    }

    bool isEmpty() const override { return false; }

    mutable std::vector<std::string> asked;
};

#endif
