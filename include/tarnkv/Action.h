#ifndef TARNKV_ACTION_H
#define TARNKV_ACTION_H

#include <tarnkv/tarnkv_export.h>

#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <cstddef>

class QIcon;

namespace Velmora::Tarn::Kv {

class ActionMapper;
class WidgetMapper;
class ActionImpl;
class ActionPoolImpl;

/**
 * One entry of the user interface: a ribbon button, a menu item, a check box
 * or an embedded widget.
 *
 * Besides QAction's own states it carries named texts read from action
 * definition files. It is shown through clones (clone()) that follow its
 * changes and report their triggers back; a triggered clone makes the action
 * emit triggered(Action*).
 */
class TARNKV_EXPORT Action : public QAction
{
    Q_OBJECT

public:
    explicit Action(QObject* parent = nullptr);
    ~Action() override;

    /// The object name.
    QString name() const;
    /// "widget", "toggle", "check_box", or anything else for a plain command action.
    QString type() const;
    QString form() const;
    QString ribbonText() const;
    QString menuText() const;
    /// The icon name as last accepted by setIcon().
    QString iconName() const;
    QString hint() const;
    QString help() const;
    QString desc() const;
    /// The command text that the action issues.
    QString script() const;
    QString widget() const;
    QString mapper() const;
    QString options() const;
    QString condition() const;
    ActionMapper* actionMapper() const;
    WidgetMapper* widgetMapper() const;

    // The const char* forms take host text.
    void setName(const QString& name);
    void setName(const char* name);
    void setType(const QString& type);
    void setType(const char* type);
    void setForm(const QString& form);
    void setForm(const char* form);
    /// Emits ribbonTextChanged() when the text changes.
    void setRibbonText(const QString& text);
    void setRibbonText(const char* text);
    /// Emits menuTextChanged() when the text changes.
    void setMenuText(const QString& text);
    void setMenuText(const char* text);
    /// Stores the name only; see setIcon().
    void setIconName(const QString& name);
    void setIconName(const char* name);
    void setHint(const QString& hint);
    void setHint(const char* hint);
    void setHelp(const QString& help);
    void setHelp(const char* help);
    void setDesc(const QString& desc);
    void setDesc(const char* desc);
    void setScript(const QString& script);
    void setScript(const char* script);
    void setWidget(const QString& widget);
    void setWidget(const char* widget);
    void setMapper(const QString& mapper);
    void setMapper(const char* mapper);
    void setOptions(const QString& options);
    void setOptions(const char* options);
    void setCondition(const QString& condition);
    void setCondition(const char* condition);

    /// Finds the icon file, through iconDirList() when needed, and loads it.
    void setIcon(const QString& name);
    /// Emits shortcutChanged() when the sequence changes or is empty.
    void setShortcut(const QKeySequence& shortcut);
    /// Emits triggered(this) and nothing else; the checked state does not toggle.
    void trigger();

    static void setIconDirList(const QStringList& dirs);
    static QStringList iconDirList();

    /// A clone to show the action: type 0 for menus, any other for the ribbon.
    QAction* clone(QObject* parent, const QIcon& icon, const QString& text, int type);
    QAction* clone(QObject* parent, int type);

    // Actions come from one process-wide pool of Action-sized chunks; other
    // sizes (derived classes with data of their own) from the global heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

Q_SIGNALS:
    void enabledChanged(bool enabled);
    void checkedChanged(bool checked);
    void visibleChanged(bool visible);
    void iconChanged(const QString& name);
    void ribbonTextChanged(const QString& text);
    void menuTextChanged(const QString& text);
    void shortcutChanged(const QKeySequence& shortcut);
    void triggered(Action* action);

public Q_SLOTS:
    // Each emits its change signal every time, changed or not.
    void setChecked(bool checked);
    void setEnabled(bool enabled);
    void setVisible(bool visible);

private Q_SLOTS:
    void onChanged();
    void onTriggered();

private:
    // The pools record in d which of their entries hold the action.
    friend class ActionPoolImpl;

    QString text() const;
    void setText(const QString& text);

    ActionImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
