#ifndef TARNKV_TESTS_OWNINGWINDOW_H
#define TARNKV_TESTS_OWNINGWINDOW_H

#include <tarnkv/CommandInvoker.h>

#include <QEventLoop>
#include <QList>
#include <QWidget>

// A host's window that owns its invoker and the list of loops it gives it, and is deleted when
// it closes. The list goes before the invoker: members die before children.
class OwningWindow : public QWidget
{
public:
    OwningWindow()
    {
        setAttribute(Qt::WA_DeleteOnClose);
        invoker->setEventLoops(&loops);
    }

    QList<QEventLoop*> loops;
    Velmora::Tarn::Kv::CommandInvoker* const invoker = new Velmora::Tarn::Kv::CommandInvoker(this);
};

#endif
