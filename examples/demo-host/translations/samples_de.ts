<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Arc</name>
        <message>
            <location filename="../../templates/Arc.tcmd" line="9"/>
            <source>Start point</source>
            <translation>Startpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="10"/>
            <source>Pick the start point of the arc</source>
            <translation>Startpunkt des Bogens wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="12"/>
            <source>Center</source>
            <translation>Mittelpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="13"/>
            <source>Pick the center of the arc</source>
            <translation>Mittelpunkt des Bogens wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="15"/>
            <source>Included angle</source>
            <translation>Öffnungswinkel</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="16"/>
            <source>Enter the included angle in degrees</source>
            <translation>Öffnungswinkel in Grad eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Arc.tcmd" line="17"/>
            <source>%.2f</source>
            <translation>%.2f</translation>
        </message>
    </context>
    <context>
        <name>Chamfer</name>
        <message>
            <location filename="../../templates/edges.tcmd" line="39"/>
            <source>Edges</source>
            <translation>Kanten</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="40"/>
            <source>Select the edges to bevel</source>
            <translation>Zu fasende Kanten wählen</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="44"/>
            <source>Distance</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="45"/>
            <source>Enter the chamfer distance</source>
            <translation>Fasenabstand eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="46"/>
            <source>%.3f</source>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="48"/>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="49"/>
            <source>Enter the chamfer angle</source>
            <translation>Fasenwinkel eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="50"/>
            <source>%.1f</source>
            <translation>%.1f</translation>
        </message>
    </context>
    <context>
        <name>Circle</name>
        <message>
            <location filename="../../templates/Circle.tcmd" line="10"/>
            <source>Method</source>
            <translation>Methode</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="11"/>
            <source>Choose how to define the circle</source>
            <translation>Art der Kreisdefinition wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="15"/>
            <source>Center</source>
            <translation>Mittelpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="16"/>
            <source>Pick the center</source>
            <translation>Mittelpunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="17"/>
            <location filename="../../templates/Circle.tcmd" line="21"/>
            <location filename="../../templates/Circle.tcmd" line="27"/>
            <location filename="../../templates/Circle.tcmd" line="31"/>
            <location filename="../../templates/Circle.tcmd" line="35"/>
            <source>%.3f</source>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="19"/>
            <source>Radius</source>
            <translation>Radius</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="20"/>
            <source>Enter the radius or drag to it</source>
            <translation>Radius eingeben oder aufziehen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="25"/>
            <source>First point</source>
            <translation>Erster Punkt</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="26"/>
            <source>Pick a first point on the circle</source>
            <translation>Einen ersten Punkt auf dem Kreis wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="29"/>
            <source>Second point</source>
            <translation>Zweiter Punkt</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="30"/>
            <source>Pick a second point on the circle</source>
            <translation>Einen zweiten Punkt auf dem Kreis wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="33"/>
            <source>Third point</source>
            <translation>Dritter Punkt</translation>
        </message>
        <message>
            <location filename="../../templates/Circle.tcmd" line="34"/>
            <source>Pick a third point on the circle</source>
            <translation>Einen dritten Punkt auf dem Kreis wählen</translation>
        </message>
    </context>
    <context>
        <name>Copy</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="34"/>
            <source>Objects</source>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="35"/>
            <source>Select the objects to copy</source>
            <translation>Zu kopierende Objekte wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="38"/>
            <source>Base point</source>
            <translation>Basispunkt</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="39"/>
            <source>Pick the base point</source>
            <translation>Basispunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="41"/>
            <source>Destination</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="42"/>
            <source>Pick where to place the copy</source>
            <translation>Ort der Kopie wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="44"/>
            <source>Next copy</source>
            <translation>Nächste Kopie</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="45"/>
            <source>Pick where to place another copy, or press Enter</source>
            <translation>Ort einer weiteren Kopie wählen oder Enter drücken</translation>
        </message>
    </context>
    <context>
        <name>Erase</name>
        <message>
            <location filename="../../templates/Erase.tcmd" line="11"/>
            <source>Object</source>
            <translation>Objekt</translation>
        </message>
        <message>
            <location filename="../../templates/Erase.tcmd" line="12"/>
            <source>Select the object to erase, or press Enter to finish</source>
            <translation>Zu löschendes Objekt wählen oder mit Enter beenden</translation>
        </message>
    </context>
    <context>
        <name>Export</name>
        <message>
            <location filename="../../templates/file.tcmd" line="43"/>
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="44"/>
            <source>Choose the exchange format</source>
            <translation>Austauschformat wählen</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="47"/>
            <source>Export settings</source>
            <translation>Exporteinstellungen</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="48"/>
            <source>Set the tolerance and the units of the exported file</source>
            <translation>Toleranz und Einheiten der exportierten Datei festlegen</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="51"/>
            <source>File name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="52"/>
            <source>Enter the name of the exported file</source>
            <translation>Namen der exportierten Datei eingeben</translation>
        </message>
    </context>
    <context>
        <name>Extrude</name>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="15"/>
            <source>Profile</source>
            <translation>Profil</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="16"/>
            <source>Select a closed profile to extrude</source>
            <translation>Geschlossenes Profil zum Extrudieren wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="21"/>
            <source>Sketch a profile</source>
            <translation>Profil skizzieren</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="22"/>
            <source>Or sketch a new profile first</source>
            <translation>Oder zuerst ein neues Profil skizzieren</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="25"/>
            <source>Depth</source>
            <translation>Tiefe</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="26"/>
            <source>Enter the depth of the extrusion</source>
            <translation>Tiefe der Extrusion eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="27"/>
            <source>%.3f</source>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="30"/>
            <source>Direction</source>
            <translation>Richtung</translation>
        </message>
        <message>
            <location filename="../../templates/Extrude.tcmd" line="31"/>
            <source>Extrude to one side, symmetrically or to both sides?</source>
            <translation>Zu einer Seite, symmetrisch oder zu beiden Seiten extrudieren?</translation>
        </message>
    </context>
    <context>
        <name>Fillet</name>
        <message>
            <location filename="../../templates/edges.tcmd" line="13"/>
            <source>First line</source>
            <translation>Erste Linie</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="14"/>
            <source>Select the first line, on the side to keep</source>
            <translation>Erste Linie auf der Seite wählen, die bleibt</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="18"/>
            <source>Second line</source>
            <translation>Zweite Linie</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="19"/>
            <source>Select the second line, on the side to keep</source>
            <translation>Zweite Linie auf der Seite wählen, die bleibt</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="23"/>
            <source>Radius</source>
            <translation>Radius</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="24"/>
            <source>Enter the fillet radius</source>
            <translation>Rundungsradius eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/edges.tcmd" line="25"/>
            <source>%.3f</source>
            <translation>%.3f</translation>
        </message>
    </context>
    <context>
        <name>Grid</name>
        <message>
            <location filename="../../templates/view.tcmd" line="12"/>
            <source>Grid state</source>
            <translation>Rasterzustand</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="13"/>
            <source>Spacing</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="14"/>
            <source>Enter the grid spacing</source>
            <translation>Rasterabstand eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="15"/>
            <source>%.2f</source>
            <translation>%.2f</translation>
        </message>
    </context>
    <context>
        <name>Hatch</name>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="8"/>
            <source>Boundary</source>
            <translation>Umriss</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="9"/>
            <source>Select the closed shape to hatch</source>
            <translation>Zu schraffierende geschlossene Form wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="12"/>
            <source>Pattern</source>
            <translation>Muster</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="13"/>
            <source>Choose the pattern</source>
            <translation>Muster wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="17"/>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="18"/>
            <source>Enter the angle of the hatch lines</source>
            <translation>Winkel der Schraffurlinien eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="19"/>
            <source>%.1f</source>
            <translation>%.1f</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="22"/>
            <source>Spacing</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="23"/>
            <source>Enter the spacing of the hatch lines</source>
            <translation>Abstand der Schraffurlinien eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Hatch.tcmd" line="24"/>
            <source>%.2f</source>
            <translation>%.2f</translation>
        </message>
    </context>
    <context>
        <name>ID_ARC</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="6"/>
            <source>Arc</source>
            <translation>Bogen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="7"/>
            <source>&amp;Arc</source>
            <translation>&amp;Bogen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="10"/>
            <source>Draw an arc</source>
            <translation>Kreisbogen zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="12"/>
            <source>Draws a circular arc from its start point, its center and its angle.</source>
            <translation>Zeichnet einen Kreisbogen aus Startpunkt, Mittelpunkt und Winkel.</translation>
        </message>
    </context>
    <context>
        <name>ID_BUSY</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="6"/>
            <source>Busy</source>
            <translation>Beschäftigt</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="7"/>
            <source>&amp;Busy mode</source>
            <translation>&amp;Beschäftigt</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="10"/>
            <source>Hold commands back</source>
            <translation>Befehle zurückhalten</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="12"/>
            <source>While busy, the command gate sets every command aside; switching busy mode off runs them.</source>
            <translation>Im Beschäftigt-Modus stellt das Befehlstor jeden Befehl zurück; beim Ausschalten laufen sie.</translation>
        </message>
    </context>
    <context>
        <name>ID_CHAMFER</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="6"/>
            <source>Chamfer</source>
            <translation>Fase</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="7"/>
            <source>C&amp;hamfer</source>
            <translation>&amp;Fase</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="10"/>
            <source>Bevel edges</source>
            <translation>Kanten anfasen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="12"/>
            <source>Bevels the selected edges by a distance and an angle.</source>
            <translation>Fast die gewählten Kanten mit Abstand und Winkel an.</translation>
        </message>
    </context>
    <context>
        <name>ID_CIRCLE</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="18"/>
            <source>Circle</source>
            <translation>Kreis</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="19"/>
            <source>&amp;Circle</source>
            <translation>&amp;Kreis</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="22"/>
            <source>Draw a circle</source>
            <translation>Kreis zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="24"/>
            <source>Draws a circle by its center and radius, by two points or by three points.</source>
            <translation>Zeichnet einen Kreis über Mittelpunkt und Radius, über zwei oder über drei Punkte.</translation>
        </message>
    </context>
    <context>
        <name>ID_COPY</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="18"/>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="19"/>
            <source>&amp;Copy</source>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="22"/>
            <source>Copy objects</source>
            <translation>Objekte kopieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="24"/>
            <source>Places copies of the selected objects.</source>
            <translation>Setzt Kopien der gewählten Objekte ab.</translation>
        </message>
    </context>
    <context>
        <name>ID_DEBUG_DUMP</name>
        <message>
            <location filename="../../actions/tools.tqrb" line="6"/>
            <source>Dump</source>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="7"/>
            <source>&amp;Dump state</source>
            <translation>&amp;Zustand ausgeben</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="10"/>
            <source>Write the internal state to the log</source>
            <translation>Internen Zustand ins Protokoll schreiben</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="12"/>
            <source>Writes the state of the command runtime to the log; left out of the demo by its action filter.</source>
            <translation>Schreibt den Zustand der Befehlslaufzeit ins Protokoll; der Aktionsfilter der Demo lässt sie aus.</translation>
        </message>
    </context>
    <context>
        <name>ID_ERASE</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="30"/>
            <source>Erase</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="31"/>
            <source>&amp;Erase</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="34"/>
            <source>Erase objects</source>
            <translation>Objekte löschen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="36"/>
            <source>Erases the objects picked, one after the other.</source>
            <translation>Löscht die gewählten Objekte, eines nach dem anderen.</translation>
        </message>
    </context>
    <context>
        <name>ID_EXPORT</name>
        <message>
            <location filename="../../actions/file.tqrb" line="6"/>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="7"/>
            <source>&amp;Export...</source>
            <translation>&amp;Exportieren...</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="10"/>
            <source>Export to an exchange format</source>
            <translation>In ein Austauschformat exportieren</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="12"/>
            <source>Writes the model as STEP, IGES or STL.</source>
            <translation>Schreibt das Modell als STEP, IGES oder STL.</translation>
        </message>
    </context>
    <context>
        <name>ID_EXTRUDE</name>
        <message>
            <location filename="../../actions/solid.tqrb" line="6"/>
            <source>Extrude</source>
            <translation>Extrudieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="7"/>
            <source>&amp;Extrude</source>
            <translation>&amp;Extrudieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="10"/>
            <source>Extrude a profile into a solid</source>
            <translation>Profil zu einem Körper extrudieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="12"/>
            <source>Sweeps a closed profile along a straight line into a solid.</source>
            <translation>Zieht ein geschlossenes Profil geradlinig zu einem Körper.</translation>
        </message>
    </context>
    <context>
        <name>ID_FILLET</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="42"/>
            <source>Fillet</source>
            <translation>Abrunden</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="43"/>
            <source>&amp;Fillet</source>
            <translation>&amp;Abrunden</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="46"/>
            <source>Round a corner</source>
            <translation>Ecke abrunden</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="48"/>
            <source>Rounds the corner of two lines with an arc of the radius given.</source>
            <translation>Rundet die Ecke zweier Linien mit einem Bogen des angegebenen Radius ab.</translation>
        </message>
    </context>
    <context>
        <name>ID_GRID</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="20"/>
            <source>Grid</source>
            <translation>Raster</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="21"/>
            <source>&amp;Grid</source>
            <translation>&amp;Raster</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="24"/>
            <source>Show the grid</source>
            <translation>Raster zeigen</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="26"/>
            <source>Shows or hides the drawing grid.</source>
            <translation>Zeigt oder verbirgt das Zeichenraster.</translation>
        </message>
    </context>
    <context>
        <name>ID_HATCH</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="30"/>
            <source>Hatch</source>
            <translation>Schraffur</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="31"/>
            <source>&amp;Hatch</source>
            <translation>&amp;Schraffur</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="34"/>
            <source>Hatch a closed shape</source>
            <translation>Geschlossene Form schraffieren</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="36"/>
            <source>Fills a circle or a polygon with hatch lines, crossed lines or a solid tone.</source>
            <translation>Füllt einen Kreis oder ein Vieleck mit Schraffurlinien, Kreuzschraffur oder einem Farbton.</translation>
        </message>
    </context>
    <context>
        <name>ID_LAYER_BOX</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="34"/>
            <source>Layer</source>
            <translation>Ebene</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="35"/>
            <source>&amp;Layer</source>
            <translation>&amp;Ebene</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="38"/>
            <source>Current layer</source>
            <translation>Aktuelle Ebene</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="40"/>
            <source>Chooses the layer that new objects go to.</source>
            <translation>Wählt die Ebene, auf die neue Objekte kommen.</translation>
        </message>
    </context>
    <context>
        <name>ID_LINE</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="42"/>
            <source>Line</source>
            <translation>Linie</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="43"/>
            <source>&amp;Line</source>
            <translation>&amp;Linie</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="46"/>
            <source>Draw straight lines</source>
            <translation>Gerade Linien zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="48"/>
            <source>Draws connected straight segments from point to point.</source>
            <translation>Zeichnet zusammenhängende gerade Strecken von Punkt zu Punkt.</translation>
        </message>
    </context>
    <context>
        <name>ID_MEASURE</name>
        <message>
            <location filename="../../actions/tools.tqrb" line="18"/>
            <source>Measure</source>
            <translation>Messen</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="19"/>
            <source>&amp;Measure</source>
            <translation>&amp;Messen</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="22"/>
            <source>Measure distances, angles and areas</source>
            <translation>Abstände, Winkel und Flächen messen</translation>
        </message>
        <message>
            <location filename="../../actions/tools.tqrb" line="24"/>
            <source>Measures the distance or the angle between two objects, or an area.</source>
            <translation>Misst den Abstand oder den Winkel zwischen zwei Objekten oder eine Fläche.</translation>
        </message>
    </context>
    <context>
        <name>ID_MIRROR</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="54"/>
            <source>Mirror</source>
            <translation>Spiegeln</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="55"/>
            <source>M&amp;irror</source>
            <translation>S&amp;piegeln</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="58"/>
            <source>Mirror objects</source>
            <translation>Objekte spiegeln</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="60"/>
            <source>Mirrors the selected objects about a line.</source>
            <translation>Spiegelt die gewählten Objekte an einer Linie.</translation>
        </message>
    </context>
    <context>
        <name>ID_MOVE</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="66"/>
            <source>Move</source>
            <translation>Verschieben</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="67"/>
            <source>&amp;Move</source>
            <translation>&amp;Verschieben</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="70"/>
            <source>Move objects</source>
            <translation>Objekte verschieben</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="72"/>
            <source>Moves the selected objects from a base point to a destination.</source>
            <translation>Verschiebt die gewählten Objekte von einem Basispunkt zu einem Ziel.</translation>
        </message>
    </context>
    <context>
        <name>ID_NEW</name>
        <message>
            <location filename="../../actions/file.tqrb" line="18"/>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="19"/>
            <source>&amp;New</source>
            <translation>&amp;Neu</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="22"/>
            <source>Start a new drawing</source>
            <translation>Neue Zeichnung beginnen</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="24"/>
            <source>Creates an empty drawing from a document template.</source>
            <translation>Legt eine leere Zeichnung aus einer Dokumentvorlage an.</translation>
        </message>
    </context>
    <context>
        <name>ID_OFFSET</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="78"/>
            <source>Offset</source>
            <translation>Versatz</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="79"/>
            <source>&amp;Offset</source>
            <translation>Ver&amp;satz</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="82"/>
            <source>Offset curves</source>
            <translation>Kurven versetzen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="84"/>
            <source>Draws a curve parallel to another one at a given distance.</source>
            <translation>Zeichnet eine Kurve im gegebenen Abstand parallel zu einer anderen.</translation>
        </message>
    </context>
    <context>
        <name>ID_OPEN</name>
        <message>
            <location filename="../../actions/file.tqrb" line="30"/>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="31"/>
            <source>&amp;Open...</source>
            <translation>Ö&amp;ffnen...</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="34"/>
            <source>Open a drawing</source>
            <translation>Zeichnung öffnen</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="36"/>
            <source>Opens an existing drawing file.</source>
            <translation>Öffnet eine vorhandene Zeichnungsdatei.</translation>
        </message>
    </context>
    <context>
        <name>ID_ORTHO</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="48"/>
            <source>Ortho</source>
            <translation>Ortho</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="49"/>
            <source>&amp;Ortho mode</source>
            <translation>&amp;Orthogonal</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="52"/>
            <source>Constrain to horizontal and vertical</source>
            <translation>Auf waagrecht und senkrecht beschränken</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="54"/>
            <source>Restricts the cursor to horizontal and vertical moves.</source>
            <translation>Beschränkt den Cursor auf waagrechte und senkrechte Bewegungen.</translation>
        </message>
    </context>
    <context>
        <name>ID_POLYGON</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="54"/>
            <source>Polygon</source>
            <translation>Vieleck</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="55"/>
            <source>&amp;Polygon</source>
            <translation>&amp;Vieleck</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="58"/>
            <source>Draw a regular polygon</source>
            <translation>Regelmäßiges Vieleck zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="60"/>
            <source>Draws a regular polygon inscribed in or circumscribed about a circle.</source>
            <translation>Zeichnet ein regelmäßiges Vieleck in oder um einen Kreis.</translation>
        </message>
    </context>
    <context>
        <name>ID_RECTANGLE</name>
        <message>
            <location filename="../../actions/draw.tqrb" line="66"/>
            <source>Rectangle</source>
            <translation>Rechteck</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="67"/>
            <source>&amp;Rectangle</source>
            <translation>&amp;Rechteck</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="70"/>
            <source>Draw a rectangle</source>
            <translation>Rechteck zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/draw.tqrb" line="72"/>
            <source>Draws a rectangle from two opposite corners.</source>
            <translation>Zeichnet ein Rechteck aus zwei gegenüberliegenden Ecken.</translation>
        </message>
    </context>
    <context>
        <name>ID_REVOLVE</name>
        <message>
            <location filename="../../actions/solid.tqrb" line="18"/>
            <source>Revolve</source>
            <translation>Rotieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="19"/>
            <source>&amp;Revolve</source>
            <translation>&amp;Rotieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="22"/>
            <source>Revolve a profile into a solid</source>
            <translation>Profil zu einem Drehkörper rotieren</translation>
        </message>
        <message>
            <location filename="../../actions/solid.tqrb" line="24"/>
            <source>Turns a closed profile about an axis into a solid.</source>
            <translation>Dreht ein geschlossenes Profil um eine Achse zu einem Körper.</translation>
        </message>
    </context>
    <context>
        <name>ID_ROTATE</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="90"/>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="91"/>
            <source>&amp;Rotate</source>
            <translation>&amp;Drehen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="94"/>
            <source>Rotate objects</source>
            <translation>Objekte drehen</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="96"/>
            <source>Rotates the selected objects about a center point.</source>
            <translation>Dreht die gewählten Objekte um einen Mittelpunkt.</translation>
        </message>
    </context>
    <context>
        <name>ID_SAVE</name>
        <message>
            <location filename="../../actions/file.tqrb" line="42"/>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="43"/>
            <source>&amp;Save</source>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="46"/>
            <source>Save the drawing</source>
            <translation>Zeichnung speichern</translation>
        </message>
        <message>
            <location filename="../../actions/file.tqrb" line="48"/>
            <source>Saves the drawing under its name, or asks for one.</source>
            <translation>Speichert die Zeichnung unter ihrem Namen oder fragt nach einem.</translation>
        </message>
    </context>
    <context>
        <name>ID_SCALE</name>
        <message>
            <location filename="../../actions/modify.tqrb" line="102"/>
            <source>Scale</source>
            <translation>Skalieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="103"/>
            <source>&amp;Scale</source>
            <translation>S&amp;kalieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="106"/>
            <source>Scale objects</source>
            <translation>Objekte skalieren</translation>
        </message>
        <message>
            <location filename="../../actions/modify.tqrb" line="108"/>
            <source>Scales the selected objects about a fixed point.</source>
            <translation>Skaliert die gewählten Objekte um einen festen Punkt.</translation>
        </message>
    </context>
    <context>
        <name>ID_SHADED</name>
        <message>
            <location filename="../../actions/view.tqrb" line="6"/>
            <source>Shaded</source>
            <translation>Schattiert</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="7"/>
            <source>S&amp;haded</source>
            <translation>Sc&amp;hattiert</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="10"/>
            <source>Draw solids shaded</source>
            <translation>Körper schattiert zeichnen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="12"/>
            <source>Draws solids with shaded faces instead of wires.</source>
            <translation>Zeichnet Körper mit schattierten Flächen statt als Drahtmodell.</translation>
        </message>
    </context>
    <context>
        <name>ID_SNAP</name>
        <message>
            <location filename="../../actions/settings.tqrb" line="62"/>
            <source>Snap</source>
            <translation>Fang</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="63"/>
            <source>&amp;Snap to objects</source>
            <translation>&amp;Objektfang</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="66"/>
            <source>Snap to object points</source>
            <translation>An Objektpunkten fangen</translation>
        </message>
        <message>
            <location filename="../../actions/settings.tqrb" line="68"/>
            <source>Snaps the cursor to end points, mid points, centers and intersections.</source>
            <translation>Fängt den Cursor an End-, Mittel-, Zentrums- und Schnittpunkten.</translation>
        </message>
    </context>
    <context>
        <name>ID_ZOOM_ALL</name>
        <message>
            <location filename="../../actions/view.tqrb" line="18"/>
            <source>Zoom all</source>
            <translation>Alles zeigen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="19"/>
            <source>Zoom &amp;all</source>
            <translation>&amp;Alles zeigen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="22"/>
            <source>Zoom to the whole model</source>
            <translation>Auf das ganze Modell zoomen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="24"/>
            <source>Zooms so that the whole model fits the view.</source>
            <translation>Zoomt so, dass das ganze Modell in die Ansicht passt.</translation>
        </message>
    </context>
    <context>
        <name>ID_ZOOM_WINDOW</name>
        <message>
            <location filename="../../actions/view.tqrb" line="30"/>
            <source>Zoom window</source>
            <translation>Fensterzoom</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="31"/>
            <source>&amp;Zoom window</source>
            <translation>&amp;Fensterzoom</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="34"/>
            <source>Zoom to a window</source>
            <translation>Auf ein Fenster zoomen</translation>
        </message>
        <message>
            <location filename="../../actions/view.tqrb" line="36"/>
            <source>Zooms to the area inside a window.</source>
            <translation>Zoomt auf den Bereich innerhalb eines Fensters.</translation>
        </message>
    </context>
    <context>
        <name>Layer</name>
        <message>
            <location filename="../../templates/Layer.tcmd" line="11"/>
            <source>Layer name</source>
            <translation>Layername</translation>
        </message>
        <message>
            <location filename="../../templates/Layer.tcmd" line="12"/>
            <source>Enter the name of the current layer</source>
            <translation>Namen des aktuellen Layers eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Layer.tcmd" line="15"/>
            <source>Layer properties</source>
            <translation>Layereigenschaften</translation>
        </message>
        <message>
            <location filename="../../templates/Layer.tcmd" line="16"/>
            <source>Set the color, line type and visibility of the layer</source>
            <translation>Farbe, Linientyp und Sichtbarkeit des Layers festlegen</translation>
        </message>
    </context>
    <context>
        <name>Line</name>
        <message>
            <location filename="../../templates/Line.tcmd" line="11"/>
            <source>Start point</source>
            <translation>Startpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="12"/>
            <source>Pick the start point of the line</source>
            <translation>Startpunkt der Linie wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="13"/>
            <location filename="../../templates/Line.tcmd" line="18"/>
            <source>%.3f</source>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="16"/>
            <source>End point</source>
            <translation>Endpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="17"/>
            <source>Pick the end point</source>
            <translation>Endpunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="21"/>
            <source>Next segment</source>
            <translation>Nächstes Segment</translation>
        </message>
        <message>
            <location filename="../../templates/Line.tcmd" line="22"/>
            <source>Pick the next point, or press Enter to finish</source>
            <translation>Nächsten Punkt wählen oder mit Enter beenden</translation>
        </message>
    </context>
    <context>
        <name>Measure</name>
        <message>
            <location filename="../../templates/Measure.tcmd" line="11"/>
            <source>Quantity</source>
            <translation>Größe</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="12"/>
            <source>Measure a distance, an angle or an area?</source>
            <translation>Abstand, Winkel oder Fläche messen?</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="16"/>
            <source>First object</source>
            <translation>Erstes Objekt</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="17"/>
            <source>Select the first object</source>
            <translation>Erstes Objekt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="20"/>
            <source>Second object</source>
            <translation>Zweites Objekt</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="21"/>
            <source>Select the second object</source>
            <translation>Zweites Objekt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="24"/>
            <source>Label</source>
            <translation>Beschriftung</translation>
        </message>
        <message>
            <location filename="../../templates/Measure.tcmd" line="25"/>
            <source>Pin the result label, or press Enter to skip it</source>
            <translation>Ergebnisbeschriftung festlegen oder mit Enter überspringen</translation>
        </message>
    </context>
    <context>
        <name>Mirror</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="76"/>
            <source>Objects</source>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="77"/>
            <source>Select the objects to mirror</source>
            <translation>Zu spiegelnde Objekte wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="80"/>
            <source>Mirror line</source>
            <translation>Spiegelachse</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="81"/>
            <source>Pin the mirror line on a line or an edge</source>
            <translation>Spiegelachse an einer Linie oder Kante festlegen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="83"/>
            <source>Originals</source>
            <translation>Originale</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="84"/>
            <source>Keep the original objects?</source>
            <translation>Originalobjekte behalten?</translation>
        </message>
    </context>
    <context>
        <name>Move</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="12"/>
            <source>Selection window</source>
            <translation>Auswahlfenster</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="13"/>
            <source>Drag a window around the objects to move</source>
            <translation>Fenster um die zu verschiebenden Objekte aufziehen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="15"/>
            <source>Objects</source>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="16"/>
            <source>Select more objects, or press Enter</source>
            <translation>Weitere Objekte wählen oder Enter drücken</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="19"/>
            <source>Base point</source>
            <translation>Basispunkt</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="20"/>
            <source>Pick the base point</source>
            <translation>Basispunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="22"/>
            <source>Destination</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="23"/>
            <source>Pick the destination</source>
            <translation>Ziel wählen</translation>
        </message>
    </context>
    <context>
        <name>New</name>
        <message>
            <location filename="../../templates/file.tcmd" line="9"/>
            <source>Document template</source>
            <translation>Dokumentvorlage</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="10"/>
            <source>Choose the units and the template of the new document</source>
            <translation>Einheiten und Vorlage des neuen Dokuments wählen</translation>
        </message>
    </context>
    <context>
        <name>Offset</name>
        <message>
            <location filename="../../templates/Offset.tcmd" line="10"/>
            <source>Distance</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="11"/>
            <source>Enter the offset distance</source>
            <translation>Versatzabstand eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="12"/>
            <source>%.3f</source>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="14"/>
            <source>Curve</source>
            <translation>Kurve</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="15"/>
            <source>Select the curve to offset</source>
            <translation>Zu versetzende Kurve wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="18"/>
            <source>Side</source>
            <translation>Seite</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="19"/>
            <source>Pick a point on the side to offset to</source>
            <translation>Punkt auf der Seite des Versatzes wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="21"/>
            <source>Next curve</source>
            <translation>Nächste Kurve</translation>
        </message>
        <message>
            <location filename="../../templates/Offset.tcmd" line="22"/>
            <source>Select the next curve, or press Enter to finish</source>
            <translation>Nächste Kurve wählen oder mit Enter beenden</translation>
        </message>
    </context>
    <context>
        <name>Open</name>
        <message>
            <location filename="../../templates/file.tcmd" line="20"/>
            <source>File name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="21"/>
            <source>Enter the name of the drawing to open</source>
            <translation>Namen der zu öffnenden Zeichnung eingeben</translation>
        </message>
    </context>
    <context>
        <name>Ortho</name>
        <message>
            <location filename="../../templates/view.tcmd" line="26"/>
            <source>Ortho state</source>
            <translation>Orthozustand</translation>
        </message>
    </context>
    <context>
        <name>Polygon</name>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="9"/>
            <source>Sides</source>
            <translation>Seiten</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="10"/>
            <source>Enter the number of sides (3 or more)</source>
            <translation>Anzahl der Seiten eingeben (3 oder mehr)</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="11"/>
            <source>%d</source>
            <translation>%d</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="16"/>
            <source>Center</source>
            <translation>Mittelpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="17"/>
            <source>Pick the center of the polygon</source>
            <translation>Mittelpunkt des Polygons wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="19"/>
            <source>Fit</source>
            <translation>Einpassen</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="20"/>
            <source>Inscribed in or circumscribed about a circle?</source>
            <translation>Einem Kreis einbeschrieben oder umschrieben?</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="24"/>
            <source>Radius</source>
            <translation>Radius</translation>
        </message>
        <message>
            <location filename="../../templates/Polygon.tcmd" line="25"/>
            <source>Enter the radius of that circle</source>
            <translation>Radius dieses Kreises eingeben</translation>
        </message>
    </context>
    <context>
        <name>Rectangle</name>
        <message>
            <location filename="../../templates/Rectangle.tcmd" line="9"/>
            <source>First corner</source>
            <translation>Erste Ecke</translation>
        </message>
        <message>
            <location filename="../../templates/Rectangle.tcmd" line="10"/>
            <source>Pick the first corner</source>
            <translation>Erste Ecke wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Rectangle.tcmd" line="12"/>
            <source>Opposite corner</source>
            <translation>Gegenüberliegende Ecke</translation>
        </message>
        <message>
            <location filename="../../templates/Rectangle.tcmd" line="13"/>
            <source>Pick the opposite corner, or type the width and height</source>
            <translation>Gegenüberliegende Ecke wählen oder Breite und Höhe eingeben</translation>
        </message>
    </context>
    <context>
        <name>Revolve</name>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="12"/>
            <source>Profile</source>
            <translation>Profil</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="13"/>
            <source>Select the profile to revolve</source>
            <translation>Zu rotierendes Profil wählen</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="16"/>
            <source>Axis</source>
            <translation>Achse</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="17"/>
            <source>Pin the axis of revolution on a line or an edge</source>
            <translation>Rotationsachse an einer Linie oder Kante festlegen</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="19"/>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="20"/>
            <source>Enter the angle of revolution</source>
            <translation>Rotationswinkel eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/Revolve.tcmd" line="21"/>
            <source>%.1f</source>
            <translation>%.1f</translation>
        </message>
    </context>
    <context>
        <name>Rotate</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="57"/>
            <source>Objects</source>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="58"/>
            <source>Select the objects to rotate</source>
            <translation>Zu drehende Objekte wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="61"/>
            <source>Center</source>
            <translation>Mittelpunkt</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="62"/>
            <source>Pick the center of rotation</source>
            <translation>Drehpunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="64"/>
            <source>Rotation angle</source>
            <translation>Drehwinkel</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="65"/>
            <source>Enter the rotation angle</source>
            <translation>Drehwinkel eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="66"/>
            <source>%.1f</source>
            <translation>%.1f</translation>
        </message>
    </context>
    <context>
        <name>Save</name>
        <message>
            <location filename="../../templates/file.tcmd" line="32"/>
            <source>File name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <location filename="../../templates/file.tcmd" line="33"/>
            <source>Enter the file name, or press Enter to keep the current one</source>
            <translation>Dateinamen eingeben oder Enter drücken, um den aktuellen zu behalten</translation>
        </message>
    </context>
    <context>
        <name>Scale</name>
        <message>
            <location filename="../../templates/transform.tcmd" line="97"/>
            <source>Objects</source>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="98"/>
            <source>Select the objects to scale</source>
            <translation>Zu skalierende Objekte wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="101"/>
            <source>Base point</source>
            <translation>Basispunkt</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="102"/>
            <source>Pick the fixed point</source>
            <translation>Fixpunkt wählen</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="104"/>
            <source>Scale factor</source>
            <translation>Skalierfaktor</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="105"/>
            <source>Enter the scale factor</source>
            <translation>Skalierfaktor eingeben</translation>
        </message>
        <message>
            <location filename="../../templates/transform.tcmd" line="106"/>
            <source>%.4f</source>
            <translation>%.4f</translation>
        </message>
    </context>
    <context>
        <name>Shaded</name>
        <message>
            <location filename="../../templates/view.tcmd" line="46"/>
            <source>Shading</source>
            <translation>Schattierung</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="47"/>
            <source>Choose how solids are drawn</source>
            <translation>Darstellung der Körper wählen</translation>
        </message>
    </context>
    <context>
        <name>Snap</name>
        <message>
            <location filename="../../templates/view.tcmd" line="34"/>
            <source>Snap modes</source>
            <translation>Fangmodi</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="35"/>
            <source>Choose the points to snap to</source>
            <translation>Fangpunkte wählen</translation>
        </message>
    </context>
    <context>
        <name>ZoomWindow</name>
        <message>
            <location filename="../../templates/view.tcmd" line="59"/>
            <source>Zoom window</source>
            <translation>Zoomfenster</translation>
        </message>
        <message>
            <location filename="../../templates/view.tcmd" line="60"/>
            <source>Drag a window around the area to zoom to</source>
            <translation>Fenster um den zu vergrößernden Bereich aufziehen</translation>
        </message>
    </context>
</TS>
