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
</context>
<context>
    <name>ID_ARC</name>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>&amp;Arc</source>
        <translation>&amp;Bogen</translation>
    </message>
    <message>
        <source>Draw an arc</source>
        <translation>Kreisbogen zeichnen</translation>
    </message>
    <message>
        <source>Draws a circular arc from its start point, its center and its angle.</source>
        <translation>Zeichnet einen Kreisbogen aus Startpunkt, Mittelpunkt und Winkel.</translation>
    </message>
</context>
<context>
    <name>ID_BUSY</name>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>&amp;Busy mode</source>
        <translation>&amp;Beschäftigt</translation>
    </message>
    <message>
        <source>Hold commands back</source>
        <translation>Befehle zurückhalten</translation>
    </message>
    <message>
        <source>While busy, the command gate sets every command aside; switching busy mode off runs them.</source>
        <translation>Im Beschäftigt-Modus stellt das Befehlstor jeden Befehl zurück; beim Ausschalten laufen sie.</translation>
    </message>
</context>
<context>
    <name>ID_CHAMFER</name>
    <message>
        <source>Chamfer</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>C&amp;hamfer</source>
        <translation>&amp;Fase</translation>
    </message>
    <message>
        <source>Bevel edges</source>
        <translation>Kanten anfasen</translation>
    </message>
    <message>
        <source>Bevels the selected edges by a distance and an angle.</source>
        <translation>Fast die gewählten Kanten mit Abstand und Winkel an.</translation>
    </message>
</context>
<context>
    <name>ID_CIRCLE</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>&amp;Circle</source>
        <translation>&amp;Kreis</translation>
    </message>
    <message>
        <source>Draw a circle</source>
        <translation>Kreis zeichnen</translation>
    </message>
    <message>
        <source>Draws a circle by its center and radius, by two points or by three points.</source>
        <translation>Zeichnet einen Kreis über Mittelpunkt und Radius, über zwei oder über drei Punkte.</translation>
    </message>
</context>
<context>
    <name>ID_COPY</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy objects</source>
        <translation>Objekte kopieren</translation>
    </message>
    <message>
        <source>Places copies of the selected objects.</source>
        <translation>Setzt Kopien der gewählten Objekte ab.</translation>
    </message>
</context>
<context>
    <name>ID_DEBUG_DUMP</name>
    <message>
        <source>Dump</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>&amp;Dump state</source>
        <translation>&amp;Zustand ausgeben</translation>
    </message>
    <message>
        <source>Write the internal state to the log</source>
        <translation>Internen Zustand ins Protokoll schreiben</translation>
    </message>
    <message>
        <source>Writes the state of the command runtime to the log; left out of the demo by its action filter.</source>
        <translation>Schreibt den Zustand der Befehlslaufzeit ins Protokoll; der Aktionsfilter der Demo lässt sie aus.</translation>
    </message>
</context>
<context>
    <name>ID_EXPORT</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export to an exchange format</source>
        <translation>In ein Austauschformat exportieren</translation>
    </message>
    <message>
        <source>Writes the model as STEP, IGES or STL.</source>
        <translation>Schreibt das Modell als STEP, IGES oder STL.</translation>
    </message>
</context>
<context>
    <name>ID_EXTRUDE</name>
    <message>
        <source>Extrude</source>
        <translation>Extrudieren</translation>
    </message>
    <message>
        <source>&amp;Extrude</source>
        <translation>&amp;Extrudieren</translation>
    </message>
    <message>
        <source>Extrude a profile into a solid</source>
        <translation>Profil zu einem Körper extrudieren</translation>
    </message>
    <message>
        <source>Sweeps a closed profile along a straight line into a solid.</source>
        <translation>Zieht ein geschlossenes Profil geradlinig zu einem Körper.</translation>
    </message>
</context>
<context>
    <name>ID_FILLET</name>
    <message>
        <source>Fillet</source>
        <translation>Abrunden</translation>
    </message>
    <message>
        <source>&amp;Fillet</source>
        <translation>&amp;Abrunden</translation>
    </message>
    <message>
        <source>Round edges</source>
        <translation>Kanten abrunden</translation>
    </message>
    <message>
        <source>Rounds the selected edges with a radius.</source>
        <translation>Rundet die gewählten Kanten mit einem Radius ab.</translation>
    </message>
</context>
<context>
    <name>ID_GRID</name>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Show the grid</source>
        <translation>Raster zeigen</translation>
    </message>
    <message>
        <source>Shows or hides the drawing grid.</source>
        <translation>Zeigt oder verbirgt das Zeichenraster.</translation>
    </message>
</context>
<context>
    <name>ID_LAYER_BOX</name>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>&amp;Layer</source>
        <translation>&amp;Ebene</translation>
    </message>
    <message>
        <source>Current layer</source>
        <translation>Aktuelle Ebene</translation>
    </message>
    <message>
        <source>Chooses the layer that new objects go to.</source>
        <translation>Wählt die Ebene, auf die neue Objekte kommen.</translation>
    </message>
</context>
<context>
    <name>ID_LINE</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>Draw straight lines</source>
        <translation>Gerade Linien zeichnen</translation>
    </message>
    <message>
        <source>Draws connected straight segments from point to point.</source>
        <translation>Zeichnet zusammenhängende gerade Strecken von Punkt zu Punkt.</translation>
    </message>
</context>
<context>
    <name>ID_MEASURE</name>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Messen</translation>
    </message>
    <message>
        <source>Measure distances, angles and areas</source>
        <translation>Abstände, Winkel und Flächen messen</translation>
    </message>
    <message>
        <source>Measures the distance or the angle between two objects, or an area.</source>
        <translation>Misst den Abstand oder den Winkel zwischen zwei Objekten oder eine Fläche.</translation>
    </message>
</context>
<context>
    <name>ID_MIRROR</name>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>M&amp;irror</source>
        <translation>S&amp;piegeln</translation>
    </message>
    <message>
        <source>Mirror objects</source>
        <translation>Objekte spiegeln</translation>
    </message>
    <message>
        <source>Mirrors the selected objects about a line.</source>
        <translation>Spiegelt die gewählten Objekte an einer Linie.</translation>
    </message>
</context>
<context>
    <name>ID_MOVE</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>Move objects</source>
        <translation>Objekte verschieben</translation>
    </message>
    <message>
        <source>Moves the selected objects from a base point to a destination.</source>
        <translation>Verschiebt die gewählten Objekte von einem Basispunkt zu einem Ziel.</translation>
    </message>
</context>
<context>
    <name>ID_NEW</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start a new drawing</source>
        <translation>Neue Zeichnung beginnen</translation>
    </message>
    <message>
        <source>Creates an empty drawing from a document template.</source>
        <translation>Legt eine leere Zeichnung aus einer Dokumentvorlage an.</translation>
    </message>
</context>
<context>
    <name>ID_OFFSET</name>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>&amp;Offset</source>
        <translation>Ver&amp;satz</translation>
    </message>
    <message>
        <source>Offset curves</source>
        <translation>Kurven versetzen</translation>
    </message>
    <message>
        <source>Draws a curve parallel to another one at a given distance.</source>
        <translation>Zeichnet eine Kurve im gegebenen Abstand parallel zu einer anderen.</translation>
    </message>
</context>
<context>
    <name>ID_OPEN</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a drawing</source>
        <translation>Zeichnung öffnen</translation>
    </message>
    <message>
        <source>Opens an existing drawing file.</source>
        <translation>Öffnet eine vorhandene Zeichnungsdatei.</translation>
    </message>
</context>
<context>
    <name>ID_ORTHO</name>
    <message>
        <source>Ortho</source>
        <translation>Ortho</translation>
    </message>
    <message>
        <source>&amp;Ortho mode</source>
        <translation>&amp;Orthogonal</translation>
    </message>
    <message>
        <source>Constrain to horizontal and vertical</source>
        <translation>Auf waagrecht und senkrecht beschränken</translation>
    </message>
    <message>
        <source>Restricts the cursor to horizontal and vertical moves.</source>
        <translation>Beschränkt den Cursor auf waagrechte und senkrechte Bewegungen.</translation>
    </message>
</context>
<context>
    <name>ID_POLYGON</name>
    <message>
        <source>Polygon</source>
        <translation>Vieleck</translation>
    </message>
    <message>
        <source>&amp;Polygon</source>
        <translation>&amp;Vieleck</translation>
    </message>
    <message>
        <source>Draw a regular polygon</source>
        <translation>Regelmäßiges Vieleck zeichnen</translation>
    </message>
    <message>
        <source>Draws a regular polygon inscribed in or circumscribed about a circle.</source>
        <translation>Zeichnet ein regelmäßiges Vieleck in oder um einen Kreis.</translation>
    </message>
</context>
<context>
    <name>ID_RECTANGLE</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draws a rectangle from two opposite corners.</source>
        <translation>Zeichnet ein Rechteck aus zwei gegenüberliegenden Ecken.</translation>
    </message>
</context>
<context>
    <name>ID_REVOLVE</name>
    <message>
        <source>Revolve</source>
        <translation>Rotieren</translation>
    </message>
    <message>
        <source>&amp;Revolve</source>
        <translation>&amp;Rotieren</translation>
    </message>
    <message>
        <source>Revolve a profile into a solid</source>
        <translation>Profil zu einem Drehkörper rotieren</translation>
    </message>
    <message>
        <source>Turns a closed profile about an axis into a solid.</source>
        <translation>Dreht ein geschlossenes Profil um eine Achse zu einem Körper.</translation>
    </message>
</context>
<context>
    <name>ID_ROTATE</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>Rotate objects</source>
        <translation>Objekte drehen</translation>
    </message>
    <message>
        <source>Rotates the selected objects about a center point.</source>
        <translation>Dreht die gewählten Objekte um einen Mittelpunkt.</translation>
    </message>
</context>
<context>
    <name>ID_SAVE</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the drawing</source>
        <translation>Zeichnung speichern</translation>
    </message>
    <message>
        <source>Saves the drawing under its name, or asks for one.</source>
        <translation>Speichert die Zeichnung unter ihrem Namen oder fragt nach einem.</translation>
    </message>
</context>
<context>
    <name>ID_SCALE</name>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>S&amp;kalieren</translation>
    </message>
    <message>
        <source>Scale objects</source>
        <translation>Objekte skalieren</translation>
    </message>
    <message>
        <source>Scales the selected objects about a fixed point.</source>
        <translation>Skaliert die gewählten Objekte um einen festen Punkt.</translation>
    </message>
</context>
<context>
    <name>ID_SHADED</name>
    <message>
        <source>Shaded</source>
        <translation>Schattiert</translation>
    </message>
    <message>
        <source>S&amp;haded</source>
        <translation>Sc&amp;hattiert</translation>
    </message>
    <message>
        <source>Draw solids shaded</source>
        <translation>Körper schattiert zeichnen</translation>
    </message>
    <message>
        <source>Draws solids with shaded faces instead of wires.</source>
        <translation>Zeichnet Körper mit schattierten Flächen statt als Drahtmodell.</translation>
    </message>
</context>
<context>
    <name>ID_SNAP</name>
    <message>
        <source>Snap</source>
        <translation>Fang</translation>
    </message>
    <message>
        <source>&amp;Snap to objects</source>
        <translation>&amp;Objektfang</translation>
    </message>
    <message>
        <source>Snap to object points</source>
        <translation>An Objektpunkten fangen</translation>
    </message>
    <message>
        <source>Snaps the cursor to end points, mid points, centers and intersections.</source>
        <translation>Fängt den Cursor an End-, Mittel-, Zentrums- und Schnittpunkten.</translation>
    </message>
</context>
<context>
    <name>ID_ZOOM_ALL</name>
    <message>
        <source>Zoom all</source>
        <translation>Alles zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;all</source>
        <translation>&amp;Alles zeigen</translation>
    </message>
    <message>
        <source>Zoom to the whole model</source>
        <translation>Auf das ganze Modell zoomen</translation>
    </message>
    <message>
        <source>Zooms so that the whole model fits the view.</source>
        <translation>Zoomt so, dass das ganze Modell in die Ansicht passt.</translation>
    </message>
</context>
<context>
    <name>ID_ZOOM_WINDOW</name>
    <message>
        <source>Zoom window</source>
        <translation>Fensterzoom</translation>
    </message>
    <message>
        <source>&amp;Zoom window</source>
        <translation>&amp;Fensterzoom</translation>
    </message>
    <message>
        <source>Zoom to a window</source>
        <translation>Auf ein Fenster zoomen</translation>
    </message>
    <message>
        <source>Zooms to the area inside a window.</source>
        <translation>Zoomt auf den Bereich innerhalb eines Fensters.</translation>
    </message>
</context>
</TS>
