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
 * @brief One entry of the user interface: a ribbon button, a menu item, a
 * check box or an embedded widget.
 *
 * Besides QAction's own states it carries named texts read from action
 * definition files. It is shown through clones (clone()) that follow its
 * changes and report their triggers back; a triggered clone makes the action
 * emit triggered(Action*).
 *
 * setChecked(), setEnabled(), setVisible(), setShortcut() and trigger() hide
 * QAction's functions of the same names, which are not virtual. A call
 * through a QAction pointer runs QAction's function instead: the clones do
 * not follow, and trigger() sends no triggered(Action*).
 */
class TARNKV_EXPORT Action : public QAction
{
    Q_OBJECT

public:
    /// An action with every text empty and no mappers.
    explicit Action(QObject* parent = nullptr);
    ~Action() override;

    /// The object name.
    QString name() const;
    /// "widget", "toggle", "check_box", or anything else for a plain command action.
    QString type() const;
    /// The form: the group of actions it belongs to, such as a ribbon tab or a menu.
    QString form() const;
    /// The text shown on the ribbon.
    QString ribbonText() const;
    /// The text shown in menus.
    QString menuText() const;
    /// The icon name as last accepted by setIcon().
    QString iconName() const;
    /// The hint, a tool-tip style text.
    QString hint() const;
    /// The help text, such as a page of the host's help.
    QString help() const;
    /// The description.
    QString desc() const;
    /// The command text that the action issues.
    QString script() const;
    /// The name of the widget that a factory makes for a "widget" action.
    QString widget() const;
    /// The name of the widget mapper that a factory makes for a "widget" action.
    QString mapper() const;
    /// The options of a "toggle" action.
    QString options() const;
    /// The condition text; the library keeps it for the host.
    QString condition() const;
    /// Always null: nothing sets it, since every plain clone has an action
    /// mapper of its own, its child, which the action does not record.
    ActionMapper* actionMapper() const;
    /// The widget mapper that clone() had made for a "widget" action, or null.
    WidgetMapper* widgetMapper() const;

    // The const char* forms take host text and do what the QString forms do.
    // Only setRibbonText() and setMenuText() emit a signal.

    /// Sets the object name.
    void setName(const QString& name);
    /// @overload
    void setName(const char* name);
    /// Sets the type; see type().
    void setType(const QString& type);
    /// @overload
    void setType(const char* type);
    /// Sets the form; see form().
    void setForm(const QString& form);
    /// @overload
    void setForm(const char* form);
    /// Emits ribbonTextChanged() when the text changes.
    void setRibbonText(const QString& text);
    /// @overload
    void setRibbonText(const char* text);
    /// Emits menuTextChanged() when the text changes.
    void setMenuText(const QString& text);
    /// @overload
    void setMenuText(const char* text);
    /// Stores the name only; see setIcon().
    void setIconName(const QString& name);
    /// @overload
    void setIconName(const char* name);
    /// Sets the hint; see hint().
    void setHint(const QString& hint);
    /// @overload
    void setHint(const char* hint);
    /// Sets the help text; see help().
    void setHelp(const QString& help);
    /// @overload
    void setHelp(const char* help);
    /// Sets the description.
    void setDesc(const QString& desc);
    /// @overload
    void setDesc(const char* desc);
    /// Sets the command text that the action issues.
    void setScript(const QString& script);
    /// @overload
    void setScript(const char* script);
    /// Sets the widget name; see widget().
    void setWidget(const QString& widget);
    /// @overload
    void setWidget(const char* widget);
    /// Sets the mapper name; see mapper().
    void setMapper(const QString& mapper);
    /// @overload
    void setMapper(const char* mapper);
    /// Sets the options; see options().
    void setOptions(const QString& options);
    /// @overload
    void setOptions(const char* options);
    /// Sets the condition text.
    void setCondition(const QString& condition);
    /// @overload
    void setCondition(const char* condition);

    /// Finds the icon file, through iconDirList() when needed, and loads it.
    void setIcon(const QString& name);
    /// Emits shortcutChanged() when the sequence changes or is empty.
    void setShortcut(const QKeySequence& shortcut);
    /// Emits triggered(this) and nothing else; the checked state does not toggle.
    void trigger();

    /// Replaces the process-wide list of directories that icons are looked up in.
    static void setIconDirList(const QStringList& dirs);
    /// The directories that icons are looked up in; empty at start.
    static QStringList iconDirList();

    /// The types of clone() by name: MenuClone for menus, any other type for the ribbon.
    enum CloneType {
        MenuClone = 0,  ///< Shows the menu text and follows its changes.
        RibbonClone = 1 ///< Shows the ribbon text and follows its changes, as every type but MenuClone does.
    };

    /**
     * A clone to show the action, a child of parent (of the action when parent
     * is null): type 0 (MenuClone) for menus, any other for the ribbon. A
     * given icon or text stays the clone's own. For a "widget" action, a
     * QWidgetAction holding the widget that a factory made, or null when no
     * factory makes the widget or its mapper.
     */
    QAction* clone(QObject* parent, const QIcon& icon, const QString& text, int type);
    /// A clone with the action's icon and text: the menu text for type 0, else the ribbon text.
    QAction* clone(QObject* parent, int type);

    /// Serves exactly sizeof(Action) from a process-wide, unlocked pool of
    /// Action-sized chunks, and other sizes (derived classes with members of
    /// their own) from the global heap. GUI thread only.
    static void* operator new(std::size_t size);
    /// Gives the memory back to where operator new() took it from.
    static void operator delete(void* p, std::size_t size);
    /// Construction in given storage, as Qt 6's meta-type code and moc's output
    /// for classes with Q_OBJECT do it: the forms above hide the global one.
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    /// The pair of the placement form: nothing to give back.
    static void operator delete(void*, void*) noexcept {}

Q_SIGNALS:
    /// Sent by setEnabled() and when a clone's enabled state is copied.
    void enabledChanged(bool enabled);
    /// Sent by setChecked() and when a clone's checked state is copied.
    void checkedChanged(bool checked);
    /// Sent by setVisible().
    void visibleChanged(bool visible);
    /// Sent by setIcon() with the path of the icon file it loaded.
    void iconChanged(const QString& name);
    /// Sent when setRibbonText() changes the text.
    void ribbonTextChanged(const QString& text);
    /// Sent when setMenuText() changes the text.
    void menuTextChanged(const QString& text);
    /// Sent by setShortcut().
    void shortcutChanged(const QKeySequence& shortcut);
    /// Sent by trigger() and when a clone is triggered; the action pool issues the script.
    void triggered(Action* action);

public Q_SLOTS:
    /// Sets the checked state and emits checkedChanged(), changed or not, so that clones follow.
    /// Not reached through a QAction pointer: QAction::setChecked() is not virtual.
    void setChecked(bool checked);
    /// Sets the enabled state and emits enabledChanged(), changed or not.
    void setEnabled(bool enabled);
    /// Sets the visibility and emits visibleChanged(), changed or not.
    void setVisible(bool visible);

private Q_SLOTS:
    void onChanged();
    void onTriggered();

private:
    // The pools record in d which of their entries hold the action.
    friend class ActionPoolImpl;

    QString text() const;
    void setText(const QString& text);
    void wireClone(QAction* clone);

    ActionImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
