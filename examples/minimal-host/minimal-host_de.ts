<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Line</name>
        <message>
            <location filename="../templates/Line.tcmd" line="11"/>
            <source>Start point</source>
            <translation>Startpunkt</translation>
        </message>
        <message>
            <location filename="../templates/Line.tcmd" line="12"/>
            <source>Pick the start point of the line</source>
            <translation>Startpunkt der Linie wählen</translation>
        </message>
        <message>
            <location filename="../templates/Line.tcmd" line="13"/>
            <location filename="../templates/Line.tcmd" line="18"/>
            <source>%.3f</source>
            <translation>%.3f</translation>
        </message>
        <message>
            <location filename="../templates/Line.tcmd" line="16"/>
            <source>End point</source>
            <translation>Endpunkt</translation>
        </message>
        <message>
            <location filename="../templates/Line.tcmd" line="17"/>
            <source>Pick the end point</source>
            <translation>Endpunkt wählen</translation>
        </message>
        <message>
            <location filename="../templates/Line.tcmd" line="21"/>
            <source>Next segment</source>
            <translation>Nächstes Segment</translation>
        </message>
        <message>
            <location filename="../templates/Line.tcmd" line="22"/>
            <source>Pick the next point, or press Enter to finish</source>
            <translation>Nächsten Punkt wählen oder mit Enter beenden</translation>
        </message>
    </context>
</TS>
