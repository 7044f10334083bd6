<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Arc</name>
        <message>
            <location filename="../../templates/Arc.tcmd" line="9"/>
            <source>Start point</source>
            <extracomment>Description of parameter 1 (point)</extracomment>
            <translation>Startpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="10"/>
            <source>Pick the start point of the arc</source>
            <extracomment>Prompt of parameter 1 (point)</extracomment>
            <translation>Startpunkt des Bogens wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="12"/>
            <source>Center</source>
            <extracomment>Description of parameter 2 (point)</extracomment>
            <translation>Mittelpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="13"/>
            <source>Pick the center of the arc</source>
            <extracomment>Prompt of parameter 2 (point)</extracomment>
            <translation>Mittelpunkt des Bogens wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="15"/>
            <source>Included angle</source>
            <extracomment>Description of parameter 3 (angle)</extracomment>
            <translation>Öffnungswinkel</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="16"/>
            <source>Enter the included angle in degrees</source>
            <extracomment>Prompt of parameter 3 (angle)</extracomment>
            <translation>Öffnungswinkel in Grad eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="17"/>
            <source>%.2f</source>
            <extracomment>Format of parameter 3 (angle)</extracomment>
            <translation>%.2f</translation>
        </message>
    </context>
    <context>
        <name>Chamfer</name>
        <message>
            <location filename="../../templates/edges.tcmd" line="39"/>
            <source>Edges</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Kanten</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="40"/>
            <source>Select the edges to bevel</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Zu fasende Kanten wählen</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="44"/>
            <source>Distance</source>
            <extracomment>Description of parameter 2 (distance)</extracomment>
            <translation>Abstand</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="45"/>
            <source>Enter the chamfer distance</source>
            <extracomment>Prompt of parameter 2 (distance)</extracomment>
            <translation>Fasenabstand eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="46"/>
            <source>%.3f</source>
            <extracomment>Format of parameter 2 (distance)</extracomment>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="48"/>
            <source>Angle</source>
            <extracomment>Description of parameter 3 (angle)</extracomment>
            <translation>Winkel</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="49"/>
            <source>Enter the chamfer angle</source>
            <extracomment>Prompt of parameter 3 (angle)</extracomment>
            <translation>Fasenwinkel eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="50"/>
            <source>%.1f</source>
            <extracomment>Format of parameter 3 (angle)</extracomment>
            <translation>%.1f</translation>
        </message>
    </context>
    <context>
        <name>Circle</name>
        <message>
            <location filename="../../templates/Circle.tcmd" line="10"/>
            <source>Method</source>
            <extracomment>Description of parameter 1 (option)</extracomment>
            <translation>Methode</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="11"/>
            <source>Choose how to define the circle</source>
            <extracomment>Prompt of parameter 1 (option)</extracomment>
            <translation>Art der Kreisdefinition wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="15"/>
            <source>Center</source>
            <extracomment>Description of parameter 2 (point)</extracomment>
            <translation>Mittelpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="16"/>
            <source>Pick the center</source>
            <extracomment>Prompt of parameter 2 (point)</extracomment>
            <translation>Mittelpunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="17"/>
            <location filename="../../templates/Circle.tcmd" line="21"/>
            <location filename="../../templates/Circle.tcmd" line="27"/>
            <location filename="../../templates/Circle.tcmd" line="31"/>
            <location filename="../../templates/Circle.tcmd" line="35"/>
            <source>%.3f</source>
            <extracomment>Format of parameter 2 (point)
----------
Format of parameter 3 (distance)
----------
Format of parameter 4 (point)
----------
Format of parameter 5 (point)
----------
Format of parameter 6 (point)</extracomment>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="19"/>
            <source>Radius</source>
            <extracomment>Description of parameter 3 (distance)</extracomment>
            <translation>Radius</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="20"/>
            <source>Enter the radius or drag to it</source>
            <extracomment>Prompt of parameter 3 (distance)</extracomment>
            <translation>Radius eingeben oder aufziehen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="25"/>
            <source>First point</source>
            <extracomment>Description of parameter 4 (point)</extracomment>
            <translation>Erster Punkt</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="26"/>
            <source>Pick a first point on the circle</source>
            <extracomment>Prompt of parameter 4 (point)</extracomment>
            <translation>Einen ersten Punkt auf dem Kreis wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="29"/>
            <source>Second point</source>
            <extracomment>Description of parameter 5 (point)</extracomment>
            <translation>Zweiter Punkt</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="30"/>
            <source>Pick a second point on the circle</source>
            <extracomment>Prompt of parameter 5 (point)</extracomment>
            <translation>Einen zweiten Punkt auf dem Kreis wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="33"/>
            <source>Third point</source>
            <extracomment>Description of parameter 6 (point)</extracomment>
            <translation>Dritter Punkt</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="34"/>
            <source>Pick a third point on the circle</source>
            <extracomment>Prompt of parameter 6 (point)</extracomment>
            <translation>Einen dritten Punkt auf dem Kreis wählen</translation>
        </message>
    </context>
    <context>
        <name>Copy</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="34"/>
            <source>Objects</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="35"/>
            <source>Select the objects to copy</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Zu kopierende Objekte wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="38"/>
            <source>Base point</source>
            <extracomment>Description of parameter 2 (point)</extracomment>
            <translation>Basispunkt</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="39"/>
            <source>Pick the base point</source>
            <extracomment>Prompt of parameter 2 (point)</extracomment>
            <translation>Basispunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="41"/>
            <source>Destination</source>
            <extracomment>Description of parameter 3 (point)</extracomment>
            <translation>Ziel</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="42"/>
            <source>Pick where to place the copy</source>
            <extracomment>Prompt of parameter 3 (point)</extracomment>
            <translation>Ort der Kopie wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="44"/>
            <source>Next copy</source>
            <extracomment>Description of parameter 4 (continue)</extracomment>
            <translation>Nächste Kopie</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="45"/>
            <source>Pick where to place another copy, or press Enter</source>
            <extracomment>Prompt of parameter 4 (continue)</extracomment>
            <translation>Ort einer weiteren Kopie wählen oder Enter drücken</translation>
        </message>
    </context>
    <context>
        <name>Erase</name>
        <message>
            <location filename="../../templates/Erase.tcmd" line="11"/>
            <source>Object</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Objekt</translation>
        </message>
        <message>
            <location filename="../../templates/Erase.tcmd" line="12"/>
            <source>Select the object to erase, or press Enter to finish</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Zu löschendes Objekt wählen oder mit Enter beenden</translation>
        </message>
    </context>
    <context>
        <name>Export</name>
        <message>
            <location filename="../../templates/file.tcmd" line="43"/>
            <source>Format</source>
            <extracomment>Description of parameter 1 (optgroup)</extracomment>
            <translation>Format</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="44"/>
            <source>Choose the exchange format</source>
            <extracomment>Prompt of parameter 1 (optgroup)</extracomment>
            <translation>Austauschformat wählen</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="47"/>
            <source>Export settings</source>
            <extracomment>Description of parameter 2 (form)</extracomment>
            <translation>Exporteinstellungen</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="48"/>
            <source>Set the tolerance and the units of the exported file</source>
            <extracomment>Prompt of parameter 2 (form)</extracomment>
            <translation>Toleranz und Einheiten der exportierten Datei festlegen</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="51"/>
            <source>File name</source>
            <extracomment>Description of parameter 3 (string)</extracomment>
            <translation>Dateiname</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="52"/>
            <source>Enter the name of the exported file</source>
            <extracomment>Prompt of parameter 3 (string)</extracomment>
            <translation>Namen der exportierten Datei eingeben</translation>
        </message>
    </context>
    <context>
        <name>Extrude</name>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="15"/>
            <source>Profile</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Profil</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="16"/>
            <source>Select a closed profile to extrude</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Geschlossenes Profil zum Extrudieren wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="21"/>
            <source>Sketch a profile</source>
            <extracomment>Description of parameter 2 (command)</extracomment>
            <translation>Profil skizzieren</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="22"/>
            <source>Or sketch a new profile first</source>
            <extracomment>Prompt of parameter 2 (command)</extracomment>
            <translation>Oder zuerst ein neues Profil skizzieren</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="25"/>
            <source>Depth</source>
            <extracomment>Description of parameter 3 (distance)</extracomment>
            <translation>Tiefe</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="26"/>
            <source>Enter the depth of the extrusion</source>
            <extracomment>Prompt of parameter 3 (distance)</extracomment>
            <translation>Tiefe der Extrusion eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="27"/>
            <source>%.3f</source>
            <extracomment>Format of parameter 3 (distance)</extracomment>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="30"/>
            <source>Direction</source>
            <extracomment>Description of parameter 4 (option)</extracomment>
            <translation>Richtung</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="31"/>
            <source>Extrude to one side, symmetrically or to both sides?</source>
            <extracomment>Prompt of parameter 4 (option)</extracomment>
            <translation>Zu einer Seite, symmetrisch oder zu beiden Seiten extrudieren?</translation>
        </message>
    </context>
    <context>
        <name>Fillet</name>
        <message>
            <location filename="../../templates/edges.tcmd" line="13"/>
            <source>First line</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Erste Linie</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="14"/>
            <source>Select the first line, on the side to keep</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Erste Linie auf der Seite wählen, die bleibt</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="18"/>
            <source>Second line</source>
            <extracomment>Description of parameter 2 (entity)</extracomment>
            <translation>Zweite Linie</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="19"/>
            <source>Select the second line, on the side to keep</source>
            <extracomment>Prompt of parameter 2 (entity)</extracomment>
            <translation>Zweite Linie auf der Seite wählen, die bleibt</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="23"/>
            <source>Radius</source>
            <extracomment>Description of parameter 3 (distance)</extracomment>
            <translation>Radius</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="24"/>
            <source>Enter the fillet radius</source>
            <extracomment>Prompt of parameter 3 (distance)</extracomment>
            <translation>Rundungsradius eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="25"/>
            <source>%.3f</source>
            <extracomment>Format of parameter 3 (distance)</extracomment>
            <translation>%.3f</translation>
        </message>
    </context>
    <context>
        <name>Grid</name>
        <message>
            <location filename="../../templates/view.tcmd" line="12"/>
            <source>Grid state</source>
            <extracomment>Description of parameter 1 (null)</extracomment>
            <translation>Rasterzustand</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="13"/>
            <source>Spacing</source>
            <extracomment>Description of parameter 2 (distance)</extracomment>
            <translation>Abstand</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="14"/>
            <source>Enter the grid spacing</source>
            <extracomment>Prompt of parameter 2 (distance)</extracomment>
            <translation>Rasterabstand eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="15"/>
            <source>%.2f</source>
            <extracomment>Format of parameter 2 (distance)</extracomment>
            <translation>%.2f</translation>
        </message>
    </context>
    <context>
        <name>Hatch</name>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="8"/>
            <source>Boundary</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Umriss</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="9"/>
            <source>Select the closed shape to hatch</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Zu schraffierende geschlossene Form wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="12"/>
            <source>Pattern</source>
            <extracomment>Description of parameter 2 (option)</extracomment>
            <translation>Muster</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="13"/>
            <source>Choose the pattern</source>
            <extracomment>Prompt of parameter 2 (option)</extracomment>
            <translation>Muster wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="17"/>
            <source>Angle</source>
            <extracomment>Description of parameter 3 (angle)</extracomment>
            <translation>Winkel</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="18"/>
            <source>Enter the angle of the hatch lines</source>
            <extracomment>Prompt of parameter 3 (angle)</extracomment>
            <translation>Winkel der Schraffurlinien eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="19"/>
            <source>%.1f</source>
            <extracomment>Format of parameter 3 (angle)</extracomment>
            <translation>%.1f</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="22"/>
            <source>Spacing</source>
            <extracomment>Description of parameter 4 (distance)</extracomment>
            <translation>Abstand</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="23"/>
            <source>Enter the spacing of the hatch lines</source>
            <extracomment>Prompt of parameter 4 (distance)</extracomment>
            <translation>Abstand der Schraffurlinien eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="24"/>
            <source>%.2f</source>
            <extracomment>Format of parameter 4 (distance)</extracomment>
            <translation>%.2f</translation>
        </message>
    </context>
    <context>
        <name>ID_ARC</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="6"/>
            <source>Arc</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Bogen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="7"/>
            <source>&amp;Arc</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Bogen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="10"/>
            <source>Draw an arc</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Kreisbogen zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="12"/>
            <source>Draws a circular arc from its start point, its center and its angle.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zeichnet einen Kreisbogen aus Startpunkt, Mittelpunkt und Winkel.</translation>
        </message>
    </context>
    <context>
        <name>ID_BUSY</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="6"/>
            <source>Busy</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Beschäftigt</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="7"/>
            <source>&amp;Busy mode</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Beschäftigt</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="10"/>
            <source>Hold commands back</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Befehle zurückhalten</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="12"/>
            <source>While busy, the command gate sets every command aside; switching busy mode off runs them.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Im Beschäftigt-Modus stellt das Befehlstor jeden Befehl zurück; beim Ausschalten laufen sie.</translation>
        </message>
    </context>
    <context>
        <name>ID_CHAMFER</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="6"/>
            <source>Chamfer</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Fase</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="7"/>
            <source>C&amp;hamfer</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Fase</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="10"/>
            <source>Bevel edges</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Kanten anfasen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="12"/>
            <source>Bevels the selected edges by a distance and an angle.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Fast die gewählten Kanten mit Abstand und Winkel an.</translation>
        </message>
    </context>
    <context>
        <name>ID_CIRCLE</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="18"/>
            <source>Circle</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Kreis</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="19"/>
            <source>&amp;Circle</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Kreis</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="22"/>
            <source>Draw a circle</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Kreis zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="24"/>
            <source>Draws a circle by its center and radius, by two points or by three points.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zeichnet einen Kreis über Mittelpunkt und Radius, über zwei oder über drei Punkte.</translation>
        </message>
    </context>
    <context>
        <name>ID_COPY</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="18"/>
            <source>Copy</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Kopieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="19"/>
            <source>&amp;Copy</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="22"/>
            <source>Copy objects</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Objekte kopieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="24"/>
            <source>Places copies of the selected objects.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Setzt Kopien der gewählten Objekte ab.</translation>
        </message>
    </context>
    <context>
        <name>ID_DEBUG_DUMP</name>
        <message>
            <location filename="../../actions/tools.tqrb" line="6"/>
            <source>Dump</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="7"/>
            <source>&amp;Dump state</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Zustand ausgeben</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="10"/>
            <source>Write the internal state to the log</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Internen Zustand ins Protokoll schreiben</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="12"/>
            <source>Writes the state of the command runtime to the log; left out of the demo by its action filter.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Schreibt den Zustand der Befehlslaufzeit ins Protokoll; der Aktionsfilter der Demo lässt sie aus.</translation>
        </message>
    </context>
    <context>
        <name>ID_ERASE</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="30"/>
            <source>Erase</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Löschen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="31"/>
            <source>&amp;Erase</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="34"/>
            <source>Erase objects</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Objekte löschen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="36"/>
            <source>Erases the objects picked, one after the other.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Löscht die gewählten Objekte, eines nach dem anderen.</translation>
        </message>
    </context>
    <context>
        <name>ID_EXPORT</name>
        <message>
            <location filename="../../actions/file.tqrb" line="6"/>
            <source>Export</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="7"/>
            <source>&amp;Export...</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Exportieren...</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="10"/>
            <source>Export to an exchange format</source>
            <extracomment>Hint of the action</extracomment>
            <translation>In ein Austauschformat exportieren</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="12"/>
            <source>Writes the model as STEP, IGES or STL.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Schreibt das Modell als STEP, IGES oder STL.</translation>
        </message>
    </context>
    <context>
        <name>ID_EXTRUDE</name>
        <message>
            <location filename="../../actions/solid.tqrb" line="6"/>
            <source>Extrude</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Extrudieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="7"/>
            <source>&amp;Extrude</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Extrudieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="10"/>
            <source>Extrude a profile into a solid</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Profil zu einem Körper extrudieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="12"/>
            <source>Sweeps a closed profile along a straight line into a solid.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zieht ein geschlossenes Profil geradlinig zu einem Körper.</translation>
        </message>
    </context>
    <context>
        <name>ID_FILLET</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="42"/>
            <source>Fillet</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Abrunden</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="43"/>
            <source>&amp;Fillet</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Abrunden</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="46"/>
            <source>Round a corner</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Ecke abrunden</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="48"/>
            <source>Rounds the corner of two lines with an arc of the radius given.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Rundet die Ecke zweier Linien mit einem Bogen des angegebenen Radius ab.</translation>
        </message>
    </context>
    <context>
        <name>ID_GRID</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="20"/>
            <source>Grid</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Raster</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="21"/>
            <source>&amp;Grid</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Raster</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="24"/>
            <source>Show the grid</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Raster zeigen</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="26"/>
            <source>Shows or hides the drawing grid.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zeigt oder verbirgt das Zeichenraster.</translation>
        </message>
    </context>
    <context>
        <name>ID_HATCH</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="30"/>
            <source>Hatch</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Schraffur</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="31"/>
            <source>&amp;Hatch</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Schraffur</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="34"/>
            <source>Hatch a closed shape</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Geschlossene Form schraffieren</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="36"/>
            <source>Fills a circle or a polygon with hatch lines, crossed lines or a solid tone.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Füllt einen Kreis oder ein Vieleck mit Schraffurlinien, Kreuzschraffur oder einem Farbton.</translation>
        </message>
    </context>
    <context>
        <name>ID_LAYER_BOX</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="34"/>
            <source>Layer</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Ebene</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="35"/>
            <source>&amp;Layer</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Ebene</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="38"/>
            <source>Current layer</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Aktuelle Ebene</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="40"/>
            <source>Chooses the layer that new objects go to.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Wählt die Ebene, auf die neue Objekte kommen.</translation>
        </message>
    </context>
    <context>
        <name>ID_LINE</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="42"/>
            <source>Line</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Linie</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="43"/>
            <source>&amp;Line</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Linie</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="46"/>
            <source>Draw straight lines</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Gerade Linien zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="48"/>
            <source>Draws connected straight segments from point to point.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zeichnet zusammenhängende gerade Strecken von Punkt zu Punkt.</translation>
        </message>
    </context>
    <context>
        <name>ID_MEASURE</name>
        <message>
            <location filename="../../actions/tools.tqrb" line="18"/>
            <source>Measure</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Messen</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="19"/>
            <source>&amp;Measure</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Messen</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="22"/>
            <source>Measure distances, angles and areas</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Abstände, Winkel und Flächen messen</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="24"/>
            <source>Measures the distance or the angle between two objects, or an area.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Misst den Abstand oder den Winkel zwischen zwei Objekten oder eine Fläche.</translation>
        </message>
    </context>
    <context>
        <name>ID_MIRROR</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="54"/>
            <source>Mirror</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Spiegeln</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="55"/>
            <source>M&amp;irror</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>S&amp;piegeln</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="58"/>
            <source>Mirror objects</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Objekte spiegeln</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="60"/>
            <source>Mirrors the selected objects about a line.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Spiegelt die gewählten Objekte an einer Linie.</translation>
        </message>
    </context>
    <context>
        <name>ID_MOVE</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="66"/>
            <source>Move</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Verschieben</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="67"/>
            <source>&amp;Move</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Verschieben</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="70"/>
            <source>Move objects</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Objekte verschieben</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="72"/>
            <source>Moves the selected objects from a base point to a destination.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Verschiebt die gewählten Objekte von einem Basispunkt zu einem Ziel.</translation>
        </message>
    </context>
    <context>
        <name>ID_NEW</name>
        <message>
            <location filename="../../actions/file.tqrb" line="18"/>
            <source>New</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Neu</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="19"/>
            <source>&amp;New</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Neu</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="22"/>
            <source>Start a new drawing</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Neue Zeichnung beginnen</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="24"/>
            <source>Creates an empty drawing from a document template.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Legt eine leere Zeichnung aus einer Dokumentvorlage an.</translation>
        </message>
    </context>
    <context>
        <name>ID_OFFSET</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="78"/>
            <source>Offset</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Versatz</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="79"/>
            <source>&amp;Offset</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>Ver&amp;satz</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="82"/>
            <source>Offset curves</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Kurven versetzen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="84"/>
            <source>Draws a curve parallel to another one at a given distance.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zeichnet eine Kurve im gegebenen Abstand parallel zu einer anderen.</translation>
        </message>
    </context>
    <context>
        <name>ID_OPEN</name>
        <message>
            <location filename="../../actions/file.tqrb" line="30"/>
            <source>Open</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Öffnen</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="31"/>
            <source>&amp;Open...</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>Ö&amp;ffnen...</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="34"/>
            <source>Open a drawing</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Zeichnung öffnen</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="36"/>
            <source>Opens an existing drawing file.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Öffnet eine vorhandene Zeichnungsdatei.</translation>
        </message>
    </context>
    <context>
        <name>ID_ORTHO</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="48"/>
            <source>Ortho</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Ortho</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="49"/>
            <source>&amp;Ortho mode</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Orthogonal</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="52"/>
            <source>Constrain to horizontal and vertical</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Auf waagrecht und senkrecht beschränken</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="54"/>
            <source>Restricts the cursor to horizontal and vertical moves.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Beschränkt den Cursor auf waagrechte und senkrechte Bewegungen.</translation>
        </message>
    </context>
    <context>
        <name>ID_POLYGON</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="54"/>
            <source>Polygon</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Vieleck</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="55"/>
            <source>&amp;Polygon</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Vieleck</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="58"/>
            <source>Draw a regular polygon</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Regelmäßiges Vieleck zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="60"/>
            <source>Draws a regular polygon inscribed in or circumscribed about a circle.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zeichnet ein regelmäßiges Vieleck in oder um einen Kreis.</translation>
        </message>
    </context>
    <context>
        <name>ID_RECTANGLE</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="66"/>
            <source>Rectangle</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Rechteck</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="67"/>
            <source>&amp;Rectangle</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Rechteck</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="70"/>
            <source>Draw a rectangle</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Rechteck zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="72"/>
            <source>Draws a rectangle from two opposite corners.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zeichnet ein Rechteck aus zwei gegenüberliegenden Ecken.</translation>
        </message>
    </context>
    <context>
        <name>ID_REVOLVE</name>
        <message>
            <location filename="../../actions/solid.tqrb" line="18"/>
            <source>Revolve</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Rotieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="19"/>
            <source>&amp;Revolve</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Rotieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="22"/>
            <source>Revolve a profile into a solid</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Profil zu einem Drehkörper rotieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="24"/>
            <source>Turns a closed profile about an axis into a solid.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Dreht ein geschlossenes Profil um eine Achse zu einem Körper.</translation>
        </message>
    </context>
    <context>
        <name>ID_ROTATE</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="90"/>
            <source>Rotate</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Drehen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="91"/>
            <source>&amp;Rotate</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Drehen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="94"/>
            <source>Rotate objects</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Objekte drehen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="96"/>
            <source>Rotates the selected objects about a center point.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Dreht die gewählten Objekte um einen Mittelpunkt.</translation>
        </message>
    </context>
    <context>
        <name>ID_SAVE</name>
        <message>
            <location filename="../../actions/file.tqrb" line="42"/>
            <source>Save</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="43"/>
            <source>&amp;Save</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="46"/>
            <source>Save the drawing</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Zeichnung speichern</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="48"/>
            <source>Saves the drawing under its name, or asks for one.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Speichert die Zeichnung unter ihrem Namen oder fragt nach einem.</translation>
        </message>
    </context>
    <context>
        <name>ID_SCALE</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="102"/>
            <source>Scale</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Skalieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="103"/>
            <source>&amp;Scale</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>S&amp;kalieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="106"/>
            <source>Scale objects</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Objekte skalieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="108"/>
            <source>Scales the selected objects about a fixed point.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Skaliert die gewählten Objekte um einen festen Punkt.</translation>
        </message>
    </context>
    <context>
        <name>ID_SHADED</name>
        <message>
            <location filename="../../actions/view.tqrb" line="6"/>
            <source>Shaded</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Schattiert</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="7"/>
            <source>S&amp;haded</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>Sc&amp;hattiert</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="10"/>
            <source>Draw solids shaded</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Körper schattiert zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="12"/>
            <source>Draws solids with shaded faces instead of wires.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zeichnet Körper mit schattierten Flächen statt als Drahtmodell.</translation>
        </message>
    </context>
    <context>
        <name>ID_SNAP</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="62"/>
            <source>Snap</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Fang</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="63"/>
            <source>&amp;Snap to objects</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Objektfang</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="66"/>
            <source>Snap to object points</source>
            <extracomment>Hint of the action</extracomment>
            <translation>An Objektpunkten fangen</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="68"/>
            <source>Snaps the cursor to end points, mid points, centers and intersections.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Fängt den Cursor an End-, Mittel-, Zentrums- und Schnittpunkten.</translation>
        </message>
    </context>
    <context>
        <name>ID_ZOOM_ALL</name>
        <message>
            <location filename="../../actions/view.tqrb" line="18"/>
            <source>Zoom all</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Alles zeigen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="19"/>
            <source>Zoom &amp;all</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Alles zeigen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="22"/>
            <source>Zoom to the whole model</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Auf das ganze Modell zoomen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="24"/>
            <source>Zooms so that the whole model fits the view.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zoomt so, dass das ganze Modell in die Ansicht passt.</translation>
        </message>
    </context>
    <context>
        <name>ID_ZOOM_WINDOW</name>
        <message>
            <location filename="../../actions/view.tqrb" line="30"/>
            <source>Zoom window</source>
            <extracomment>Ribbon text of the action</extracomment>
            <translation>Fensterzoom</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="31"/>
            <source>&amp;Zoom window</source>
            <extracomment>Menu text of the action</extracomment>
            <translation>&amp;Fensterzoom</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="34"/>
            <source>Zoom to a window</source>
            <extracomment>Hint of the action</extracomment>
            <translation>Auf ein Fenster zoomen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="36"/>
            <source>Zooms to the area inside a window.</source>
            <extracomment>Description of the action</extracomment>
            <translation>Zoomt auf den Bereich innerhalb eines Fensters.</translation>
        </message>
    </context>
    <context>
        <name>Layer</name>
        <message>
            <location filename="../../templates/Layer.tcmd" line="11"/>
            <source>Layer name</source>
            <extracomment>Description of parameter 1 (string)</extracomment>
            <translation>Layername</translation>
        </message>
        <message>
            <location filename="../../templates/Layer.tcmd" line="12"/>
            <source>Enter the name of the current layer</source>
            <extracomment>Prompt of parameter 1 (string)</extracomment>
            <translation>Namen des aktuellen Layers eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Layer.tcmd" line="15"/>
            <source>Layer properties</source>
            <extracomment>Description of parameter 2 (form)</extracomment>
            <translation>Layereigenschaften</translation>
        </message>
        <message>
            <location filename="../../templates/Layer.tcmd" line="16"/>
            <source>Set the color, line type and visibility of the layer</source>
            <extracomment>Prompt of parameter 2 (form)</extracomment>
            <translation>Farbe, Linientyp und Sichtbarkeit des Layers festlegen</translation>
        </message>
    </context>
    <context>
        <name>Line</name>
        <message>
            <location filename="../../templates/Line.tcmd" line="11"/>
            <source>Start point</source>
            <extracomment>Description of parameter 1 (point)</extracomment>
            <translation>Startpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="12"/>
            <source>Pick the start point of the line</source>
            <extracomment>Prompt of parameter 1 (point)</extracomment>
            <translation>Startpunkt der Linie wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="13"/>
            <location filename="../../templates/Line.tcmd" line="18"/>
            <source>%.3f</source>
            <extracomment>Format of parameter 1 (point)
----------
Format of parameter 2 (point)</extracomment>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="16"/>
            <source>End point</source>
            <extracomment>Description of parameter 2 (point)</extracomment>
            <translation>Endpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="17"/>
            <source>Pick the end point</source>
            <extracomment>Prompt of parameter 2 (point)</extracomment>
            <translation>Endpunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="21"/>
            <source>Next segment</source>
            <extracomment>Description of parameter 3 (continue)</extracomment>
            <translation>Nächstes Segment</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="22"/>
            <source>Pick the next point, or press Enter to finish</source>
            <extracomment>Prompt of parameter 3 (continue)</extracomment>
            <translation>Nächsten Punkt wählen oder mit Enter beenden</translation>
        </message>
    </context>
    <context>
        <name>Measure</name>
        <message>
            <location filename="../../templates/Measure.tcmd" line="11"/>
            <source>Quantity</source>
            <extracomment>Description of parameter 1 (option)</extracomment>
            <translation>Größe</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="12"/>
            <source>Measure a distance, an angle or an area?</source>
            <extracomment>Prompt of parameter 1 (option)</extracomment>
            <translation>Abstand, Winkel oder Fläche messen?</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="16"/>
            <source>First object</source>
            <extracomment>Description of parameter 2 (entity)</extracomment>
            <translation>Erstes Objekt</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="17"/>
            <source>Select the first object</source>
            <extracomment>Prompt of parameter 2 (entity)</extracomment>
            <translation>Erstes Objekt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="20"/>
            <source>Second object</source>
            <extracomment>Description of parameter 3 (entity)</extracomment>
            <translation>Zweites Objekt</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="21"/>
            <source>Select the second object</source>
            <extracomment>Prompt of parameter 3 (entity)</extracomment>
            <translation>Zweites Objekt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="24"/>
            <source>Label</source>
            <extracomment>Description of parameter 4 (pin)</extracomment>
            <translation>Beschriftung</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="25"/>
            <source>Pin the result label, or press Enter to skip it</source>
            <extracomment>Prompt of parameter 4 (pin)</extracomment>
            <translation>Ergebnisbeschriftung festlegen oder mit Enter überspringen</translation>
        </message>
    </context>
    <context>
        <name>Mirror</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="76"/>
            <source>Objects</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="77"/>
            <source>Select the objects to mirror</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Zu spiegelnde Objekte wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="80"/>
            <source>Mirror line</source>
            <extracomment>Description of parameter 2 (pin)</extracomment>
            <translation>Spiegelachse</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="81"/>
            <source>Pin the mirror line on a line or an edge</source>
            <extracomment>Prompt of parameter 2 (pin)</extracomment>
            <translation>Spiegelachse an einer Linie oder Kante festlegen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="83"/>
            <source>Originals</source>
            <extracomment>Description of parameter 3 (option)</extracomment>
            <translation>Originale</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="84"/>
            <source>Keep the original objects?</source>
            <extracomment>Prompt of parameter 3 (option)</extracomment>
            <translation>Originalobjekte behalten?</translation>
        </message>
    </context>
    <context>
        <name>Move</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="12"/>
            <source>Selection window</source>
            <extracomment>Description of parameter 1 (window)</extracomment>
            <translation>Auswahlfenster</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="13"/>
            <source>Drag a window around the objects to move</source>
            <extracomment>Prompt of parameter 1 (window)</extracomment>
            <translation>Fenster um die zu verschiebenden Objekte aufziehen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="15"/>
            <source>Objects</source>
            <extracomment>Description of parameter 2 (entity)</extracomment>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="16"/>
            <source>Select more objects, or press Enter</source>
            <extracomment>Prompt of parameter 2 (entity)</extracomment>
            <translation>Weitere Objekte wählen oder Enter drücken</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="19"/>
            <source>Base point</source>
            <extracomment>Description of parameter 3 (point)</extracomment>
            <translation>Basispunkt</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="20"/>
            <source>Pick the base point</source>
            <extracomment>Prompt of parameter 3 (point)</extracomment>
            <translation>Basispunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="22"/>
            <source>Destination</source>
            <extracomment>Description of parameter 4 (point)</extracomment>
            <translation>Ziel</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="23"/>
            <source>Pick the destination</source>
            <extracomment>Prompt of parameter 4 (point)</extracomment>
            <translation>Ziel wählen</translation>
        </message>
    </context>
    <context>
        <name>New</name>
        <message>
            <location filename="../../templates/file.tcmd" line="9"/>
            <source>Document template</source>
            <extracomment>Description of parameter 1 (form)</extracomment>
            <translation>Dokumentvorlage</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="10"/>
            <source>Choose the units and the template of the new document</source>
            <extracomment>Prompt of parameter 1 (form)</extracomment>
            <translation>Einheiten und Vorlage des neuen Dokuments wählen</translation>
        </message>
    </context>
    <context>
        <name>Offset</name>
        <message>
            <location filename="../../templates/Offset.tcmd" line="10"/>
            <source>Distance</source>
            <extracomment>Description of parameter 1 (distance)</extracomment>
            <translation>Abstand</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="11"/>
            <source>Enter the offset distance</source>
            <extracomment>Prompt of parameter 1 (distance)</extracomment>
            <translation>Versatzabstand eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="12"/>
            <source>%.3f</source>
            <extracomment>Format of parameter 1 (distance)</extracomment>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="14"/>
            <source>Curve</source>
            <extracomment>Description of parameter 2 (entity)</extracomment>
            <translation>Kurve</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="15"/>
            <source>Select the curve to offset</source>
            <extracomment>Prompt of parameter 2 (entity)</extracomment>
            <translation>Zu versetzende Kurve wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="18"/>
            <source>Side</source>
            <extracomment>Description of parameter 3 (point)</extracomment>
            <translation>Seite</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="19"/>
            <source>Pick a point on the side to offset to</source>
            <extracomment>Prompt of parameter 3 (point)</extracomment>
            <translation>Punkt auf der Seite des Versatzes wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="21"/>
            <source>Next curve</source>
            <extracomment>Description of parameter 4 (continue)</extracomment>
            <translation>Nächste Kurve</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="22"/>
            <source>Select the next curve, or press Enter to finish</source>
            <extracomment>Prompt of parameter 4 (continue)</extracomment>
            <translation>Nächste Kurve wählen oder mit Enter beenden</translation>
        </message>
    </context>
    <context>
        <name>Open</name>
        <message>
            <location filename="../../templates/file.tcmd" line="20"/>
            <source>File name</source>
            <extracomment>Description of parameter 1 (string)</extracomment>
            <translation>Dateiname</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="21"/>
            <source>Enter the name of the drawing to open</source>
            <extracomment>Prompt of parameter 1 (string)</extracomment>
            <translation>Namen der zu öffnenden Zeichnung eingeben</translation>
        </message>
    </context>
    <context>
        <name>Ortho</name>
        <message>
            <location filename="../../templates/view.tcmd" line="26"/>
            <source>Ortho state</source>
            <extracomment>Description of parameter 1 (null)</extracomment>
            <translation>Orthozustand</translation>
        </message>
    </context>
    <context>
        <name>Polygon</name>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="9"/>
            <source>Sides</source>
            <extracomment>Description of parameter 1 (number)</extracomment>
            <translation>Seiten</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="10"/>
            <source>Enter the number of sides (3 or more)</source>
            <extracomment>Prompt of parameter 1 (number)</extracomment>
            <translation>Anzahl der Seiten eingeben (3 oder mehr)</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="11"/>
            <source>%d</source>
            <extracomment>Format of parameter 1 (number)</extracomment>
            <translation>%d</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="16"/>
            <source>Center</source>
            <extracomment>Description of parameter 2 (point)</extracomment>
            <translation>Mittelpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="17"/>
            <source>Pick the center of the polygon</source>
            <extracomment>Prompt of parameter 2 (point)</extracomment>
            <translation>Mittelpunkt des Polygons wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="19"/>
            <source>Fit</source>
            <extracomment>Description of parameter 3 (option)</extracomment>
            <translation>Einpassen</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="20"/>
            <source>Inscribed in or circumscribed about a circle?</source>
            <extracomment>Prompt of parameter 3 (option)</extracomment>
            <translation>Einem Kreis einbeschrieben oder umschrieben?</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="24"/>
            <source>Radius</source>
            <extracomment>Description of parameter 4 (distance)</extracomment>
            <translation>Radius</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="25"/>
            <source>Enter the radius of that circle</source>
            <extracomment>Prompt of parameter 4 (distance)</extracomment>
            <translation>Radius dieses Kreises eingeben</translation>
        </message>
    </context>
    <context>
        <name>Rectangle</name>
        <message>
            <location filename="../../templates/Rectangle.tcmd" line="9"/>
            <source>First corner</source>
            <extracomment>Description of parameter 1 (point)</extracomment>
            <translation>Erste Ecke</translation>
        </message>
        <message>
            <location filename="../../templates/Rectangle.tcmd" line="10"/>
            <source>Pick the first corner</source>
            <extracomment>Prompt of parameter 1 (point)</extracomment>
            <translation>Erste Ecke wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Rectangle.tcmd" line="12"/>
            <source>Opposite corner</source>
            <extracomment>Description of parameter 2 (point)</extracomment>
            <translation>Gegenüberliegende Ecke</translation>
        </message>
        <message>
            <location filename="../../templates/Rectangle.tcmd" line="13"/>
            <source>Pick the opposite corner, or type the width and height</source>
            <extracomment>Prompt of parameter 2 (point)</extracomment>
            <translation>Gegenüberliegende Ecke wählen oder Breite und Höhe eingeben</translation>
        </message>
    </context>
    <context>
        <name>Revolve</name>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="12"/>
            <source>Profile</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Profil</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="13"/>
            <source>Select the profile to revolve</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Zu rotierendes Profil wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="16"/>
            <source>Axis</source>
            <extracomment>Description of parameter 2 (pin)</extracomment>
            <translation>Achse</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="17"/>
            <source>Pin the axis of revolution on a line or an edge</source>
            <extracomment>Prompt of parameter 2 (pin)</extracomment>
            <translation>Rotationsachse an einer Linie oder Kante festlegen</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="19"/>
            <source>Angle</source>
            <extracomment>Description of parameter 3 (angle)</extracomment>
            <translation>Winkel</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="20"/>
            <source>Enter the angle of revolution</source>
            <extracomment>Prompt of parameter 3 (angle)</extracomment>
            <translation>Rotationswinkel eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="21"/>
            <source>%.1f</source>
            <extracomment>Format of parameter 3 (angle)</extracomment>
            <translation>%.1f</translation>
        </message>
    </context>
    <context>
        <name>Rotate</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="57"/>
            <source>Objects</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="58"/>
            <source>Select the objects to rotate</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Zu drehende Objekte wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="61"/>
            <source>Center</source>
            <extracomment>Description of parameter 2 (point)</extracomment>
            <translation>Mittelpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="62"/>
            <source>Pick the center of rotation</source>
            <extracomment>Prompt of parameter 2 (point)</extracomment>
            <translation>Drehpunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="64"/>
            <source>Rotation angle</source>
            <extracomment>Description of parameter 3 (angle)</extracomment>
            <translation>Drehwinkel</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="65"/>
            <source>Enter the rotation angle</source>
            <extracomment>Prompt of parameter 3 (angle)</extracomment>
            <translation>Drehwinkel eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="66"/>
            <source>%.1f</source>
            <extracomment>Format of parameter 3 (angle)</extracomment>
            <translation>%.1f</translation>
        </message>
    </context>
    <context>
        <name>Save</name>
        <message>
            <location filename="../../templates/file.tcmd" line="32"/>
            <source>File name</source>
            <extracomment>Description of parameter 1 (string)</extracomment>
            <translation>Dateiname</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="33"/>
            <source>Enter the file name, or press Enter to keep the current one</source>
            <extracomment>Prompt of parameter 1 (string)</extracomment>
            <translation>Dateinamen eingeben oder Enter drücken, um den aktuellen zu behalten</translation>
        </message>
    </context>
    <context>
        <name>Scale</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="97"/>
            <source>Objects</source>
            <extracomment>Description of parameter 1 (entity)</extracomment>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="98"/>
            <source>Select the objects to scale</source>
            <extracomment>Prompt of parameter 1 (entity)</extracomment>
            <translation>Zu skalierende Objekte wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="101"/>
            <source>Base point</source>
            <extracomment>Description of parameter 2 (point)</extracomment>
            <translation>Basispunkt</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="102"/>
            <source>Pick the fixed point</source>
            <extracomment>Prompt of parameter 2 (point)</extracomment>
            <translation>Fixpunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="104"/>
            <source>Scale factor</source>
            <extracomment>Description of parameter 3 (number)</extracomment>
            <translation>Skalierfaktor</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="105"/>
            <source>Enter the scale factor</source>
            <extracomment>Prompt of parameter 3 (number)</extracomment>
            <translation>Skalierfaktor eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="106"/>
            <source>%.4f</source>
            <extracomment>Format of parameter 3 (number)</extracomment>
            <translation>%.4f</translation>
        </message>
    </context>
    <context>
        <name>Shaded</name>
        <message>
            <location filename="../../templates/view.tcmd" line="46"/>
            <source>Shading</source>
            <extracomment>Description of parameter 1 (option)</extracomment>
            <translation>Schattierung</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="47"/>
            <source>Choose how solids are drawn</source>
            <extracomment>Prompt of parameter 1 (option)</extracomment>
            <translation>Darstellung der Körper wählen</translation>
        </message>
    </context>
    <context>
        <name>Snap</name>
        <message>
            <location filename="../../templates/view.tcmd" line="34"/>
            <source>Snap modes</source>
            <extracomment>Description of parameter 1 (optgroup)</extracomment>
            <translation>Fangmodi</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="35"/>
            <source>Choose the points to snap to</source>
            <extracomment>Prompt of parameter 1 (optgroup)</extracomment>
            <translation>Fangpunkte wählen</translation>
        </message>
    </context>
    <context>
        <name>ZoomWindow</name>
        <message>
            <location filename="../../templates/view.tcmd" line="59"/>
            <source>Zoom window</source>
            <extracomment>Description of parameter 1 (window)</extracomment>
            <translation>Zoomfenster</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="60"/>
            <source>Drag a window around the area to zoom to</source>
            <extracomment>Prompt of parameter 1 (window)</extracomment>
            <translation>Fenster um den zu vergrößernden Bereich aufziehen</translation>
        </message>
    </context>
</TS>
