<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DemoHost</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>TarnKv demo host</source>
        <translation>TarnKv-Demo-Host</translation>
    </message>
    <message>
        <source>Command road</source>
        <translation>Befehlsweg</translation>
    </message>
    <message>
        <source>Gate open: commands run</source>
        <translation>Tor offen: Befehle laufen</translation>
    </message>
    <message>
        <source>Gate busy: commands are set aside</source>
        <translation>Tor beschäftigt: Befehle werden zurückgestellt</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Type a command name and press Enter</source>
        <translation>Befehlsnamen eingeben und Enter drücken</translation>
    </message>
    <message>
        <source>(no prompt: the host supplies the value)</source>
        <translation>(keine Abfrage: der Host liefert den Wert)</translation>
    </message>
    <message>
        <source>Type the answer and press Enter, or Escape to cancel</source>
        <translation>Antwort eingeben und Enter drücken, oder Escape zum Abbrechen</translation>
    </message>
    <message>
        <source>Waiting: %1</source>
        <translation>Wartet: %1</translation>
    </message>
    <message>
        <source>Held: %1</source>
        <translation>Zurückgehalten: %1</translation>
    </message>
    <message>
        <source>This form has no fields in the demo.</source>
        <translation>Dieses Formular hat in der Demo keine Felder.</translation>
    </message>
</context>
</TS>
